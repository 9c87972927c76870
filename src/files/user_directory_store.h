#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/result.h"
#include "files/text_files.h"
#include "files/user_directory.h"
#include "settings/settings_record.h"

namespace melvore {

inline constexpr const char* kUserDirFileName = "UserDir.mv";
inline constexpr const char* kOldUserDirFileName = "userdir.doc";
inline constexpr const char* kOldUserDirBackupName = "userdir.bk!";

// Where the user directory file may live, and the file operations that move it about.
// Paths are UTF-8.
class UserDirPlaces {
public:
    virtual ~UserDirPlaces() = default;

    // The user's documents folder; nothing when the system knows none.
    virtual std::optional<std::string> documentsFolder() const = 0;
    // The folder the program was started in, where older versions kept the file.
    virtual std::string workingFolder() const = 0;

    virtual bool exists(const std::string& path) const = 0;
    // Each of these replaces a file at `to`, and says whether it worked.
    virtual bool copy(const std::string& from, const std::string& to) = 0;
    virtual bool rename(const std::string& from, const std::string& to) = 0;
    // Makes `to` hold what `from` holds now, replacing a file at `to` in one step, while `from`
    // stays where it is throughout.
    virtual bool backUp(const std::string& from, const std::string& to) = 0;
    virtual bool remove(const std::string& path) = 0;
    // Makes the folder, and the ones above it, unless it is there.
    virtual bool makeFolder(const std::string& path) = 0;

    // The program's own data folder, where the scratch pad is kept between runs; nothing:
    // the scratch pad is not kept.
    virtual std::optional<std::string> dataFolder() const { return std::nullopt; }
};

// What loading found: the entries, where the file lives from now on ("UdirLoc"), and the
// messages the user is shown with a warning icon.
struct UserDirLoad {
    std::vector<UserChord> entries;
    UserDirLocation location = UserDirLocation::WorkingFolder;
    std::vector<std::string> warnings;
};

// Finds, reads and writes the user directory file. The file is "UserDir.mv" in the documents
// folder; an older "userdir.doc" in the working folder is read and then moved there.
class UserDirectoryStore {
public:
    UserDirectoryStore(TextFiles& files, UserDirPlaces& places)
        : m_files(files), m_places(places) {}

    // Once, at start-up, with the stored location.
    UserDirLoad load(UserDirLocation location);

    // Writes the directory if it changed since it was read, an empty one too. In the documents
    // folder the run's first save makes the file it replaces the backup "UserDir.mv!"; later
    // saves of the run leave that backup alone, and so does a save over a file that does not
    // read back whole (empty or unreadable), which would make a poor backup of a good one. The
    // new text is written in full before the backup is made, and the file is there at every
    // moment, so a failure or a kill leaves the old file and its backup.
    Result<void> save(const UserDirectory& directory);

    // The file's path; empty when there is no documents folder.
    const std::string& path() const { return m_path; }

private:
    void read(UserDirLoad& load) const;
    void moveOldFile(UserDirLoad& load);
    Result<void> write(const std::string& text);
    Result<void> replaceKeepingBackup(const std::string& text);

    TextFiles& m_files;
    UserDirPlaces& m_places;
    std::optional<std::string> m_documents;
    std::string m_path;
    UserDirLocation m_location = UserDirLocation::WorkingFolder;
    bool m_savedThisRun = false;
};

}  // namespace melvore
