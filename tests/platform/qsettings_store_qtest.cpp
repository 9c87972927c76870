/*
 * Tests QSettingsStore, which lets saveSettings and loadSettings work on a QSettings INI file.
 * Expected values come from saving the same record into a MemorySettingsStore, which maps each
 * (section, name) key to a number, a string or bytes. Each test writes through one QSettings
 * inside a scope, and the QSettings destructor writes the file when the scope ends. The test then
 * reads a copy made by freshCopy, so the values come from disk. Other tests cover numbers written
 * as text, the Midi\Output subgroup and a file full of malformed entries.
 */
#include "platform/qsettings_store.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "settings/memory_settings_store.h"
#include "settings/sample_settings.h"

namespace melvore {

class QSettingsStoreTest : public QObject {
    Q_OBJECT

private slots:
    void roundTripsEveryValue();
    void keepsTheMidiOutputSectionAsASubgroup();
    void readsNumbersWrittenAsTextAndRejectsOtherText();
    void garbageFileLoadsTheDefaultsAndIsWrittenBackClean();

private:
    // Calls qFatal on any open or short-write failure, so a test never runs against a partly
    // written file.
    QString writeFile(const QString& name, const QByteArray& content);
    // A QSettings object that has to read `path` afresh, as the next run would: one on the
    // same path would be given this run's values with the types they were written with.
    QString freshCopy(const QString& path);
    // Every value `record` saves, read back from `settings` with the same type.
    void verifyHolds(QSettings& settings, const SettingsRecord& record);
    // The values `record` saves, one "section/name=value" a line, for comparisons that show
    // which value differs.
    static QStringList savedLines(const SettingsRecord& record);

    QTemporaryDir m_dir;
    // Numbers the copies copy1.conf, copy2.conf and so on. QFile::copy does not overwrite an
    // existing file, so reusing a name would fail.
    int m_copies = 0;
};

QString QSettingsStoreTest::writeFile(const QString& name, const QByteArray& content) {
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
        qFatal("cannot write %s", qPrintable(path));
    }
    return path;
}

QString QSettingsStoreTest::freshCopy(const QString& path) {
    const QString copy = m_dir.filePath(QStringLiteral("copy%1.conf").arg(++m_copies));
    if (!QFile::copy(path, copy)) {
        qFatal("cannot copy %s", qPrintable(path));
    }
    return copy;
}

void QSettingsStoreTest::verifyHolds(QSettings& settings, const SettingsRecord& record) {
    // A fresh memory store filled by saveSettings holds exactly the keys the record saves, with
    // their stored types.
    MemorySettingsStore expected;
    saveSettings(expected, record);
    const QSettingsStore store(settings);
    for (const auto& [key, value] : expected.values()) {
        const auto& [section, name] = key;
        // The memory store keeps numbers as std::int64_t, while readInt returns std::int32_t, so
        // the expected value is converted to that type before comparing.
        if (const auto* number = std::get_if<std::int64_t>(&value)) {
            QCOMPARE(store.readInt(section, name), std::optional<std::int32_t>(*number));
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            QCOMPARE(store.readString(section, name), std::optional(*text));
        } else {
            QCOMPARE(store.readBinary(section, name),
                     std::optional(std::get<SettingsBytes>(value)));
        }
    }
}

// Turning every value into one line of text lets QCOMPARE show the exact line where two records
// differ.
QStringList QSettingsStoreTest::savedLines(const SettingsRecord& record) {
    MemorySettingsStore saved;
    saveSettings(saved, record);
    QStringList lines;
    for (const auto& [key, value] : saved.values()) {
        QString text;
        if (const auto* number = std::get_if<std::int64_t>(&value)) {
            text = QString::number(*number);
        } else if (const auto* string = std::get_if<std::string>(&value)) {
            text = QString::fromStdString(*string);
        } else {
            const auto& bytes = std::get<SettingsBytes>(value);
            // Bytes are shown as hex so that unprintable values stay readable; for example the
            // bytes 0x01 0xff become "01ff".
            text = QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                                  static_cast<qsizetype>(bytes.size()))
                                           .toHex());
        }
        // For example, section "Misc", name "a" and value 3030 become "Misc/a=3030".
        lines << QStringLiteral("%1/%2=%3")
                     .arg(QString::fromStdString(key.first), QString::fromStdString(key.second),
                          text);
    }
    return lines;
}

void QSettingsStoreTest::roundTripsEveryValue() {
    const SettingsRecord saved = unusualRecord();
    const QString path = m_dir.filePath(QStringLiteral("Melvore.conf"));
    {
        QSettings settings(path, QSettings::IniFormat);
        QSettingsStore store(settings);
        saveSettings(store, saved);
        // Read back before the file is written, as the new-document command does.
        SettingsRecord sameRun;
        loadSettings(store, sameRun, kSampleToday);
        QCOMPARE(savedLines(sameRun), savedLines(saved));
    }

    QSettings settings(freshCopy(path), QSettings::IniFormat);
    // NoError shows that QSettings parsed the file the store wrote.
    QCOMPARE(settings.status(), QSettings::NoError);
    const QSettingsStore store(settings);
    SettingsRecord nextRun;
    loadSettings(store, nextRun, kSampleToday);
    QCOMPARE(nextRun.windowPlacement, saved.windowPlacement);
    QCOMPARE(savedLines(nextRun), savedLines(saved));
    // This also checks the type of each value, which the text lines in savedLines cannot show.
    verifyHolds(settings, saved);
}

void QSettingsStoreTest::keepsTheMidiOutputSectionAsASubgroup() {
    const QString path = m_dir.filePath(QStringLiteral("midi.conf"));
    {
        QSettings settings(path, QSettings::IniFormat);
        // In the C++ source "Midi\\Output" is the section Midi\Output. The test requires it to
        // become the group Midi with the subgroup Output.
        QSettingsStore(settings).writeString("Midi\\Output", "Name", "Port 1");
    }
    QSettings settings(freshCopy(path), QSettings::IniFormat);
    // Only Midi is a top-level group, and the name is reached as Midi/Output/Name.
    QCOMPARE(settings.childGroups(), QStringList{QStringLiteral("Midi")});
    QCOMPARE(settings.value(QStringLiteral("Midi/Output/Name")).toString(),
             QStringLiteral("Port 1"));
}

void QSettingsStoreTest::readsNumbersWrittenAsTextAndRejectsOtherText() {
    QSettings settings(writeFile(QStringLiteral("numbers.conf"),
                                 "[Misc]\n"
                                 "a=3030\n"
                                 "b=-7\n"
                                 "c=4294967295\n"
                                 "d=\"12\"\n"
                                 "e=12.5\n"
                                 "f=abc\n"
                                 "g=4294967296\n"
                                 "h=1, 2\n"
                                 "i=@ByteArray(12)\n"
                                 "j=\n"
                                 "k=@Rect(1 2 3 4)\n"),
                       QSettings::IniFormat);
    const QSettingsStore store(settings);
    // c=4294967295 reads as -1, the 32-bit wrap of 0xFFFFFFFF, while g=4294967296 (2^32) is
    // rejected. The quoted "12" reads as 12. A decimal, plain text, a comma list, @ByteArray, an
    // empty value, @Rect and a missing key all give nullopt.
    const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
        {"a", 3030},         {"b", -7},           {"c", -1},           {"d", 12},
        {"e", std::nullopt}, {"f", std::nullopt}, {"g", std::nullopt}, {"h", std::nullopt},
        {"i", std::nullopt}, {"j", std::nullopt}, {"k", std::nullopt}, {"missing", std::nullopt},
    };
    for (const auto& [name, expected] : cases) {
        QVERIFY2(store.readInt("Misc", name) == expected, name);
    }
    // readString returns the text of a number-like value. It returns nothing for a @ByteArray
    // value, which readBinary returns as the bytes '1' and '2'.
    QCOMPARE(store.readString("Misc", "a"), std::optional<std::string>("3030"));
    QCOMPARE(store.readString("Misc", "i"), std::nullopt);
    QCOMPARE(store.readBinary("Misc", "i"), std::optional(SettingsBytes{'1', '2'}));
    // readBinary does not turn plain text into bytes.
    QCOMPARE(store.readBinary("Misc", "f"), std::nullopt);
}

void QSettingsStoreTest::garbageFileLoadsTheDefaultsAndIsWrittenBackClean() {
    // Besides bad values, the file has a line without '=', a bare "=", a key that is not valid
    // UTF-8 and a section header with no closing bracket.
    const QString path = writeFile(QStringLiteral("garbage.conf"),
                                   "[Display]\n"
                                   "chdhdr_fnt=@ByteArray(\\0\\x1)\n"
                                   "chdhdr_fnt_col=abc\n"
                                   "chdhdr_fnt_szwt=19661250\n"  // 30 points, weight 450
                                   "chdhdr_fnt_attr=1, 2\n"
                                   "a line without an equals sign\n"
                                   "=\n"
                                   "[Misc]\n"
                                   "instr=12.5\n"
                                   "vel=99999999999\n"
                                   "exp=@Rect(1 2 3 4)\n"
                                   "dur=0x10\n"
                                   "sep=-4\n"
                                   "[Settings]\n"
                                   "fnt_fcnme=\xc3\x86r\xc3\xb8 Sans\n"
                                   "note_fnt=@ByteArray(\\xff\\xfe)\n"
                                   "his_buf_sz=0\n"
                                   "dt_upchk=20230231\n"
                                   "upchk_dy_itvl=61\n"
                                   "ver_l_upchk=655360\n"
                                   "uchk_ct=12\n"
                                   "w_pl=hello\n"
                                   "mm=\n"
                                   "\xff\xfe\x01=\x80\n"
                                   "[Midi]\n"
                                   "Output\\Name=Port 1\n"
                                   "[Unrelated\n"
                                   "x=1\n");
    // Starts from the first-run values and changes only the fields where the loader is expected to
    // take something from the file. Every other malformed value must load as its first-run
    // default.
    SettingsRecord expected = firstRunRecord();
    expected.chordHeaderFont.sizeWeight = sizeWeight(200, 400);
    expected.separation = 30;  // out of range
    // The UTF-8 face name is kept byte for byte.
    expected.fontFaceName = "\xc3\x86r\xc3\xb8 Sans";
    expected.checkCount = 12;
    // The Output\Name key under [Midi] reaches the same subgroup that
    // keepsTheMidiOutputSectionAsASubgroup writes.
    expected.midiOutputName = "Port 1";

    SettingsRecord loaded;
    {
        QSettings settings(path, QSettings::IniFormat);
        QSettingsStore store(settings);
        loadSettings(store, loaded, kSampleToday);
        QCOMPARE(savedLines(loaded), savedLines(expected));
        // w_pl=hello is not a byte array, so the placement loads empty.
        QVERIFY(loaded.windowPlacement.empty());

        // The main window puts its geometry into the record before the settings are saved.
        loaded.windowPlacement = {1, 2, 3};
        // Saving into the same QSettings and leaving the scope writes the file back over the
        // malformed one.
        saveSettings(store, loaded);
    }

    QSettings settings(freshCopy(path), QSettings::IniFormat);
    // Each saved key must now read back with the type it was saved with, so no malformed value
    // survives under a saved key.
    verifyHolds(settings, loaded);
    SettingsRecord nextRun;
    loadSettings(QSettingsStore(settings), nextRun, kSampleToday);
    QCOMPARE(savedLines(nextRun), savedLines(loaded));
}

}  // namespace melvore

QTEST_GUILESS_MAIN(melvore::QSettingsStoreTest)
#include "qsettings_store_qtest.moc"
