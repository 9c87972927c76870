/*
 * Works the Tuning page by keyboard and mouse through the Page helper. Page builds a TuningPage on
 * a tuning, a NoteNameTable and a sound-on-adjust flag, with fixed sound settings and a
 * RecordingMidiOut as the device. Page finds the six StringTuner boxes by the names tuner1 to
 * tuner6, with string 1 the highest; Tuning arrays run from index 0 for string 1 to 5 for string
 * 6, and withString builds a standard tuning with one index changed. Tests step the tuners, press
 * the open-tuning, regular, sound and check buttons, pick from the named-tunings list and set the
 * capo. They then read back the tuning, the shown names, the open-tuning label and button,
 * modified() and the notes the recorder got.
 */
#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QtTest>

#include "dialogs/string_tuner.h"
#include "dialogs/tuning_page.h"
#include "sound/recording_midi_out.h"
#include "support/window_helpers.h"

using namespace melvore;
using melvore::test::showAndActivate;

namespace {

using Pitches = std::array<std::uint8_t, kStringCount>;

// The Tuning page on a tuning, playing into a recorder, with the sound settings of a test.
class Page {
public:
    // Members are built in declaration order, m_names, then midi, then dialog, whatever order the
    // initializer list gives; dialog is built from m_names and midi, so both must stay declared
    // above it. The velocity 100 and duration 1500 here are what played notes carry later.
    explicit Page(const Tuning& tuning = kStandardTuning, bool soundOnAdjust = false,
                  const NoteNameTable& names = NoteNameTable())
        : m_names(names),
          dialog(tuning, 0, m_names, soundOnAdjust, SoundSettings{3025, 100, 1500, 30}, midi) {}

    [[nodiscard]] bool show() { return showAndActivate(dialog); }

    // The box of string 1..6.
    StringTuner* tuner(int string) {
        return dialog.findChild<StringTuner*>(QString("tuner%1").arg(string));
    }
    QPushButton* button(const QString& name) { return dialog.findChild<QPushButton*>(name); }

    // Steps string 1..6 with the Up or Down key.
    void step(int string, Qt::Key key, int times = 1) {
        // Focus comes first so the key clicks pass through the box's own key handling.
        StringTuner* box = tuner(string);
        box->setFocus();
        for (int i = 0; i < times; ++i) {
            QTest::keyClick(box, key);
        }
    }

    // Presses a button or the check box by keyboard.
    void press(const QString& name) {
        auto* pressed = dialog.findChild<QAbstractButton*>(name);
        pressed->setFocus();
        QTest::keyClick(pressed, Qt::Key_Space);
    }

    // The names from the 6th string to the 1st, as the page shows them.
    QStringList names() {
        QStringList shown;
        // Walks from 6 down to 1 so the list reads low string to high, E A D G B E for the
        // standard tuning.
        for (int string = 6; string >= 1; --string) {
            shown << tuner(string)->name();
        }
        return shown;
    }

    QString openTuningName() { return dialog.findChild<QLabel*>("openTuningName")->text(); }
    QString openTuningButton() { return button("openTuningButton")->text(); }
    bool regularEnabled() { return button("regularButton")->isEnabled(); }

    std::vector<int> playedNotes() const {
        std::vector<int> notes;
        for (const TimedNote& note : midi.playedNotes()) {
            notes.push_back(note.note);
        }
        return notes;
    }

private:
    // A copy of the table passed in, held here because the dialog is built from it.
    NoteNameTable m_names;

public:
    RecordingMidiOut midi;
    TuningPage dialog;
};

Tuning withString(int string, std::uint8_t pitch, NoteBit note) {
    Tuning tuning = kStandardTuning;
    // Pitch and note bit change together; the index is 0 for string 1 up to 5 for string 6.
    tuning.pitches[string] = pitch;
    tuning.notes[string] = note;
    return tuning;
}

}  // namespace

// The Tuning page worked by keyboard, sounding into a recorder.
class TuningDialogTest : public QObject {
    Q_OBJECT

private slots:
    void opensOnTheStandardTuning() {
        Page page;
        QVERIFY(page.show());
        QCOMPARE(page.names(), (QStringList{"E", "A", "D", "G", "B", "E"}));
        QVERIFY(!page.regularEnabled());
        QCOMPARE(page.openTuningName(), QString());
        QCOMPARE(page.openTuningButton(), QString("Set &Open A"));
        QVERIFY(!page.dialog.modified());

        NoteNameTable german;
        // With German note names the B string reads H; the tuning is the same and only the name
        // differs.
        german.setNoteNameLanguage(true);
        Page germanPage(kStandardTuning, false, german);
        QCOMPARE(germanPage.names(), (QStringList{"E", "A", "D", "G", "H", "E"}));
    }

    void theArrowsWrapAtTheEndsOfEachRange() {
        Page lowest(withString(5, 35, 4));  // 6th string at B 35
        QVERIFY(lowest.show());
        // 35 is the bottom of the 6th string's range: Down wraps to 46, A#, and Up from 46 wraps
        // back to 35, a span of 12 semitones.
        lowest.step(6, Qt::Key_Down);
        QCOMPARE(lowest.dialog.tuning(), withString(5, 46, 2));
        QCOMPARE(lowest.tuner(6)->name(), QString("A#"));
        lowest.step(6, Qt::Key_Up);
        QCOMPARE(lowest.dialog.tuning(), withString(5, 35, 4));
        // Stepping away and back still leaves the page modified.
        QVERIFY(lowest.dialog.modified());

        Page highest(withString(0, 70, 2));  // 1st string at A# 70
        QVERIFY(highest.show());
        // 70 is the top for the 1st string, so Up wraps to 59, B.
        highest.step(1, Qt::Key_Up);
        QCOMPARE(highest.dialog.tuning(), withString(0, 59, 4));
        QCOMPARE(highest.tuner(1)->name(), QString("B"));
        highest.step(1, Qt::Key_PageUp);  // one semitone, like an arrow
        QCOMPARE(highest.dialog.tuning(), withString(0, 60, 8));

        // The mouse on an arrow steps the same way.
        StringTuner* second = highest.tuner(2);
        // The up arrow's rectangle is taken from the style, so the click lands on it however the
        // platform draws the box.
        QStyleOptionSpinBox option;
        option.initFrom(second);
        option.subControls = QStyle::SC_SpinBoxUp;
        const QRect up = second->style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                         QStyle::SC_SpinBoxUp, second);
        QTest::mouseClick(second, Qt::LeftButton, {}, up.center());
        QCOMPARE(second->name(), QString("C"));
        // Tuner 2 is string 2, index 1: B 59 up one gives C 60.
        QCOMPARE(highest.dialog.tuning().pitches[1], 60);
    }

    void arrowsRecogniseOpenTuningsAndNothingElse() {
        Page page;
        QVERIFY(page.show());
        page.step(6, Qt::Key_Down, 2);  // drop D
        QCOMPARE(page.names(), (QStringList{"D", "A", "D", "G", "B", "E"}));
        // Drop D is not an open tuning, so no name shows, but Set Regular is enabled because the
        // tuning is no longer standard.
        QCOMPARE(page.openTuningName(), QString());
        QVERIFY(page.regularEnabled());
        QCOMPARE(page.openTuningButton(), QString("Set &Open A"));

        page.step(5, Qt::Key_Down, 2);
        page.step(1, Qt::Key_Down, 2);
        // Two steps down on strings 5, 6 and 1 give exactly the Open G pitches, which the page
        // recognises from the arrows alone.
        QCOMPARE(page.dialog.tuning().pitches, (Pitches{62, 59, 55, 50, 43, 38}));
        QCOMPARE(page.openTuningName(), QString("Open G"));
        QCOMPARE(page.openTuningButton(), QString("Set &Open A"));

        page.step(1, Qt::Key_Up);  // no longer open G
        QCOMPARE(page.openTuningName(), QString());
        // Recognising a tuning from the arrows does not move the button's cycle, which still
        // offers Open A.
        QCOMPARE(page.openTuningButton(), QString("Set &Open A"));
    }

    void theOpenTuningButtonCyclesAndSetRegularReturns() {
        struct Step {
            const char* name;
            Pitches pitches;  // 1st string first
            QStringList names;
            const char* nextButton;
        };
        // Each press sets the tuning the label offered and relabels the button with the next one:
        // A, C, D, E, G, then A again.
        const Step steps[] = {
            {"Open A", {64, 61, 57, 52, 45, 40}, {"E", "A", "E", "A", "C#", "E"}, "Set &Open C"},
            {"Open C", {64, 60, 55, 48, 43, 36}, {"C", "G", "C", "G", "C", "E"}, "Set &Open D"},
            {"Open D", {62, 57, 54, 50, 45, 38}, {"D", "A", "D", "F#", "A", "D"}, "Set &Open E"},
            {"Open E", {64, 59, 56, 52, 47, 40}, {"E", "B", "E", "G#", "B", "E"}, "Set &Open G"},
            {"Open G", {62, 59, 55, 50, 43, 38}, {"D", "G", "D", "G", "B", "D"}, "Set &Open A"},
            {"Open A", {64, 61, 57, 52, 45, 40}, {"E", "A", "E", "A", "C#", "E"}, "Set &Open C"},
        };
        Page page;
        QVERIFY(page.show());
        for (const Step& step : steps) {
            page.press("openTuningButton");
            QCOMPARE(page.openTuningName(), QString(step.name));
            QCOMPARE(page.dialog.tuning().pitches, step.pitches);
            QCOMPARE(page.names(), step.names);
            QCOMPARE(page.openTuningButton(), QString(step.nextButton));
            QVERIFY(page.regularEnabled());
        }
        QVERIFY(page.dialog.modified());

        page.press("regularButton");
        QCOMPARE(page.dialog.tuning(), kStandardTuning);
        QCOMPARE(page.names(), (QStringList{"E", "A", "D", "G", "B", "E"}));
        QCOMPARE(page.openTuningName(), QString());
        QCOMPARE(page.openTuningButton(), QString("Set &Open A"));
        QVERIFY(!page.regularEnabled());
        // None of these buttons sounds a note.
        QVERIFY(page.midi.calls.empty());
    }

    void stringButtonsAlwaysSoundAndArrowsOnlyWhenEnabled() {
        Page page;
        QVERIFY(page.show());
        // Sound on adjust is off, so this step makes no MIDI call.
        page.step(6, Qt::Key_Up);
        QVERIFY(page.midi.calls.empty());
        page.press("sound6");
        page.press("sound1");
        // Each string button plays its current pitch, string 6 now 41 after the step, at velocity
        // 100 and duration 1500 from the page's settings, with no delay.
        QCOMPARE(page.midi.playedNotes(),
                 (std::vector<TimedNote>{{41, 100, 0, 1500}, {64, 100, 0, 1500}}));

        page.midi.calls.clear();
        page.press("soundOnAdjust");
        QVERIFY(page.dialog.soundOnAdjust());
        page.step(3, Qt::Key_Down);
        page.step(2, Qt::Key_Up);
        // String 3 goes from G 55 down to 54, and string 2 from B 59 up to 60.
        QCOMPARE(page.playedNotes(), (std::vector<int>{54, 60}));  // each step sounds once
    }

    void theSoundFlagAloneMarksThePageModified() {
        Page page(kStandardTuning, true);
        QVERIFY(page.show());
        QVERIFY(page.dialog.soundOnAdjust());
        page.press("soundOnAdjust");
        QVERIFY(!page.dialog.soundOnAdjust());
        // modified() turns true with only the flag changed, and the tuning stays untouched.
        QVERIFY(page.dialog.modified());
        QCOMPARE(page.dialog.tuning(), kStandardTuning);
    }

    void theListSetsANamedTuningAndFollowsTheButtons() {
        Page page;
        QVERIFY(page.show());
        auto* list = page.dialog.findChild<QListWidget*>("namedTunings");
        QCOMPARE(list->accessibleName(), QString("Named tunings"));
        QCOMPARE(list->count(), kNamedTuningCount);
        QCOMPARE(list->currentRow(), 0);  // Standard

        // Alt+T reaches the list; each arrow sets the tuning it lands on.
        QTest::keyClick(&page.dialog, Qt::Key_T, Qt::AltModifier);
        QVERIFY(list->hasFocus());
        // End moves to the last row, Open G, and sets that tuning at once; Up then sets the row
        // above, matching kNamedTunings in order.
        QTest::keyClick(list, Qt::Key_End);
        QCOMPARE(page.openTuningName(), QString("Open G"));
        QCOMPARE(page.dialog.tuning(), kNamedTunings[5].tuning);
        QVERIFY(page.dialog.modified());
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(page.dialog.tuning(), kNamedTunings[4].tuning);

        // A tuning the arrows make is none of them; a button's is.
        page.step(6, Qt::Key_Down);
        // Any arrow step leaves the list with no current row.
        QCOMPARE(list->currentRow(), -1);
        page.press("regularButton");
        // Set Regular gives the standard tuning, which the list finds again at row 0.
        QCOMPARE(list->currentRow(), 0);
        // Neither the list nor these buttons sounds anything.
        QVERIFY(page.midi.calls.empty());
    }

    void theCapoBoxTakesFretsZeroToTwelve() {
        Page page;
        QVERIFY(page.show());
        auto* capo = page.dialog.findChild<QSpinBox*>("capo");
        QCOMPARE(capo->accessibleName(), QString("Capo"));
        QCOMPARE(std::make_pair(capo->minimum(), capo->maximum()), std::make_pair(0, 12));
        QCOMPARE(page.dialog.capo(), 0);
        // Alt+C reaches the capo box as Alt+T reached the list.
        QTest::keyClick(&page.dialog, Qt::Key_C, Qt::AltModifier);
        QVERIFY(capo->hasFocus());
        QTest::keyClick(capo, Qt::Key_Up);
        QTest::keyClick(capo, Qt::Key_Up);
        QCOMPARE(page.dialog.capo(), 2);
        // The capo counts as a change on its own, and the tuning is kept.
        QVERIFY(page.dialog.modified());
        QCOMPARE(page.dialog.tuning(), kStandardTuning);
    }
};

QTEST_MAIN(TuningDialogTest)
#include "tuning_page_qtest.moc"
