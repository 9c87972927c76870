/*
 * Tests what the window shows when MIDI output cannot sound, and how the Options sheet's MIDI Out
 * page switches devices. A failure set in m_openFailure before openWindow must reach the status
 * bar's message pane, not a modal box, and a click that would play repeats it. Dialogs are driven
 * by NextDialog callbacks that run on the next dialog to open and report through passed();
 * showMidiOutPage and pickDevice run inside those callbacks. The tests set m_midi's devices and
 * failures and compare its recorded calls.
 */
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include "display/page_view.h"
#include "modules/system_midi_out.h"
#include "resources/strings.h"
#include "shell/command_table.h"
#include "shell/main_status_bar.h"
#include "support/main_window_fixture.h"
#include "support/window_helpers.h"

using namespace melvore;
using melvore::test::NextDialog;
using Call = RecordingMidiOut::Call;

namespace {

constexpr NoteBit kRootE = 128;
// The MIDI-failed text followed by the detail given in the error, matching the m_openFailure set
// below.
const QString kNoSound = QString(kTextMidiFailed.source) + " no sound output";

// Shows the Options sheet's MIDI Out page.
void showMidiOutPage(QDialog& sheet) {
    auto* tabs = sheet.findChild<QTabWidget*>();
    for (int i = 0; i < tabs->count(); ++i) {
        // Tabs are matched by their text, so if no tab is called "MIDI Out" the sheet stays on its
        // current page.
        if (tabs->tabText(i) == "MIDI Out") {
            tabs->setCurrentIndex(i);
        }
    }
}

// Picks `device` on the MIDI Out page by keyboard and confirms the sheet.
std::function<bool(QDialog&)> pickDevice(const QString& device) {
    return [device](QDialog& dialog) {
        showMidiOutPage(dialog);
        auto* list = dialog.findChild<QComboBox*>("deviceList");
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Home);
        // With devices {"Synth", "Port"}, Home lands on Synth and one Down reaches Port; a device
        // not in the list stops the loop at the last entry.
        while (list->currentText() != device && list->currentIndex() < list->count() - 1) {
            QTest::keyClick(list, Qt::Key_Down);
        }
        // Return confirms the sheet even when the device was not found, but the callback then
        // returns false, so the test's passed() check fails.
        QTest::keyClick(&dialog, Qt::Key_Return);
        return list->currentText() == device;
    };
}

}  // namespace

// The program's output device: what it says when nothing sounds, and the MIDI Out page from
// the Options sheet.
class SoundDeviceTest : public melvore::test::MainWindowFixture {
    Q_OBJECT

private:
    MainStatusBar* statusBar() const { return m_window->findChild<MainStatusBar*>(); }

private slots:
    void cleanup() {
        discardAll();
        // Cleared so that later tests open their window without a failure.
        m_openFailure.reset();
    }

    void withoutSoundTheStatusBarSaysWhyAndNothingWaits() {
        m_openFailure = EdgeError{EdgeErrorKind::MidiFailed, "no sound output"};
        QVERIFY(openWindow());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(statusBar()->messagePane(), kNoSound);
        // A screen reader hears it as the message pane's description.
        QString described;
        for (const QLabel* pane : statusBar()->findChildren<QLabel*>()) {
            if (pane->accessibleName() == "Message") {
                described = pane->accessibleDescription();
            }
        }
        QCOMPARE(described, kNoSound);

        // A click that would play says it again.
        statusBar()->showNotice({});
        QCOMPARE(statusBar()->messagePane(), QString("For Help, press F1"));
        m_app->document().chooseDirectoryChord(kRootE, 0, false);
        const int u = m_app->document().frameUnit();
        QTest::mouseClick(m_window->view()->viewport(), Qt::LeftButton, {},
                          QPoint(20 * u * 96 / 1000, 40 * u * 96 / 1000));
        QCOMPARE(statusBar()->messagePane(), kNoSound);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void withoutTheSoundModuleTheStatusBarSaysWhy() {
        QTemporaryDir empty;
        // Pointing the module search at an empty folder makes loading fail; the variable is unset
        // right after opening so it cannot reach later tests.
        qputenv("MELVORE_MODULE_DIR", empty.path().toLocal8Bit());
        QVERIFY(openWindow(makeSystemMidiOut()));
        qunsetenv("MELVORE_MODULE_DIR");
        const QString noModule = statusBar()->messagePane();
        QVERIFY2(noModule.startsWith(QString(kTextMidiFailed.source) +
                                     " The sound module could not be loaded: ") &&
                     noModule.endsWith(" is in none of the folders " + empty.path()),
                 qPrintable(noModule));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);

        // A click says it again, and nothing plays.
        statusBar()->showNotice({});
        m_app->document().chooseDirectoryChord(kRootE, 0, false);
        const int u = m_app->document().frameUnit();
        QTest::mouseClick(m_window->view()->viewport(), Qt::LeftButton, {},
                          QPoint(20 * u * 96 / 1000, 40 * u * 96 / 1000));
        QCOMPARE(statusBar()->messagePane(), noModule);
    }

    void theMidiOutPageSwitchesTheDevice() {
        QVERIFY(openWindow());
        m_midi->devices = {"Synth", "Port"};
        // Cleared so that only calls made through the Options sheet are compared.
        m_midi->calls.clear();

        // Cancel changes nothing.
        const NextDialog cancel([](QDialog& dialog) {
            showMidiOutPage(dialog);
            QTest::keyClick(&dialog, Qt::Key_Escape);
            return dialog.findChild<QComboBox*>("deviceList") != nullptr;
        });
        m_window->runCommand(cmd::kOptions);
        QVERIFY(cancel.passed());
        QVERIFY(m_midi->calls.empty());

        const NextDialog choosePort(pickDevice("Port"));
        m_window->runCommand(cmd::kOptions);
        QVERIFY(choosePort.passed());
        QCOMPARE(m_app->settings()->midiOutputName, std::string("Port"));
        // The old device is closed before the new one opens, at index 1, Port's place in the list.
        QCOMPARE(m_midi->calls, (std::vector<Call>{{Call::Kind::Close}, {Call::Kind::Open, 1}}));
        QCOMPARE(statusBar()->messagePane(), QString("For Help, press F1"));
    }

    void aDeviceThatFailsToOpenIsToldInAMessageBox() {
        QVERIFY(openWindow());
        m_midi->devices = {"Synth", "Port"};
        m_midi->openFailure = EdgeError{EdgeErrorKind::MidiAllocated, {}};
        std::optional<NextDialog> message;
        QString told;
        const NextDialog choosePort([&](QDialog& dialog) {
            // Arming the wait for the message box inside the sheet's callback keeps it from
            // catching the sheet itself, and still has it in place before the sheet is confirmed
            // and the box opens.
            message.emplace([&told](QDialog& box) {
                told = qobject_cast<QMessageBox*>(&box)->text();
                return true;
            });
            return pickDevice("Port")(dialog);
        });
        m_window->runCommand(cmd::kOptions);
        QVERIFY(choosePort.passed());
        QVERIFY(message && message->passed());
        QCOMPARE(told, QString(kTextMidiAllocated.source));
        // The document keeps the same text as the reason it stays silent.
        QCOMPARE(m_app->document().silenceReason(), std::string(kTextMidiAllocated.source));
    }
};

QTEST_MAIN(SoundDeviceTest)
#include "sound_device_qtest.moc"
