/*
 * Checks through the main window fixture that closing the window writes the settings file: only
 * the keys it knows, with values brought into range, and on a full or read-only disk the old file
 * is kept byte for byte with one warning and no leftover file. Each test puts its own starting
 * file in folder() with writeFile before openWindow, and cleanup deletes the folder so the next
 * test starts without it.
 */
#include <QDir>
#include <QFile>
#include <QtTest>

#include "settings/settings_file.h"
#include "settings/settings_io.h"
#include "support/main_window_fixture.h"
#include "support/small_disk.h"
#include "support/warning_catcher.h"

using namespace melvore;

// The window writes the settings file when it closes: whole or not at all, and it says when it
// could not.
class SettingsSaveTest : public melvore::test::MainWindowFixture {
    Q_OBJECT

private slots:
    // Removing the folder after discardAll keeps one test's file, or a disk's filler, out of the
    // next test.
    void cleanup() {
        discardAll();
        QDir(folder()).removeRecursively();
    }

    void writesOnlyTheSettingsItKnowsWithinTheirRanges() {
        QVERIFY(QDir().mkpath(folder()));
        // The input mixes an out-of-range UdirLoc, an unknown key in a known group, an unknown
        // group and a line with an unreadable key; none of them may reach the written file.
        QVERIFY(
            writeFile("[Misc]\nUdirLoc=4294967295\nvel=64\nlost=1\n"
                      "[Unknown]\nx=1\n[Settings]\n\x01\xff=garbage\n"));
        QVERIFY(openWindow());
        QCOMPARE(m_app->settings()->userDirLocation, UserDirLocation::DocumentsFolder);
        m_window->close();

        // The expected text comes from saveSettings on the record the window holds, so the written
        // file must match exactly what saveSettings produces.
        SettingsFile expected;
        saveSettings(expected, m_app->settings().record());
        const QByteArray written = fileBytes();
        QCOMPARE(written, QByteArray::fromStdString(expected.text()));
        QVERIFY(written.contains("\nUdirLoc=1\n"));
        for (const char* gone : {"lost", "Unknown", "garbage"}) {
            QVERIFY2(!written.contains(gone), gone);
        }
    }

    // The 5000 and 9000 character device names make the new file longer than the 4096 or 8192
    // bytes left free, so every row fails to write.
    void aFullOrReadOnlyDiskKeepsTheOldFileAndSaysSo_data() {
        QTest::addColumn<int>("free");        // bytes, or -1 for a read-only disk
        QTest::addColumn<int>("nameLength");  // of the MIDI device, which makes the file long
        QTest::newRow("0 bytes free") << 0 << 0;
        QTest::newRow("4 KB free") << 4096 << 5000;
        QTest::newRow("8 KB free") << 8192 << 9000;
        QTest::newRow("read-only") << -1 << 0;
    }

    void aFullOrReadOnlyDiskKeepsTheOldFileAndSaysSo() {
        QFETCH(int, free);
        QFETCH(int, nameLength);
        QVERIFY(QDir().mkpath(folder()));
        test::SmallDisk disk(folder());
        const QByteArray old = "[Misc]\nvel=100\n";
        QVERIFY(writeFile(old));
        QVERIFY(openWindow());
        m_app->settings().change([nameLength](SettingsRecord& record) {
            record.velocity = 1;
            record.midiOutputName = std::string(static_cast<std::size_t>(nameLength), 'n');
        });
        // When fail cannot set up the disk it returns a reason, and the row is skipped rather than
        // failed.
        if (const auto unavailable = disk.fail(free)) {
            QSKIP(qPrintable(*unavailable));
        }
        const test::WarningCatcher warnings;
        m_window->close();
        QCOMPARE(warnings.texts.size(), 1);
        QVERIFY2(warnings.texts[0].startsWith("The settings could not be saved.\n"
                                              "File write error\n" +
                                              settingsFile() + ": "),
                 qPrintable(warnings.texts[0]));
        QCOMPARE(fileBytes(), old);
        // Anything besides the settings file and the disk's filler would be a temporary left
        // behind by the failed write.
        QStringList stray = QDir(folder()).entryList(QDir::Files | QDir::Hidden);
        stray.removeAll("Melvore.conf");
        stray.removeAll("filler");
        QCOMPARE(stray, QStringList{});
    }

private:
    // The settings in a folder of their own, on a disk of their own where the test makes one.
    QString folder() const { return m_dir.filePath("config"); }
    QString settingsFile() const { return folder() + "/Melvore.conf"; }

    // Fails on an open error or a short write; only after the file is closed does m_storage become
    // a QSettings over it.
    [[nodiscard]] bool writeFile(const QByteArray& bytes) {
        QFile file(settingsFile());
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            return false;
        }
        file.close();
        m_storage = std::make_unique<QSettings>(settingsFile(), QSettings::IniFormat);
        return true;
    }

    QByteArray fileBytes() const {
        QFile file(settingsFile());
        // A missing file yields "(unreadable)", which can never equal the old contents or the
        // expected text.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }
};

QTEST_MAIN(SettingsSaveTest)
#include "settings_save_qtest.moc"
