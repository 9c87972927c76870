#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QtTest>

#include "shell/command_table.h"
#include "support/file_size_limit.h"
#include "support/main_window_fixture.h"
#include "support/small_disk.h"
#include "support/warning_catcher.h"

using namespace melvore;
using melvore::test::WarningCatcher;

namespace {

constexpr const char* kHeader =
    "// Melvore generated user directory file.\r\n"
    "// Used by mvwin.exe - do not edit!\r\n";

}  // namespace

// The window reads the user directory file once it has started and writes it back when the
// document's contents go: at close and at Ctrl+N.
class UserDirectoryFileTest : public melvore::test::MainWindowFixture {
    Q_OBJECT

private slots:
    void cleanup() {
        discardAll();
        QDir(documentsPath()).removeRecursively();
    }

    void readsAtStartAndWritesAtClose() {
        QVERIFY(QDir().mkpath(documentsPath()));
        QVERIFY(writeFile("UserDir.mv", QByteArray(kHeader) + "Mystery~552\r\r\n"));
        QVERIFY(openWindow());
        const UserDirectory& directory = m_app->document().userDirectory();
        QCOMPARE(directory.entries().size(), std::size_t{1});
        QCOMPARE(directory.entries()[0].name, std::string("Mystery"));
        // Found in the documents folder although the stored location was the older one.
        QCOMPARE(m_app->settings()->userDirLocation, UserDirLocation::DocumentsFolder);

        m_app->document().changeUserDirectory(
            [](UserDirectory& user) { user.add("Mystery2", 290, 2); });
        m_window->close();
        QCOMPARE(fileBytes("UserDir.mv"),
                 QByteArray(kHeader) + "Mystery~552\r\r\nMystery2~131362\r\r\n");
        QCOMPARE(fileBytes("UserDir.mv!"), QByteArray(kHeader) + "Mystery~552\r\r\n");
        m_storage->sync();
        QCOMPARE(m_storage->value("Misc/UdirLoc").toInt(), 1);

        // The next run has the chords.
        dropApp();
        QVERIFY(openWindow());
        QCOMPARE(m_app->document().userDirectory().entries().size(), std::size_t{2});
    }

    void writesAtANewDocumentAndOnlyWhenChanged() {
        QVERIFY(openWindow());
        m_window->runCommand(cmd::kNew);
        QVERIFY(!QFile::exists(filePath("UserDir.mv")));
        m_app->document().changeUserDirectory(
            [](UserDirectory& user) { user.add("Mystery", 552, 0); });
        m_window->runCommand(cmd::kNew);
        QCOMPARE(fileBytes("UserDir.mv"), QByteArray(kHeader) + "Mystery~552\r\r\n");
        QCOMPARE(m_app->document().userDirectory().entries().size(), std::size_t{1});
    }

    void ctrlNThenCloseKeepsTheFileOfTheStartAsTheBackup() {
        QVERIFY(QDir().mkpath(documentsPath()));
        const QByteArray start = QByteArray(kHeader) + "start~1\r\r\n";
        QVERIFY(writeFile("UserDir.mv", start));
        QVERIFY(openWindow());
        m_app->document().changeUserDirectory(
            [](UserDirectory& user) { user.add("Mystery", 552, 0); });
        m_window->runCommand(cmd::kNew);
        m_window->close();
        QCOMPARE(fileBytes("UserDir.mv"), start + "Mystery~552\r\r\n");
        QCOMPARE(fileBytes("UserDir.mv!"), start);
    }

    void showsAFileItCannotRead() {
        QVERIFY(QDir().mkpath(filePath("UserDir.mv")));  // a folder, not a file
        const WarningCatcher warnings;
        QVERIFY(openWindow());
        QCOMPARE(warnings.texts, QStringList{"User directory file error"});
        QVERIFY(m_app->document().userDirectory().entries().empty());
    }

    void showsAFailedWriteAndKeepsTheOldFile() {
        QVERIFY(QDir().mkpath(documentsPath()));
        const QByteArray old = QByteArray(kHeader) + "old~1\r\r\n";
        QVERIFY(writeFile("UserDir.mv", old));
        QVERIFY(openWindow());
        m_app->document().changeUserDirectory([](UserDirectory& user) {
            for (int i = 0; i < 2000; ++i) {
                user.add("a chord with a long name", 552, 0);
            }
        });
        const WarningCatcher warnings;
        {
            const test::FileSizeLimit limit(1024);
            m_window->close();
        }
        QCOMPARE(warnings.texts.size(), 1);
        QVERIFY(warnings.texts[0].startsWith("File write error\n"));
        QCOMPARE(fileBytes("UserDir.mv"), old);
    }

    void aFullOrReadOnlyDiskKeepsTheFileAndItsBackup_data() {
        QTest::addColumn<int>("free");  // bytes, or -1 for a read-only disk
        QTest::newRow("0 bytes free") << 0;
        QTest::newRow("4 KB free") << 4096;
        QTest::newRow("8 KB free") << 8192;
        QTest::newRow("read-only") << -1;
    }

    void aFullOrReadOnlyDiskKeepsTheFileAndItsBackup() {
        QFETCH(int, free);
        QVERIFY(QDir().mkpath(documentsPath()));
        test::SmallDisk disk(documentsPath());
        const QByteArray old = QByteArray(kHeader) + "old~1\r\r\n";
        const QByteArray backup = QByteArray(kHeader) + "backup~2\r\r\n";
        QVERIFY(writeFile("UserDir.mv", old));
        QVERIFY(writeFile("UserDir.mv!", backup));
        QVERIFY(openWindow());
        m_app->document().changeUserDirectory([](UserDirectory& user) {
            for (int i = 0; i < 500; ++i) {
                user.add("a chord with a long name", 552, 0);
            }
        });
        if (const auto unavailable = disk.fail(free)) {
            QSKIP(qPrintable(*unavailable));
        }
        const WarningCatcher warnings;
        m_window->close();
        QCOMPARE(warnings.texts.size(), 1);
        QVERIFY2(warnings.texts[0].startsWith("File write error\n" + filePath("UserDir.mv")),
                 qPrintable(warnings.texts[0]));
        QCOMPARE(fileBytes("UserDir.mv"), old);
        QCOMPARE(fileBytes("UserDir.mv!"), backup);
        QStringList left = QDir(documentsPath()).entryList(QDir::Files | QDir::Hidden);
        left.removeAll(QStringLiteral("filler"));
        QCOMPARE(left, (QStringList{QStringLiteral("UserDir.mv"), QStringLiteral("UserDir.mv!")}));
    }

private:
    QString filePath(const char* name) const { return documentsPath() + '/' + name; }

    [[nodiscard]] bool writeFile(const char* name, const QByteArray& bytes) const {
        QFile file(filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    QByteArray fileBytes(const char* name) const {
        QFile file(filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
};

QTEST_MAIN(UserDirectoryFileTest)
#include "user_directory_file_qtest.moc"
