#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "files/user_directory_file.h"
#include "files/user_directory_store.h"
#include "platform/proven_write.h"
#include "platform/qt_text_files.h"
#include "platform/qt_user_dir_places.h"

namespace melvore {

// Every kind of write, killed at random moments a few hundred times, leaves the file whole:
// the old contents or the new, never a missing, empty or cut-off file. The next write clears
// what the killed ones left behind.
class KilledWritesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void aKilledWriteLeavesAWholeFile_data();
    void aKilledWriteLeavesAWholeFile();
    void aKilledUserDirectorySaveLeavesTheFileAndAWholeBackup();
    void aSaveAfterOneKilledBeforeItsRenameLeavesNothingBehind();

private:
    QString filePath(const QString& name) const { return m_dir->filePath(name); }
    QByteArray bytesOf(const QString& name) const;
    // Runs `write` (the n-th write gets n, and says whether it worked) over and over in a child
    // process and kills it at a random moment, a few hundred times; `check` looks at the files
    // after each kill.
    void killRepeatedly(const std::function<bool(int)>& write, const std::function<void()>& check);
    QStringList namesInFolder() const;

    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

constexpr int kKills = 300;

// The two contents the writes take turns with; unlike in size, so that a cut-off file shows.
QByteArray contents(int turn) {
    return turn % 2 == 0 ? QByteArray(96 * 1024, 'a') : QByteArray(160 * 1024, 'b');
}

std::string_view view(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

}  // namespace

void KilledWritesTest::init() {
    // On a disk in memory where there is one: the kills test the writes' order, not the disk,
    // and flushing to a real disk would make a few hundred kills take minutes.
    const QString memory = QStringLiteral("/dev/shm");
    m_dir = QFileInfo(memory).isWritable()
                ? std::make_unique<QTemporaryDir>(memory + QStringLiteral("/melvore-XXXXXX"))
                : std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QByteArray KilledWritesTest::bytesOf(const QString& name) const {
    QFile file(filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

QStringList KilledWritesTest::namesInFolder() const {
    return QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

void KilledWritesTest::killRepeatedly(const std::function<bool(int)>& write,
                                      const std::function<void()>& check) {
    // The kills fall anywhere within a few writes' time.
    QElapsedTimer timer;
    timer.start();
    QVERIFY(write(0));
    QVERIFY(write(1));
    const qint64 span = std::max<qint64>(2 * timer.nsecsElapsed() / 1000, 200);
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            for (int turn = 0;; ++turn) {
                write(turn);
            }
        }
        ::usleep(static_cast<useconds_t>(QRandomGenerator::global()->bounded(span)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        check();
        if (QTest::currentTestFailed()) {
            qWarning("after kill %d", kill + 1);
            return;
        }
    }
}

void KilledWritesTest::aKilledWriteLeavesAWholeFile_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("text file") << 0;
    QTest::newRow("drawn file (PDF, SVG, PNG, WAV)") << 1;
    QTest::newRow("printed file") << 2;
}

void KilledWritesTest::aKilledWriteLeavesAWholeFile() {
    QFETCH(int, kind);
    const QString name = QStringLiteral("out.pdf");
    const std::string path = filePath(name).toStdString();
    const auto write = [&](int turn) {
        const QByteArray bytes = contents(turn);
        switch (kind) {
            case 0:
                return QtTextFiles().write(path, view(bytes)).ok();
            case 1:
                return writeDrawnFile(path, bytes).ok();
            default:
                // A printer writes its own file, a piece at a time.
                return writeFileProvenThrough(
                           path,
                           [&](const std::string& temporary) {
                               QFile file(QString::fromStdString(temporary));
                               if (!file.open(QIODevice::WriteOnly)) {
                                   return false;
                               }
                               for (qsizetype at = 0; at < bytes.size(); at += 4096) {
                                   file.write(bytes.mid(at, 4096));
                               }
                               return file.flush();
                           },
                           [&](std::string_view written) { return written == view(bytes); })
                    .ok();
        }
    };
    killRepeatedly(write, [&] {
        const QByteArray now = bytesOf(name);
        QVERIFY2(now == contents(0) || now == contents(1),
                 qPrintable(QStringLiteral("%1 bytes").arg(now.size())));
    });
    QVERIFY(write(2));
    QCOMPARE(namesInFolder(), QStringList{name});
}

void KilledWritesTest::aKilledUserDirectorySaveLeavesTheFileAndAWholeBackup() {
    const std::string folder = m_dir->path().toStdString();
    const std::vector<UserChord> one = {{"One", 1}};
    const std::vector<UserChord> two = {{"One", 1}, {"Two", 3}};
    const std::string oneText = formatUserDirectory(one);
    const std::string twoText = formatUserDirectory(two);
    // Each save is a run of its own, which makes the file it replaces the backup.
    const auto save = [&](int turn) {
        QtTextFiles files;
        QtUserDirPlaces places(folder, folder);
        UserDirectoryStore store(files, places);
        store.load(UserDirLocation::DocumentsFolder);
        UserDirectory directory;
        directory.assign(turn % 2 == 0 ? one : two);
        directory.add("Changed", 5, 0);
        directory.remove(directory.entries().size() - 1);
        return store.save(directory).ok();
    };
    const auto whole = [&](const QString& name) {
        const QByteArray now = bytesOf(name);
        return now == QByteArray::fromStdString(oneText) ||
               now == QByteArray::fromStdString(twoText);
    };
    killRepeatedly(save, [&] {
        QVERIFY2(whole(QStringLiteral("UserDir.mv")), qPrintable(bytesOf("UserDir.mv")));
        QVERIFY2(whole(QStringLiteral("UserDir.mv!")), qPrintable(bytesOf("UserDir.mv!")));
    });
    QVERIFY(save(0));
    QCOMPARE(namesInFolder(),
             (QStringList{QStringLiteral("UserDir.mv"), QStringLiteral("UserDir.mv!")}));
}

// Killed between making the backup and renaming the new file, a save leaves the backup a
// second link of the target's file.
void KilledWritesTest::aSaveAfterOneKilledBeforeItsRenameLeavesNothingBehind() {
    const std::string folder = m_dir->path().toStdString();
    const std::vector<UserChord> one = {{"One", 1}};
    const std::vector<UserChord> two = {{"One", 1}, {"Two", 3}};
    const std::string old = formatUserDirectory(one);
    {
        QFile file(filePath("UserDir.mv"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old.data(), old.size()));
    }
    QCOMPARE(::link(qPrintable(filePath("UserDir.mv")), qPrintable(filePath("UserDir.mv!"))), 0);
    QtTextFiles files;
    QtUserDirPlaces places(folder, folder);
    UserDirectoryStore store(files, places);
    store.load(UserDirLocation::DocumentsFolder);
    UserDirectory directory;
    directory.assign(two);
    directory.add("Changed", 5, 0);
    directory.remove(directory.entries().size() - 1);
    QVERIFY(store.save(directory).ok());
    QCOMPARE(namesInFolder(),
             (QStringList{QStringLiteral("UserDir.mv"), QStringLiteral("UserDir.mv!")}));
    QCOMPARE(bytesOf("UserDir.mv!"), QByteArray::fromStdString(old));
    QCOMPARE(bytesOf("UserDir.mv"), QByteArray::fromStdString(formatUserDirectory(two)));
}

}  // namespace melvore

QTEST_GUILESS_MAIN(melvore::KilledWritesTest)
#include "killed_writes_qtest.moc"
