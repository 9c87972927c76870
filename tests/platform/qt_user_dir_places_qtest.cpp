#include "platform/qt_user_dir_places.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "platform/qt_text_files.h"
#include "support/file_size_limit.h"

namespace melvore {

// The user directory store on real files in a temporary folder that stands for both the
// working folder and the home of the documents folder.
class QtUserDirPlacesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void movesAnOlderFileIntoANewDocumentsFolder();
    void keepsOneBackupOfTheFileItReplaces();
    void keepsTheFileAndItsBackupWhenTheDiskIsFull();
    void reportsAFileItCannotRead();

private:
    QString documents(const char* name) const {
        return m_dir->filePath(QString("Documents/") + name);
    }
    QString working(const char* name) const { return m_dir->filePath(name); }
    static void writeBytes(const QString& path, const QByteArray& bytes);
    static QByteArray bytesOf(const QString& path);
    UserDirLoad load(UserDirLocation location) { return m_store->load(location); }

    std::optional<QTemporaryDir> m_dir;  // a fresh folder for each test
    std::optional<QtUserDirPlaces> m_places;
    QtTextFiles m_files;
    std::optional<UserDirectoryStore> m_store;
};

constexpr const char* kHeader =
    "// Melvore generated user directory file.\r\n"
    "// Used by mvwin.exe - do not edit!\r\n";

void QtUserDirPlacesTest::init() {
    m_dir.emplace();
    m_places.emplace(m_dir->filePath("Documents").toStdString(), m_dir->path().toStdString());
    m_store.emplace(m_files, *m_places);
}

void QtUserDirPlacesTest::writeBytes(const QString& path, const QByteArray& bytes) {
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
        qFatal("cannot write %s", qPrintable(path));
    }
}

QByteArray QtUserDirPlacesTest::bytesOf(const QString& path) {
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(missing)");
}

void QtUserDirPlacesTest::movesAnOlderFileIntoANewDocumentsFolder() {
    const QByteArray old = QByteArray(kHeader) +
                           "\xDC"
                           "berm\xE4\xDFig~145\r\r\n";
    writeBytes(working("userdir.doc"), old);
    writeBytes(working("userdir.bk!"), "an earlier backup");

    const UserDirLoad loaded = load(UserDirLocation::WorkingFolder);
    QCOMPARE(loaded.entries.size(), 1u);
    QCOMPARE(loaded.entries[0].name, std::string("Übermäßig"));
    QCOMPARE(loaded.location, UserDirLocation::DocumentsFolder);
    QVERIFY(loaded.warnings.empty());
    QCOMPARE(bytesOf(documents("UserDir.mv")), old);
    QCOMPARE(bytesOf(working("userdir.bk!")), old);
    QVERIFY(!QFile::exists(working("userdir.doc")));
}

void QtUserDirPlacesTest::keepsOneBackupOfTheFileItReplaces() {
    QVERIFY(QDir(m_dir->path()).mkdir("Documents"));
    writeBytes(documents("UserDir.mv"), QByteArray(kHeader) + "Mystery~552\r\r\n");
    writeBytes(documents("UserDir.mv!"), "an earlier backup");
    UserDirectory directory;
    directory.assign(load(UserDirLocation::DocumentsFolder).entries);
    directory.add("Mystery2", 290, 2);

    QVERIFY(m_store->save(directory).ok());
    QCOMPARE(bytesOf(documents("UserDir.mv")),
             QByteArray(kHeader) + "Mystery~552\r\r\nMystery2~131362\r\r\n");
    QCOMPARE(bytesOf(documents("UserDir.mv!")), QByteArray(kHeader) + "Mystery~552\r\r\n");
    QCOMPARE(QDir(m_dir->filePath("Documents")).entryList(QDir::Files),
             (QStringList{"UserDir.mv", "UserDir.mv!"}));
}

void QtUserDirPlacesTest::keepsTheFileAndItsBackupWhenTheDiskIsFull() {
    QVERIFY(QDir(m_dir->path()).mkdir("Documents"));
    const QByteArray file = QByteArray(kHeader) + "file~1\r\r\n";
    writeBytes(documents("UserDir.mv"), file);
    writeBytes(documents("UserDir.mv!"), "backup");
    UserDirectory directory;
    directory.assign(load(UserDirLocation::DocumentsFolder).entries);
    for (int i = 0; i < 2000; ++i) {
        directory.add("a chord with a long name", 552, 0);
    }
    {
        const test::FileSizeLimit limit(1024);
        const Result<void> saved = m_store->save(directory);
        QVERIFY(!saved.ok());
        QCOMPARE(saved.error().kind, EdgeErrorKind::FileWrite);
    }
    QCOMPARE(bytesOf(documents("UserDir.mv")), file);
    QCOMPARE(bytesOf(documents("UserDir.mv!")), QByteArray("backup"));
    QCOMPARE(QDir(m_dir->filePath("Documents")).entryList(QDir::Files),
             (QStringList{"UserDir.mv", "UserDir.mv!"}));
}

void QtUserDirPlacesTest::reportsAFileItCannotRead() {
    QVERIFY(QDir(m_dir->path()).mkpath("Documents/UserDir.mv"));  // a folder, not a file
    const UserDirLoad loaded = load(UserDirLocation::DocumentsFolder);
    QVERIFY(loaded.entries.empty());
    QCOMPARE(loaded.warnings, std::vector<std::string>{"User directory file error"});
}

}  // namespace melvore

QTEST_GUILESS_MAIN(melvore::QtUserDirPlacesTest)
#include "qt_user_dir_places_qtest.moc"
