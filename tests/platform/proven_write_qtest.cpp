/*
 * Tests writeFileProven and writeFileProvenThrough on real files in a temporary folder. Qt Test
 * runs init before each test slot, so every test gets a new, empty folder. Most tests first create
 * Melvore.conf with writeOldFile and then call the writer. They then check the file's bytes, its
 * mode bits, the error kind and the error detail. Each test also uses strayFiles to confirm that
 * nothing the writer made is left beside the file. The full-disk rows depend on test::SmallDisk
 * and are skipped when it reports that it cannot set up the limit.
 */
#include "platform/proven_write.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "support/small_disk.h"

namespace melvore {

class ProvenWriteTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void replacesTheFileAndKeepsItsPermissions();
    void makesTheFolderAndAFileAsAnyNewFileIs();
    void aFullOrReadOnlyDiskKeepsTheOldFile_data();
    void aFullOrReadOnlyDiskKeepsTheOldFile();
    void removesWhatKilledWritesLeftAndNothingElse();
    void aWriterThatFailsOrCutsItsFileShortKeepsTheOldFile();

private:
    // strayFiles removes this exact name by hand, so a change here must also be made there.
    QString path() const { return m_dir->filePath(QStringLiteral("Melvore.conf")); }
    QByteArray fileBytes() const;
    bool writeOldFile(const QByteArray& bytes) const;
    // The names in the folder that are neither the file nor the disk's filler.
    QStringList strayFiles() const;

    std::unique_ptr<QTemporaryDir> m_dir;
};

void ProvenWriteTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QByteArray ProvenWriteTest::fileBytes() const {
    QFile file(path());
    // A file that cannot be opened yields "(unreadable)" instead of an empty array, so it never
    // matches an empty expected content and the failure output says what happened.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

bool ProvenWriteTest::writeOldFile(const QByteArray& bytes) const {
    QFile file(path());
    // Succeeds only when the open works, the full byte count is written and the flush succeeds.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

QStringList ProvenWriteTest::strayFiles() const {
    // QDir::Hidden adds names that begin with a dot, which a plain Files filter would skip.
    QStringList names = QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.removeAll(QStringLiteral("Melvore.conf"));
    names.removeAll(QStringLiteral("filler"));
    return names;
}

void ProvenWriteTest::replacesTheFileAndKeepsItsPermissions() {
    QVERIFY(writeOldFile("old"));
    // Mode 0640 is set on the old file so the check below can tell kept permissions apart from the
    // umask default.
    QVERIFY(::chmod(path().toLocal8Bit().constData(), 0640) == 0);
    QVERIFY(writeFileProven(path().toStdString(), "new contents\n"));
    QCOMPARE(fileBytes(), QByteArray("new contents\n"));
    struct stat written {};
    QVERIFY(::stat(path().toLocal8Bit().constData(), &written) == 0);
    // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
    // file-type bits.
    QCOMPARE(written.st_mode & 07777, 0640u);
    QCOMPARE(strayFiles(), QStringList{});
}

void ProvenWriteTest::makesTheFolderAndAFileAsAnyNewFileIs() {
    // The Daskor folder does not exist yet, so the writer has to create it.
    const QString file = m_dir->filePath(QStringLiteral("Daskor/Melvore.conf"));
    // With umask 022 a new file gets 0666 & ~022 = 0644. The old mask is restored before QVERIFY,
    // which returns early on failure and would otherwise leave the mask changed.
    const mode_t mask = ::umask(022);
    const Result<void> written = writeFileProven(file.toStdString(), "");
    ::umask(mask);
    QVERIFY(written);
    struct stat made {};
    QVERIFY(::stat(file.toLocal8Bit().constData(), &made) == 0);
    QCOMPARE(made.st_size, off_t{0});
    QCOMPARE(made.st_mode & 07777, 0644u);
}

void ProvenWriteTest::aFullOrReadOnlyDiskKeepsTheOldFile_data() {
    QTest::addColumn<int>("free");  // bytes, or -1 for a read-only disk
    QTest::addColumn<int>("size");  // of the new contents
    // In each row the new contents are larger than the free space: 100 > 0, 6000 > 4096 and 12000
    // > 8192.
    QTest::newRow("0 bytes free") << 0 << 100;
    QTest::newRow("4 KB free") << 4096 << 6000;
    QTest::newRow("8 KB free") << 8192 << 12000;
    QTest::newRow("read-only") << -1 << 100;
}

void ProvenWriteTest::aFullOrReadOnlyDiskKeepsTheOldFile() {
    QFETCH(int, free);
    QFETCH(int, size);
    test::SmallDisk disk(m_dir->path());
    const QByteArray old(1500, 'o');
    // The 1500-byte old file is written before disk.fail is called. A non-empty result from fail
    // is a reason text, and the row is skipped with that reason.
    QVERIFY(writeOldFile(old));
    if (const auto unavailable = disk.fail(free)) {
        QSKIP(qPrintable(*unavailable));
    }
    const Result<void> written = writeFileProven(path().toStdString(), std::string(size, 'n'));
    QVERIFY(!written);
    QCOMPARE(written.error().kind, EdgeErrorKind::FileWrite);
    QVERIFY(QString::fromStdString(written.error().detail).startsWith(path() + ": "));
    QCOMPARE(fileBytes(), old);
    QCOMPARE(strayFiles(), QStringList{});
}

void ProvenWriteTest::removesWhatKilledWritesLeftAndNothingElse() {
    // The two stale names must be deleted. The kept names must survive, including a six-letter
    // lowercase suffix, a seven-character suffix and the same suffix on a different base name.
    const QStringList stale = {"Melvore.conf.a1B2c3", "Melvore.conf.XYZQRS"};
    const QStringList kept = {"Melvore.conf.backup", "Melvore.conf.new", "Other.conf.A1b2C3",
                              "Melvore.conf.A1b2C3d"};
    for (const QString& name : stale + kept) {
        QFile file(m_dir->filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(writeFileProven(path().toStdString(), "new"));
    // Sorted so it matches the by-name order in which strayFiles lists the folder.
    QStringList expected = kept;
    expected.sort();
    QCOMPARE(strayFiles(), expected);
}

void ProvenWriteTest::aWriterThatFailsOrCutsItsFileShortKeepsTheOldFile() {
    const QByteArray old = "%PDF-1.4 old %%EOF\n";
    // The first pass has the writer report failure. The second pass has it report success after
    // writing a document that whole rejects.
    for (const bool fails : {true, false}) {
        // The old file is written again on each pass, so both passes start from the same contents.
        QVERIFY(writeOldFile(old));
        const auto write = [&](const std::string& temporary) {
            QFile file(QString::fromStdString(temporary));
            // The writer is given the temporary path, not the final one, and writes text that
            // lacks the "%%EOF\n" ending.
            return file.open(QIODevice::WriteOnly) && file.write("%PDF-1.4 cut") > 0 && !fails;
        };
        // Given the written bytes, whole accepts only a document ending in "%%EOF\n", so "%PDF-1.4
        // cut" is rejected.
        const auto whole = [](std::string_view bytes) { return bytes.ends_with("%%EOF\n"); };
        const Result<void> written = writeFileProvenThrough(path().toStdString(), write, whole);
        QVERIFY(!written);
        QCOMPARE(written.error().kind, EdgeErrorKind::FileWrite);
        QVERIFY(written.error().detail.starts_with(path().toStdString() + ": "));
        QCOMPARE(fileBytes(), old);
        QCOMPARE(strayFiles(), QStringList{});
    }
}

}  // namespace melvore

// Provides a main that runs the test object under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(melvore::ProvenWriteTest)
#include "proven_write_qtest.moc"
