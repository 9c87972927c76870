/*
 * Saves each data row's record twice: through QSettingsStore into qtN.conf, and through
 * SettingsFile into text. The text must equal the bytes QSettings wrote. It is then written to
 * ownN.conf and loaded back through QSettings, and the result must equal the record.
 */
#include "settings/settings_file.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "platform/qsettings_store.h"
#include "settings/sample_settings.h"

// Needed so SettingsRecord can be a QTest data column. The macro must stand at global scope,
// outside the namespace.
Q_DECLARE_METATYPE(melvore::SettingsRecord)

namespace melvore {

// The settings file the program writes itself must be the one QSettings wrote, byte for byte,
// and read by QSettings as the same settings.
class SettingsFileTest : public QObject {
    Q_OBJECT

private slots:
    void isTheFileQSettingsWrites_data();
    void isTheFileQSettingsWrites();

private:
    QByteArray fileBytes(const QString& path);

    QTemporaryDir m_dir;
    // Numbers each row's files. The own file reuses the number without incrementing, so qt3.conf
    // and own3.conf come from the same row.
    int m_files = 0;
};

void SettingsFileTest::isTheFileQSettingsWrites_data() {
    QTest::addColumn<SettingsRecord>("record");
    QTest::newRow("first run") << firstRunRecord();
    QTest::newRow("every value changed") << unusualRecord();
    // Fills strings with control characters, quotes, commas, backslashes, semicolons, equals
    // signs, non-ASCII UTF-8 and edge spaces. It adds a face that looks like a @ByteArray value, a
    // name starting with "@@", and placement bytes on either side of 0x20, 0x80 and 0xFF.
    SettingsRecord escapes = unusualRecord();
    escapes.chordHeaderFont.face =
        " \t\x01"
        "1 \"quoted\", \\ ; = \x7f \xc3\xa9\xe2\x82\xac ";
    escapes.scratchPadTitleFont.face = "@ByteArray(x)";
    // The length argument keeps the embedded NUL, where a plain literal would stop at it.
    escapes.noteFont = std::string("a\0b", 3);
    escapes.midiOutputName = "@@ Port";
    escapes.windowPlacement = {0, 1, 0x1F, 0x20, 0x7F, 0x80, 0xFF, '=', ';', '\\', '"', 'f', '9'};
    QTest::newRow("escapes") << escapes;
}

void SettingsFileTest::isTheFileQSettingsWrites() {
    QFETCH(SettingsRecord, record);
    const QString qtPath = m_dir.filePath(QStringLiteral("qt%1.conf").arg(++m_files));
    {
        QSettings settings(qtPath, QSettings::IniFormat);
        QSettingsStore store(settings);
        saveSettings(store, record);
    }
    SettingsFile file;
    saveSettings(file, record);
    const QByteArray text = QByteArray::fromStdString(file.text());
    QCOMPARE(text, fileBytes(qtPath));

    const QString ownPath = m_dir.filePath(QStringLiteral("own%1.conf").arg(m_files));
    QFile own(ownPath);
    QVERIFY(own.open(QIODevice::WriteOnly) && own.write(text) == text.size());
    own.close();
    QSettings settings(ownPath, QSettings::IniFormat);
    SettingsRecord loaded;
    loadSettings(QSettingsStore(settings), loaded, kSampleToday);
    QVERIFY(loaded == record);
}

QByteArray SettingsFileTest::fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", qPrintable(path));
    }
    return file.readAll();
}

}  // namespace melvore

QTEST_GUILESS_MAIN(melvore::SettingsFileTest)
#include "settings_file_qtest.moc"
