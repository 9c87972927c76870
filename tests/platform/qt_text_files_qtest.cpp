/*
 * Tests QtTextFiles reading and writing in a new temporary folder for each test. Writes must keep
 * every byte, including "\r\r\n" line ends and a missing final newline. A write must replace the
 * old file whole and leave no other file behind. When a size limit makes a write fail, the old
 * file must stay as it was. Reads turn Windows-encoded bytes into UTF-8. Failed reads and writes
 * must report their error kind, path and user message.
 */
#include "platform/qt_text_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "support/file_size_limit.h"

namespace melvore {

class QtTextFilesTest : public QObject {
    Q_OBJECT

private slots:
    // emplace destroys the previous QTemporaryDir, and with it that folder, before creating a new
    // one.
    void init() { m_dir.emplace(); }
    void writesTheTextByteForByteAndReadsItBack();
    void replacesTheOldFileWhole();
    void keepsTheOldFileWhenTheNewOneCannotBeWritten();
    void readsWindowsFilesAsUtf8();
    void tellsWhyAFileCannotBeRead();
    void tellsWhyAFileCannotBeWritten();

private:
    std::string path(const char* name) const { return m_dir->filePath(name).toStdString(); }
    QByteArray bytesOf(const std::string& file) const;
    QStringList filesInDir() const { return QDir(m_dir->path()).entryList(QDir::Files); }

    // Held in std::optional so init can replace it before each test.
    std::optional<QTemporaryDir> m_dir;  // a fresh folder for each test
    QtTextFiles m_files;
};

QByteArray QtTextFilesTest::bytesOf(const std::string& file) const {
    QFile in(QString::fromStdString(file));
    if (!in.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", file.c_str());
    }
    return in.readAll();
}

void QtTextFilesTest::writesTheTextByteForByteAndReadsItBack() {
    const std::string text =
        "// Melvore generated user directory file.\r\n"
        "Übermäßig © ~552\r\r\n"
        "last line without an end";
    const std::string file = path("UserDir.mv");
    QVERIFY(m_files.write(file, text).ok());

    QCOMPARE(bytesOf(file), QByteArray::fromStdString(text));
    const Result<std::string> read = m_files.read(file);
    QVERIFY(read.ok());
    QCOMPARE(read.value(), text);
}

void QtTextFilesTest::replacesTheOldFileWhole() {
    const std::string file = path("page.htm");
    // A 5000-byte file replaced by 17 bytes must not keep any tail of the longer file.
    QVERIFY(m_files.write(file, std::string(5000, 'x')).ok());
    QVERIFY(m_files.write(file, "<!doctype html>\r\n").ok());

    QCOMPARE(bytesOf(file), QByteArray("<!doctype html>\r\n"));
    // Only page.htm remains, so no temporary file is left behind.
    QCOMPARE(filesInDir(), QStringList{"page.htm"});
}

void QtTextFilesTest::keepsTheOldFileWhenTheNewOneCannotBeWritten() {
    const std::string file = path("kept.mv");
    QVERIFY(m_files.write(file, "old~1\r\r\n").ok());
    {
        // The limit is scoped so that it is lifted before the checks below read the file. The 64
        // KiB text cannot fit under 1024 bytes, but the 8-byte old file already exists.
        const test::FileSizeLimit limit(1024);
        const Result<void> written = m_files.write(file, std::string(64 * 1024, 'n'));
        QVERIFY(!written.ok());
        QCOMPARE(written.error().kind, EdgeErrorKind::FileWrite);
        QVERIFY(written.error().detail.starts_with(file + ": "));
    }
    QCOMPARE(bytesOf(file), QByteArray("old~1\r\r\n"));
    QCOMPARE(filesInDir(), QStringList{"kept.mv"});
}

void QtTextFilesTest::readsWindowsFilesAsUtf8() {
    const std::string file = path("windows.mv");
    QFile out(QString::fromStdString(file));
    QVERIFY(out.open(QIODevice::WriteOnly));
    // The literal is split because in "\xDCberm" the letters b and e would be read as more hex
    // digits. DC, E4 and DF are Ü, ä and ß in Windows-1252 and are not valid UTF-8 on their own.
    out.write(
        "\xDC"
        "berm\xE4\xDFig~1\r\r\n");
    out.close();

    const Result<std::string> read = m_files.read(file);
    QVERIFY(read.ok());
    QCOMPARE(read.value(), std::string("Übermäßig~1\r\r\n"));
}

void QtTextFilesTest::tellsWhyAFileCannotBeRead() {
    const Result<std::string> missing = m_files.read(path("missing.htm"));
    QVERIFY(!missing.ok());
    // A missing file reports FileNotFound, with the bare path as its detail.
    QCOMPARE(missing.error(), (EdgeError{EdgeErrorKind::FileNotFound, path("missing.htm")}));

    // A folder at the path reports FileOpen rather than FileNotFound.
    QVERIFY(QDir(m_dir->path()).mkdir("folder"));
    const Result<std::string> folder = m_files.read(path("folder"));
    QVERIFY(!folder.ok());
    QCOMPARE(folder.error().kind, EdgeErrorKind::FileOpen);
    QCOMPARE(userMessage(folder.error()), std::string("File open error"));
}

void QtTextFilesTest::tellsWhyAFileCannotBeWritten() {
    const std::string file = path("no such folder/page.htm");
    const Result<void> written = m_files.write(file, "text");
    QVERIFY(!written.ok());
    QCOMPARE(written.error().kind, EdgeErrorKind::FileWrite);
    // The user message is "File write error", a newline, then the path and ": ".
    QVERIFY(userMessage(written.error()).starts_with("File write error\n" + file + ": "));
    // No file appears when its folder is missing.
    QVERIFY(!QFile::exists(QString::fromStdString(file)));
}

}  // namespace melvore

QTEST_GUILESS_MAIN(melvore::QtTextFilesTest)
#include "qt_text_files_qtest.moc"
