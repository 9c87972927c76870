#include "files/user_directory_store.h"

#include "files/user_directory_file.h"
#include "resources/strings.h"

namespace melvore {

namespace {

std::string pathIn(const std::string& folder, const char* name) {
    return folder + '/' + name;
}

}  // namespace

UserDirLoad UserDirectoryStore::load(UserDirLocation location) {
    UserDirLoad load;
    load.location = location;
    m_documents = m_places.documentsFolder();
    const std::string newPath = m_documents ? pathIn(*m_documents, kUserDirFileName) : "";
    m_path = location == UserDirLocation::WorkingFolder
                 ? pathIn(m_places.workingFolder(), kOldUserDirFileName)
                 : newPath;
    read(load);
    if (location == UserDirLocation::WorkingFolder) {
        if (m_places.exists(m_path)) {
            moveOldFile(load);
        } else if (m_documents) {
            // No older file: the documents folder's file is the one, also when the stored
            // location was lost, so its entries are read rather than overwritten at exit.
            m_path = newPath;
            load.location = UserDirLocation::DocumentsFolder;
            read(load);
        }
    }
    m_location = load.location;
    return load;
}

void UserDirectoryStore::read(UserDirLoad& load) const {
    if (m_path.empty() || !m_places.exists(m_path)) {
        return;
    }
    const Result<std::string> text = m_files.read(m_path);
    if (!text) {
        load.warnings.push_back(userMessage({EdgeErrorKind::UserDirectoryFile, m_path}));
        return;
    }
    load.entries = parseUserDirectory(text.value());
}

void UserDirectoryStore::moveOldFile(UserDirLoad& load) {
    // Without a documents folder the older file stays where it is and in use.
    if (!m_documents) {
        return;
    }
    const std::string newPath = pathIn(*m_documents, kUserDirFileName);
    if (!m_places.makeFolder(*m_documents) || !m_places.copy(m_path, newPath)) {
        load.warnings.push_back(translated(kTextCopyFile) + m_path + translated(kTextCopyFileTo) +
                                newPath + translated(kTextCopyFileFailed));
        return;
    }
    const std::string backup = pathIn(m_places.workingFolder(), kOldUserDirBackupName);
    m_places.rename(m_path, backup);
    m_path = newPath;
    load.location = UserDirLocation::DocumentsFolder;
}

Result<void> UserDirectoryStore::save(const UserDirectory& directory) {
    if (!directory.changed()) {
        return {};
    }
    if (m_path.empty()) {
        return EdgeError{EdgeErrorKind::FileWrite,
                         std::string(kUserDirFileName) + ": there is no documents folder"};
    }
    Result<void> written = write(formatUserDirectory(directory.entries()));
    m_savedThisRun = m_savedThisRun || written.ok();
    return written;
}

Result<void> UserDirectoryStore::write(const std::string& text) {
    // Only the run's first save makes the backup, so that it keeps the file as it was at start
    // however often the directory is written (Ctrl+N, then close).
    if (m_location == UserDirLocation::WorkingFolder || m_savedThisRun) {
        return m_files.write(m_path, text);
    }
    if (m_places.exists(m_path)) {
        return replaceKeepingBackup(text);
    }
    if (!m_places.makeFolder(*m_documents)) {
        return EdgeError{EdgeErrorKind::FileWrite, *m_documents + ": the folder cannot be made"};
    }
    return m_files.write(m_path, text);
}

Result<void> UserDirectoryStore::replaceKeepingBackup(const std::string& text) {
    const std::string fresh = m_path + ".new";
    if (Result<void> written = m_files.write(fresh, text); !written) {
        // The user knows the file by its own name, not by the one it is first written under.
        EdgeError error = written.error();
        if (error.detail.starts_with(fresh)) {
            error.detail.replace(0, fresh.size(), m_path);
        }
        return error;
    }
    const std::string backup = m_path + '!';
    const Result<std::string> old = m_files.read(m_path);
    if (old && !old.value().empty() && !m_places.backUp(m_path, backup)) {
        m_places.remove(fresh);
        return EdgeError{EdgeErrorKind::FileReplace, m_path + ": cannot become " + backup};
    }
    if (!m_places.rename(fresh, m_path)) {
        m_places.remove(fresh);
        return EdgeError{EdgeErrorKind::FileReplace, fresh + ": cannot become " + m_path};
    }
    return {};
}

}  // namespace melvore
