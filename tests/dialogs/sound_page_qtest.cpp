/*
 * Works the Sound page by keyboard while a RecordingMidiOut records every MIDI call the page
 * makes. Tests read back dialog.sound() after the scroll bars and the Default button. They check
 * the Test button's notes through notesOf and the recorder's calls, and the instrument list
 * together with the sheet's cancelPage. They also check the message Test shows once a silence
 * reason is set. press focuses a push button found by object name and clicks Space, so each button
 * must carry the name the test passes.
 */
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "dialogs/sound_page.h"
#include "sound/recording_midi_out.h"
#include "support/window_helpers.h"

using namespace melvore;
using melvore::test::NextDialog;
using melvore::test::showAndActivate;
using Call = RecordingMidiOut::Call;

namespace {

// Presses a page button by keyboard.
void press(SoundPage& dialog, const char* button) {
    auto* pushButton = dialog.findChild<QPushButton*>(button);
    pushButton->setFocus();
    QTest::keyClick(pushButton, Qt::Key_Space);
}

// Keeps only the note numbers of the recorded plays, in playing order, dropping velocity and
// timing.
std::vector<int> notesOf(const RecordingMidiOut& midi) {
    std::vector<int> notes;
    for (const TimedNote& note : midi.playedNotes()) {
        notes.push_back(note.note);
    }
    return notes;
}

}  // namespace

// The Sound page, worked by keyboard, playing into a recorder.
class SoundSetDialogTest : public QObject {
    Q_OBJECT

private slots:
    void scrollBarsStepWithinTheirRanges() {
        RecordingMidiOut midi;
        // After one page key each, the values compared below are 127 for velocity, 1 for duration
        // and 2000 for separation.
        SoundPage dialog(SoundSettings{3025, 126, 50, 1950}, {}, midi);
        QVERIFY(showAndActivate(dialog));
        auto* velocity = dialog.findChild<QScrollBar*>("velocity");
        auto* duration = dialog.findChild<QScrollBar*>("duration");
        auto* separation = dialog.findChild<QScrollBar*>("separation");
        QTest::keyClick(velocity, Qt::Key_PageDown);
        QTest::keyClick(duration, Qt::Key_PageUp);  // 50 less 100 stops at 1, never 0
        QTest::keyClick(separation, Qt::Key_PageDown);
        QCOMPARE(dialog.sound(), (SoundSettings{3025, 127, 1, 2000}));
        // The bars also carry names for screen readers.
        QCOMPARE(velocity->accessibleName(), QString("Velocity"));

        press(dialog, "defaultButton");
        // Default restores all of defaultSettings, not just the three bars moved above.
        QCOMPARE(dialog.sound(), SoundSettings{defaultSettings()});
    }

    void testPlaysTheChordOrEMajorWithTheChosenInstrument() {
        RecordingMidiOut midi;
        SoundPage dialog(SoundSettings{defaultSettings()}, {}, midi);
        QVERIFY(showAndActivate(dialog));
        press(dialog, "testButton");
        // With an empty chord as the second argument, Test plays these six notes, and the last one
        // starts 150 ms in.
        QCOMPARE(notesOf(midi), (std::vector<int>{40, 47, 52, 56, 59, 64}));
        QCOMPARE(midi.playedNotes().back().delayMs, 150);

        // Cleared so that calls.front() below is the first call of the second Test.
        midi.calls.clear();
        auto* instruments = dialog.findChild<QComboBox*>("instrumentList");
        QCOMPARE(instruments->count(), 128);
        QCOMPARE(instruments->currentText(), QString("Acoustic Steel Guitar"));
        instruments->setFocus();
        // End picks the last of the 128 entries.
        QTest::keyClick(instruments, Qt::Key_End);
        QCOMPARE(instruments->currentText(), QString("Gunshot"));
        press(dialog, "testButton");
        // Test sends the chosen program, 127, before any note, and sound() stores that choice as
        // 3127.
        QCOMPARE(midi.calls.front(), (Call{Call::Kind::SetProgram, 127}));
        QCOMPARE(dialog.sound().instrument, 3127);

        // The sheet's Cancel gives the device back the instrument it had.
        midi.calls.clear();
        dialog.cancelPage();
        // Exactly one call comes back, the program the page opened with, and no notes sound.
        QCOMPARE(midi.calls, (std::vector<Call>{{Call::Kind::SetProgram, 25}}));
    }

    void testPlaysTheShownChordWithoutItsSilentStrings() {
        RecordingMidiOut midi;
        // A 0 in the chord marks a silent string, and it is left out of the played notes.
        SoundPage dialog(SoundSettings{defaultSettings()}, {0, 48, 52, 55, 60, 64}, midi);
        QVERIFY(showAndActivate(dialog));
        press(dialog, "testButton");
        QCOMPARE(notesOf(midi), (std::vector<int>{48, 52, 55, 60, 64}));
        // Here the first sounding note starts 30 ms in.
        QCOMPARE(midi.playedNotes().front().delayMs, 30);
        QCOMPARE(midi.calls.front().kind, Call::Kind::PlayNote);  // the instrument stays
    }

    // Without a device that plays, Test says why rather than stay silent.
    void testTellsWhyNothingSounds() {
        RecordingMidiOut midi;
        SoundPage dialog(SoundSettings{defaultSettings()}, {}, midi);
        dialog.setSilenceReason("Midi: The device failed.\nno sound output");
        QVERIFY(showAndActivate(dialog));
        QString told;
        // Armed before the press so it handles the message box Test opens: it records the text and
        // returns true to pass.
        const NextDialog message([&told](QDialog& box) {
            told = qobject_cast<QMessageBox*>(&box)->text();
            return true;
        });
        press(dialog, "testButton");
        // Fails if no dialog opened.
        QVERIFY(message.passed());
        QCOMPARE(told, QString("Midi: The device failed.\nno sound output"));
    }
};

QTEST_MAIN(SoundSetDialogTest)
#include "sound_page_qtest.moc"
