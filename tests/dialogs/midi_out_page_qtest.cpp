#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QtTest>

#include "dialogs/midi_out_page.h"
#include "support/window_helpers.h"

using namespace melvore;
using melvore::test::showAndActivate;

namespace {

// A synthesizer that can do everything, and a port that can do nothing, in device order.
const std::vector<DeviceInfo> kDevices = {
    {"Synth", DeviceTechnology::SoftwareSynthesizer, 16, 256,
     kFeatureVolume | kFeatureLeftRightVolume | kFeaturePatchCaching},
    {"Port", DeviceTechnology::HardwarePort, 0, 0, 0},
};

// What the page shows: the selected entry, the technology, voices, notes and features.
struct Shown {
    QString selected;
    QString technology;
    QString voices;
    QString notes;
    QStringList features;

    bool operator==(const Shown&) const = default;
};

// For QCOMPARE's report of a difference.
char* toString(const Shown& shown) {
    return QTest::toString(
        QStringList{shown.selected, shown.technology, shown.voices, shown.notes}.join(" | ") +
        " | " + shown.features.join(", "));
}

Shown shownOn(const MidiOutPage& page) {
    Shown shown{page.findChild<QComboBox*>("deviceList")->currentText(),
                page.findChild<QLabel*>("technology")->text(),
                page.findChild<QLabel*>("voices")->text(),
                page.findChild<QLabel*>("notes")->text(),
                {}};
    const auto* features = page.findChild<QListWidget*>("features");
    for (int row = 0; row < features->count(); ++row) {
        shown.features.push_back(features->item(row)->text());
    }
    return shown;
}

const Shown kSynthShown{"Synth",
                        "Software synthesizer",
                        "16",
                        "256",
                        {"Left/Right Volume Controls", "Patch Caching", "Volume Control"}};

}  // namespace

// The MIDI Out page on a list of made-up devices, worked by keyboard.
class CfgOpDevDialogTest : public QObject {
    Q_OBJECT

private slots:
    void opensOnTheStoredName_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<Shown>("shown");
        QTest::addColumn<QString>("chosen");
        // The first run takes device 0.
        QTest::newRow("empty") << "" << kSynthShown << "Synth";
        QTest::newRow("port") << "Port" << Shown{"Port", "MIDI hardware port", "0", "0", {"None"}}
                              << "Port";
        // A device that went away: nothing selected, device 0's capabilities.
        QTest::newRow("gone") << "Gone"
                              << Shown{"", "Software synthesizer", "16", "256",
                                       kSynthShown.features}
                              << "Gone";
        // The list finds an entry by its start, whatever the case; the device is found by
        // the exact name only.
        QTest::newRow("leading part")
            << "po" << Shown{"Port", "Software synthesizer", "16", "256", kSynthShown.features}
            << "po";
    }

    void opensOnTheStoredName() {
        QFETCH(QString, stored);
        QFETCH(Shown, shown);
        QFETCH(QString, chosen);
        const MidiOutPage page(stored.toStdString(), kDevices);
        QCOMPARE(shownOn(page), shown);
        QCOMPARE(QString::fromStdString(page.deviceName()), chosen);
    }

    void listsTheDevicesAlphabeticallyAndShowsThePickedOne() {
        std::vector<DeviceInfo> devices = kDevices;
        devices.push_back({"Port", DeviceTechnology::FmSynthesizer, 1, 2, kFeatureVolume});
        devices.push_back({"Mapper", static_cast<DeviceTechnology>(9), 3, 4, 0});
        MidiOutPage page("Synth", devices);
        QVERIFY(showAndActivate(page));
        auto* list = page.findChild<QComboBox*>("deviceList");
        QCOMPARE(list->accessibleName(), QString("Output device"));
        QCOMPARE(list->count(), 4);
        QCOMPARE(list->itemText(0), QString("Mapper"));
        QCOMPARE(list->itemText(3), QString("Synth"));

        list->setFocus();
        QTest::keyClick(list, Qt::Key_Home);
        QCOMPARE(shownOn(page), (Shown{"Mapper", "Unrecognised Technology", "3", "4", {"None"}}));
        // Two devices of one name: the later one.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(shownOn(page), (Shown{"Port", "FM synthesizer", "1", "2", {"Volume Control"}}));
        QCOMPARE(page.deviceName(), "Port");
        QCOMPARE(page.findChild<QLabel*>("technology")->accessibleDescription(),
                 QString("FM synthesizer"));
    }

    void withoutDevicesShowsNothingAndKeepsTheName() {
        const MidiOutPage page("Synth", {});
        QCOMPARE(shownOn(page), (Shown{"", "Unrecognised Technology", "", "", {}}));
        QCOMPARE(page.deviceName(), "Synth");
    }
};

QTEST_MAIN(CfgOpDevDialogTest)
#include "midi_out_page_qtest.moc"
