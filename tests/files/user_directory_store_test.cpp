#include "files/user_directory_store.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "memory_user_dir_places.h"

namespace melvore {
namespace {

constexpr const char* kHeader =
    "// Melvore generated user directory file.\r\n"
    "// Used by mvwin.exe - do not edit!\r\n";
const std::string kNewFile = "/home/u/Documents/UserDir.mv";
const std::string kBackup = "/home/u/Documents/UserDir.mv!";
const std::string kOldFile = "/opt/melvore/userdir.doc";
const std::string kOldBackup = "/opt/melvore/userdir.bk!";

std::string fileOf(const std::string& lines) {
    return kHeader + lines;
}

class UserDirectoryStoreTest : public testing::Test {
protected:
    UserDirLoad load(UserDirLocation location) { return m_store.load(location); }

    // A directory as loaded, then changed by adding one chord.
    UserDirectory changedDirectory(const UserDirLoad& loaded) {
        UserDirectory directory;
        directory.assign(loaded.entries);
        directory.add("Mystery2", 290, 2);
        return directory;
    }

    std::map<std::string, std::string>& files() { return m_files.files; }

    MemoryTextFiles m_files;
    MemoryUserDirPlaces m_places{m_files};
    UserDirectoryStore m_store{m_files, m_places};
};

TEST_F(UserDirectoryStoreTest, ReadsTheDocumentsFolderFile) {
    files()[kNewFile] = fileOf("Mystery~552\r\r\n");
    const UserDirLoad loaded = load(UserDirLocation::DocumentsFolder);
    ASSERT_EQ(loaded.entries.size(), 1u);
    EXPECT_EQ(loaded.entries[0].name, "Mystery");
    EXPECT_EQ(loaded.entries[0].noteMask(), 552);
    EXPECT_EQ(loaded.entries[0].flatFlags(), 0);
    EXPECT_EQ(loaded.location, UserDirLocation::DocumentsFolder);
    EXPECT_TRUE(loaded.warnings.empty());
    EXPECT_EQ(m_store.path(), kNewFile);
}

TEST_F(UserDirectoryStoreTest, MovesAnOlderFileToTheDocumentsFolder) {
    files()[kOldFile] = fileOf("old~552\r\r\n");
    files()[kOldBackup] = "an earlier backup";
    files()[kNewFile] = "replaced by the copy";
    const UserDirLoad loaded = load(UserDirLocation::WorkingFolder);

    ASSERT_EQ(loaded.entries.size(), 1u);
    EXPECT_EQ(loaded.entries[0].name, "old");
    EXPECT_EQ(loaded.location, UserDirLocation::DocumentsFolder);
    EXPECT_EQ(files(), (std::map<std::string, std::string>{{kNewFile, fileOf("old~552\r\r\n")},
                                                           {kOldBackup, fileOf("old~552\r\r\n")}}));
    EXPECT_TRUE(m_places.folders.contains("/home/u/Documents"));

    // Later changes of the same run go to the new file.
    ASSERT_TRUE(m_store.save(changedDirectory(loaded)).ok());
    EXPECT_EQ(files()[kNewFile], fileOf("old~552\r\r\nMystery2~131362\r\r\n"));
    EXPECT_EQ(files()[kOldBackup], fileOf("old~552\r\r\n"));
}

TEST_F(UserDirectoryStoreTest, KeepsUsingAnOlderFileThatCannotBeCopied) {
    files()[kOldFile] = fileOf("old~552\r\r\n");
    m_places.failing.insert(kNewFile);
    const UserDirLoad loaded = load(UserDirLocation::WorkingFolder);

    EXPECT_EQ(loaded.entries.size(), 1u);
    EXPECT_EQ(loaded.location, UserDirLocation::WorkingFolder);
    EXPECT_EQ(loaded.warnings,
              std::vector<std::string>{"copyFile(" + kOldFile + "to\n" + kNewFile + ") failed"});
    ASSERT_TRUE(m_store.save(changedDirectory(loaded)).ok());
    EXPECT_EQ(files()[kOldFile], fileOf("old~552\r\r\nMystery2~131362\r\r\n"));
    EXPECT_FALSE(files().contains(kNewFile));
}

TEST_F(UserDirectoryStoreTest, WithoutAnOlderFileTheDocumentsFolderBecomesTheLocation) {
    files()[kNewFile] = fileOf("kept~552\r\r\n");
    const UserDirLoad loaded = load(UserDirLocation::WorkingFolder);
    EXPECT_EQ(loaded.location, UserDirLocation::DocumentsFolder);
    // Read, so that a lost location setting does not overwrite the user's chords.
    ASSERT_EQ(loaded.entries.size(), 1u);
    EXPECT_EQ(loaded.entries[0].name, "kept");
    EXPECT_EQ(m_store.path(), kNewFile);
}

TEST_F(UserDirectoryStoreTest, WithoutADocumentsFolder) {
    m_places.documents.reset();
    files()[kOldFile] = fileOf("old~552\r\r\n");
    const UserDirLoad old = load(UserDirLocation::WorkingFolder);
    EXPECT_EQ(old.entries.size(), 1u);
    EXPECT_EQ(old.location, UserDirLocation::WorkingFolder);
    EXPECT_EQ(m_store.path(), kOldFile);
    EXPECT_TRUE(files().contains(kOldFile));

    const UserDirLoad none = load(UserDirLocation::DocumentsFolder);
    EXPECT_TRUE(none.entries.empty());
    EXPECT_TRUE(none.warnings.empty());
    const Result<void> saved = m_store.save(changedDirectory(none));
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error().kind, EdgeErrorKind::FileWrite);
}

TEST_F(UserDirectoryStoreTest, AnUnreadableFileIsReported) {
    files()[kNewFile] = "unreadable";
    m_files.unreadable.insert(kNewFile);
    const UserDirLoad loaded = load(UserDirLocation::DocumentsFolder);
    EXPECT_TRUE(loaded.entries.empty());
    EXPECT_EQ(loaded.warnings, std::vector<std::string>{"User directory file error"});
    // Nothing was added, so the file stays as it is.
    ASSERT_TRUE(m_store.save(UserDirectory{}).ok());
    EXPECT_EQ(files()[kNewFile], "unreadable");
}

TEST_F(UserDirectoryStoreTest, SavesOnlyAChangedDirectoryAndBacksUpTheFileOfTheStart) {
    files()[kNewFile] = fileOf("first~1\r\r\n");
    const UserDirLoad loaded = load(UserDirLocation::DocumentsFolder);
    UserDirectory unchanged;
    unchanged.assign(loaded.entries);
    ASSERT_TRUE(m_store.save(unchanged).ok());
    EXPECT_EQ(files().size(), 1u);

    // Saved twice in one run (Ctrl+N, then close): the backup is the file the run began with.
    UserDirectory directory = changedDirectory(loaded);
    ASSERT_TRUE(m_store.save(directory).ok());
    EXPECT_EQ(files()[kBackup], fileOf("first~1\r\r\n"));
    directory.remove(0);
    ASSERT_TRUE(m_store.save(directory).ok());
    EXPECT_EQ(files(),
              (std::map<std::string, std::string>{{kNewFile, fileOf("Mystery2~131362\r\r\n")},
                                                  {kBackup, fileOf("first~1\r\r\n")}}));
}

TEST_F(UserDirectoryStoreTest, AFileMadeByThisRunNeverBecomesTheBackup) {
    files()[kBackup] = fileOf("earlier~1\r\r\n");
    UserDirectory directory = changedDirectory(load(UserDirLocation::DocumentsFolder));
    ASSERT_TRUE(m_store.save(directory).ok());
    ASSERT_TRUE(m_store.save(directory).ok());
    EXPECT_EQ(files(),
              (std::map<std::string, std::string>{{kNewFile, fileOf("Mystery2~131362\r\r\n")},
                                                  {kBackup, fileOf("earlier~1\r\r\n")}}));
}

TEST_F(UserDirectoryStoreTest, TheFileIsThereAtEveryMomentOfASave) {
    files()[kNewFile] = fileOf("first~1\r\r\n");
    const UserDirLoad loaded = load(UserDirLocation::DocumentsFolder);
    int changes = 0;
    m_places.afterChange = [&] {
        ++changes;
        EXPECT_TRUE(files().contains(kNewFile)) << "after change " << changes;
    };
    ASSERT_TRUE(m_store.save(changedDirectory(loaded)).ok());
    EXPECT_GT(changes, 0);
    EXPECT_EQ(files()[kBackup], fileOf("first~1\r\r\n"));
}

TEST_F(UserDirectoryStoreTest, AFileThatDoesNotReadBackWholeNeverReplacesTheBackup) {
    // An empty file is what a full disk left of the directory before writes were proven.
    for (const bool empty : {true, false}) {
        SCOPED_TRACE(empty ? "empty" : "unreadable");
        files().clear();
        m_files.unreadable.clear();
        files()[kNewFile] = empty ? "" : fileOf("lost~1\r\r\n");
        if (!empty) {
            m_files.unreadable.insert(kNewFile);
        }
        files()[kBackup] = fileOf("backup~2\r\r\n");
        UserDirectoryStore store(m_files, m_places);
        UserDirectory directory;
        directory.assign(store.load(UserDirLocation::DocumentsFolder).entries);
        directory.add("Mystery2", 290, 2);
        ASSERT_TRUE(store.save(directory).ok());
        EXPECT_EQ(files(),
                  (std::map<std::string, std::string>{{kNewFile, fileOf("Mystery2~131362\r\r\n")},
                                                      {kBackup, fileOf("backup~2\r\r\n")}}));
    }
}

TEST_F(UserDirectoryStoreTest, AnEmptiedDirectoryIsWritten) {
    files()[kNewFile] = fileOf("gone~1\r\r\n");
    UserDirectory directory;
    directory.assign(load(UserDirLocation::DocumentsFolder).entries);
    directory.remove(0);
    ASSERT_TRUE(m_store.save(directory).ok());
    EXPECT_EQ(files()[kNewFile], kHeader);
}

TEST_F(UserDirectoryStoreTest, AFirstFileIsWrittenIntoAFolderMadeForIt) {
    const UserDirLoad loaded = load(UserDirLocation::DocumentsFolder);
    ASSERT_TRUE(m_store.save(changedDirectory(loaded)).ok());
    EXPECT_EQ(files(),
              (std::map<std::string, std::string>{{kNewFile, fileOf("Mystery2~131362\r\r\n")}}));
    EXPECT_TRUE(m_places.folders.contains("/home/u/Documents"));
}

TEST_F(UserDirectoryStoreTest, AFailedSaveKeepsTheFileAndItsBackup) {
    files()[kNewFile] = fileOf("file~1\r\r\n");
    files()[kBackup] = fileOf("backup~2\r\r\n");
    const UserDirLoad loaded = load(UserDirLocation::DocumentsFolder);
    const std::map<std::string, std::string> before = files();

    m_files.unwritable.insert(kNewFile + ".new");  // a full disk
    const Result<void> full = m_store.save(changedDirectory(loaded));
    ASSERT_FALSE(full.ok());
    EXPECT_EQ(full.error().kind, EdgeErrorKind::FileWrite);
    EXPECT_EQ(full.error().detail, kNewFile);
    EXPECT_EQ(files(), before);

    m_files.unwritable.clear();
    m_places.failing.insert(kBackup);  // the old file cannot become the backup
    const Result<void> stuck = m_store.save(changedDirectory(loaded));
    ASSERT_FALSE(stuck.ok());
    EXPECT_EQ(stuck.error().kind, EdgeErrorKind::FileReplace);
    EXPECT_EQ(files(), before);
}

}  // namespace
}  // namespace melvore
