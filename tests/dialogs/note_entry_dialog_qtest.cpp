/*
 * Exercises the note entry dialog through its two tabs: ticking notes on the Notes page and
 * placing dots on the fret diagram. SheetUnderTest builds the dialog with its own note grid, name
 * table and user chord list. Its add callback files each chord as "Mine", so the dialog's lookup
 * names that chord from then on. The tests check the window caption, which names the recognised
 * chord, and when Add and Clear are enabled. They also cover chord symbols, the six-note and
 * one-box-per-black-key limits, remembered selections, German note names, fret number limits, and
 * the NoteEntryResult returned on OK.
 */
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>
#include <memory>
#include <vector>

#include "dialogs/diagram_page.h"
#include "dialogs/note_diagram_input.h"
#include "dialogs/note_entry_dialog.h"
#include "dialogs/notes_page.h"
#include "music/chord_names.h"
#include "support/keyboard.h"
#include "support/window_helpers.h"

using namespace melvore;
using melvore::test::messageShownBy;
using melvore::test::showAndActivate;

namespace {

// Records the arguments of each call the dialog makes to the add callback.
struct AddedChord {
    NoteMask mask;
    FlatFlags flatFlags;
};

// Returns entry 3 of kNamedTunings; the open tuning test pairs it with a D A D F# A D tuning line.
const Tuning& openD() {
    return kNamedTunings[3].tuning;
}

// A sheet on a user directory of its own; Add files the notes there under "Mine".
class SheetUnderTest {
public:
    // The lookup and add lambdas capture this, so they read and extend the same m_userChords. Add
    // packs the flat flags above bit 16 of the stored value, next to the mask.
    explicit SheetUnderTest(const NoteEntrySetup& setup, const Tuning& tuning = kStandardTuning,
                            bool german = false)
        : m_grid(tuning.notes) {
        m_names.setNoteNameLanguage(german);
        auto lookup = [this](NoteMask mask, std::string& name) {
            return chordNameOf(mask, m_userChords, name);
        };
        auto add = [this](NoteMask mask, FlatFlags flatFlags) {
            added.push_back({mask, flatFlags});
            m_userChords.push_back({"Mine", static_cast<std::uint32_t>(mask | flatFlags << 16)});
        };
        sheet = std::make_unique<NoteEntryDialog>(setup, m_grid, m_names, lookup, add);
    }

    // The accessors dereference the dialog's page pointers without checks, so both pages must
    // exist.
    NotesPage& notes() const { return *sheet->notesPage(); }
    DiagramPage& diagramPage() const { return *sheet->diagramPage(); }
    NoteDiagramInput& diagram() const { return *diagramPage().diagram(); }
    QCheckBox* box(const char* label) const { return notes().findChild<QCheckBox*>(label); }
    QPushButton* button(QWidget& page, const QString& text) const {
        for (auto* found : page.findChildren<QPushButton*>()) {
            if (found->text() == text) {
                return found;
            }
        }
        return nullptr;
    }
    QString noteLabel(int string) const { return diagramPage().noteLabel(string)->text(); }

    // Presses the mouse on the middle of a cell's mark.
    void click(DiagramCell cell) const {
        // Clicks the centre of the cell's mark box, so the click lands on the dot's area whatever
        // the diagram's scale.
        const DiagramRect mark = diagram().shape().markBox(cell);
        QTest::mouseClick(&diagram(), Qt::LeftButton, {},
                          QPoint((mark.left + mark.right) / 2, (mark.top + mark.bottom) / 2));
    }

    // Public so tests can drive the dialog and read each filed chord directly.
    std::unique_ptr<NoteEntryDialog> sheet;
    std::vector<AddedChord> added;

private:
    FretNoteGrid m_grid;
    NoteNameTable m_names;
    std::vector<UserChord> m_userChords;
};

// Ticks a box from the keyboard.
void tick(QCheckBox* box) {
    // Space on a focused check box toggles it, as a keyboard user would.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
}

}  // namespace

class MelvoreSheetTest : public QObject {
    Q_OBJECT

private slots:
    // With no notes ticked, Add and Clear are both disabled. C, E and G form a known chord, so the
    // caption names it and Add stays off. The unnamed set C, Db and D enables Add and is filed as
    // mask 8|16|32; that is C 8, Db 16, D 32, with the flat flag coming from the ticked Db box.
    void theCaptionNamesTheTickedChordAndAddFilesTheOthers() {
        SheetUnderTest t({});
        QVERIFY(showAndActivate(*t.sheet));
        QCOMPARE(t.sheet->windowTitle(), QString("Melvore"));
        QPushButton* add = t.button(t.notes(), "&Add");
        QPushButton* clear = t.button(t.notes(), "Clear");
        QVERIFY(!add->isEnabled() && !clear->isEnabled());

        for (const char* note : {"C", "E", "G"}) {
            tick(t.box(note));
        }
        QCOMPARE(t.sheet->windowTitle(), QString("Melvore - C major"));
        QVERIFY(!add->isEnabled());
        QVERIFY(clear->isEnabled());

        QTest::mouseClick(clear, Qt::LeftButton);
        QCOMPARE(t.sheet->windowTitle(), QString("Melvore"));
        QCOMPARE(t.notes().noteMask(), 0);
        for (const char* note : {"C", "Db", "D"}) {
            tick(t.box(note));
        }
        QCOMPARE(t.sheet->windowTitle(), QString("Melvore"));
        QVERIFY(add->isEnabled());
        add->setFocus();
        QTest::keyClick(add, Qt::Key_Space);
        QCOMPARE(t.added.size(), 1u);
        QCOMPARE(t.added[0].mask, NoteMask(8 | 16 | 32));
        QCOMPARE(t.added[0].flatFlags, kFlatDb);
        // The chord just filed is known from now on.
        QCOMPARE(t.sheet->windowTitle(), QString("Melvore - Mine"));
        QVERIFY(!add->isEnabled());
    }

    // A known symbol ticks its notes and bass, spelled as typed, and goes with them on OK
    // while they stay ticked.
    void aChordSymbolTicksItsNotes() {
        SheetUnderTest t({});
        QVERIFY(showAndActivate(*t.sheet));
        // A is ticked before the symbol is typed, so the check below shows that the symbol
        // replaces earlier ticks instead of adding to them.
        QLineEdit* symbol = t.notes().symbolBox();
        QCOMPARE(symbol->accessibleName(), QString("Chord symbol"));
        tick(t.box("A"));
        symbol->setFocus();
        QTest::keyClicks(symbol, "Ebm/Db");
        for (const char* note : {"Eb", "Gb", "Bb", "Db"}) {
            QVERIFY2(t.box(note)->isChecked(), note);
        }
        for (const char* note : {"A", "D#", "F#", "A#", "C#"}) {
            QVERIFY2(!t.box(note)->isChecked(), note);
        }
        QCOMPARE(t.sheet->windowTitle(), QString("Melvore - Eb minor seventh:F#/Gb maj sixth"));
        QCOMPARE(t.sheet->result().symbol, std::string("Ebm/Db"));
        // Ticked otherwise, the notes are no longer the symbol's.
        tick(t.box("A"));
        QCOMPARE(t.sheet->result().symbol, std::string());
        tick(t.box("A"));
        // Return in the symbol box accepts the dialog, which hides it.
        QTest::keyClick(symbol, Qt::Key_Return);
        QVERIFY(!t.sheet->isVisible());
        QCOMPARE(t.sheet->result().symbol, std::string("Ebm/Db"));
        QCOMPARE(t.sheet->result().flatFlags, FlatFlags(kFlatBb | kFlatDb | kFlatEb | kFlatGb));
    }

    void anUnknownChordSymbolIsNamedOnOk() {
        SheetUnderTest t({});
        QVERIFY(showAndActivate(*t.sheet));
        QLineEdit* symbol = t.notes().symbolBox();
        symbol->setFocus();
        QTest::keyClicks(symbol, "Cmaj8");
        // Return with an unknown symbol shows the nearest known symbols and keeps the dialog open.
        const QString told = messageShownBy([symbol] { QTest::keyClick(symbol, Qt::Key_Return); });
        QCOMPARE(told, QString("\"Cmaj8\" is not a chord symbol Melvore knows. Nearest: Cmaj, "
                               "Cmaj7, Cmaj9"));
        QVERIFY(t.sheet->isVisible());
        symbol->selectAll();
        QTest::keyClicks(symbol, "Cmaj7");
        QTest::keyClick(symbol, Qt::Key_Return);
        QVERIFY(!t.sheet->isVisible());
        // Cmaj7 is C 8, E 128, G 1024 and B 4.
        QCOMPARE(t.sheet->result().mask, NoteMask(8 | 128 | 1024 | 4));
        QCOMPARE(t.sheet->result().symbol, std::string("Cmaj7"));
    }

    // Ticking A# disables Bb, since one black key has only one box at a time. After six notes are
    // ticked, the seventh box is disabled and a click does not tick it.
    void takesSixNotesAndOneBoxOfABlackKey() {
        SheetUnderTest t({});
        QVERIFY(showAndActivate(*t.sheet));
        QTest::mouseClick(t.box("A#"), Qt::LeftButton);
        QVERIFY(!t.box("Bb")->isEnabled());
        QTest::mouseClick(t.box("A#"), Qt::LeftButton);
        QVERIFY(t.box("Bb")->isEnabled());

        for (const char* note : {"A", "C#", "D", "E", "F", "Gb"}) {
            QTest::mouseClick(t.box(note), Qt::LeftButton);
        }
        QCheckBox* seventh = t.box("G");
        QVERIFY(!seventh->isEnabled());
        QTest::mouseClick(seventh, Qt::LeftButton);
        QVERIFY(!seventh->isChecked());
        // The mask is A 1, C# 16, D 32, E 128, F 256 and Gb 512.
        QCOMPARE(t.notes().noteMask(), NoteMask(1 | 16 | 32 | 128 | 256 | 512));

        QTest::mouseClick(t.box("A"), Qt::LeftButton);
        QVERIFY(seventh->isEnabled());
        // Unticking A frees G, but Db and F# stay disabled because C# and Gb already hold those
        // keys.
        QVERIFY(!t.box("Db")->isEnabled());
        QVERIFY(!t.box("F#")->isEnabled());
    }

    void aRememberedSelectionReturnsWithItsSpellingAndLanguage() {
        NoteEntryMemory memory;
        // 290 is 256|32|2, that is F, D and the A#/Bb key, and kFlatBb spells that key as Bb. The
        // German table labels Bb "B", B "H" and G# "Gis".
        memory.notesMask = 290;
        memory.notesFlatFlags = kFlatBb;
        NoteNameTable german;
        german.setNoteNameLanguage(true);
        SheetUnderTest t(makeNoteEntrySetup(memory, {}, kStandardTuning, german));
        QVERIFY(showAndActivate(*t.sheet));
        QVERIFY(t.box("Bb")->isChecked());
        QVERIFY(!t.box("A#")->isChecked());
        QVERIFY(!t.box("A#")->isEnabled());
        QCOMPARE(t.box("Bb")->text(), QString("B"));
        QCOMPARE(t.box("B")->text(), QString("H"));
        QCOMPARE(t.box("G#")->text(), QString("Gis"));
        QVERIFY(t.sheet->windowTitle().startsWith("Melvore - "));

        t.sheet->accept();
        const NoteEntryResult result = t.sheet->result();
        QCOMPARE(result.page, kNotesPage);
        QCOMPARE(result.mask, NoteMask(290));
        QCOMPARE(result.flatFlags, kFlatBb);
    }

    // Cells are {string, row}. String 0 is the 6th string and string 5 is the 1st; row 1 is open
    // and row n is fret n - 1. For example, {1, 4} is the 5th string at fret 3, giving C.
    void theDiagramTakesClicksAndKeysAndNamesTheNotes() {
        NoteEntrySetup setup;
        setup.startPage = kDiagramPage;
        SheetUnderTest t(setup);
        QVERIFY(showAndActivate(*t.sheet));
        QCOMPARE(t.sheet->tabs()->currentIndex(), kDiagramPage);
        // C major by mouse: x 3 2 0 1 0.
        t.click({1, 4});
        t.click({2, 3});
        t.click({3, 1});
        t.click({4, 2});
        t.click({5, 1});
        QCOMPARE(t.sheet->windowTitle(), QString("Melvore - C major"));
        QCOMPARE(t.noteLabel(0), QString("  "));
        QCOMPARE(t.noteLabel(1), QString("C"));
        QCOMPARE(t.noteLabel(3), QString("G"));

        // By keyboard: the cursor starts where the last click was, on the 1st string.
        t.diagram().setFocus();
        // The cursor starts on the last click, {5, 1}. Down moves it to row 2, fret 1 on the 1st
        // string, which is F; Space moves that string's dot there.
        QTest::keyClick(&t.diagram(), Qt::Key_Down);
        QTest::keyClick(&t.diagram(), Qt::Key_Space);
        QCOMPARE(t.diagram().entry().dotRow(5), 2);  // the open row's mark moved, not added
        QCOMPARE(t.noteLabel(5), QString("F"));
        QCOMPARE(t.sheet->windowTitle(), QString("Melvore"));
        QVERIFY(t.diagram().accessibleDescription().contains("1st string fret 1 F"));

        // Picks the Eraser marker by keyboard, so the next Space removes the dot under the cursor.
        for (auto* marker : t.diagramPage().findChildren<QRadioButton*>()) {
            if (marker->text() == "Eraser") {
                marker->setFocus();
                QTest::keyClick(marker, Qt::Key_Space);
            }
        }
        t.diagram().setFocus();
        QTest::keyClick(&t.diagram(), Qt::Key_Space);
        QCOMPARE(t.noteLabel(5), QString("  "));
        // 1160 is 1024|128|8, that is G, E and C, so the caption names C major again.
        QCOMPARE(t.diagramPage().noteMask(), NoteMask(1160));
        QCOMPARE(t.sheet->windowTitle(), QString("Melvore - C major"));
        // From {5, 2}, Left stops at string 0 after five presses and Down stops at row 5, so the
        // cursor ends clamped at {0, 5}.
        for (int step = 0; step < 8; ++step) {
            QTest::keyClick(&t.diagram(), Qt::Key_Left);
            QTest::keyClick(&t.diagram(), Qt::Key_Down);
        }
        QCOMPARE(t.diagram().cursor(), (DiagramCell{0, 5}));

        const NoteEntryResult result = t.sheet->result();
        QCOMPARE(result.page, kDiagramPage);
        QCOMPARE(result.mask, NoteMask(1160));
        QCOMPARE(result.flatFlags, FlatFlags(0));
        QCOMPARE(result.diagramMarks.strings[5], std::uint8_t(0x02));
    }

    // Add on one page names those notes on the other page too, once it comes to the front.
    void aPageComingToTheFrontNamesWhatTheOtherFiled_data() {
        QTest::addColumn<int>("addOn");
        QTest::newRow("Add on Notes") << kNotesPage;
        QTest::newRow("Add on Diagram") << kDiagramPage;
    }

    // The same unnamed notes, C, D and F#, are entered on both pages, so Add is enabled on either
    // page.
    void aPageComingToTheFrontNamesWhatTheOtherFiled() {
        QFETCH(int, addOn);
        SheetUnderTest t({});
        QVERIFY(showAndActivate(*t.sheet));
        for (const char* note : {"C", "D", "F#"}) {
            tick(t.box(note));
        }
        t.sheet->tabs()->setCurrentIndex(kDiagramPage);
        t.click({1, 4});  // C on the 5th string
        t.click({2, 1});  // D, the open 4th string
        t.click({5, 3});  // F# on the 1st string
        QCOMPARE(t.diagramPage().noteMask(), t.notes().noteMask());
        QCOMPARE(t.sheet->windowTitle(), QString("Melvore"));

        QWidget* filing = t.sheet->tabs()->widget(addOn);
        // 1 - addOn picks the other tab only when the two page indices are 0 and 1.
        QWidget* other = t.sheet->tabs()->widget(1 - addOn);
        t.sheet->tabs()->setCurrentIndex(addOn);
        QPushButton* add = t.button(*filing, "&Add");
        QVERIFY(add->isEnabled());
        add->click();
        QCOMPARE(t.added.size(), 1u);
        QCOMPARE(t.sheet->windowTitle(), QString("Melvore - Mine"));

        // The page brought to the front has to name the chord the other page filed and disable its
        // own Add.
        t.sheet->tabs()->setCurrentIndex(1 - addOn);
        QCOMPARE(t.sheet->windowTitle(), QString("Melvore - Mine"));
        QVERIFY(!t.button(*other, "&Add")->isEnabled());
    }

    // A typed number the range refuses is not replaced by the last good one: OK, or leaving
    // the page, says what the range is and keeps the page.
    void aFretNumberOutOfRangeIsRefused_data() {
        QTest::addColumn<bool>("leaving");
        QTest::newRow("OK") << false;
        QTest::newRow("leaving the page") << true;
    }

    // The fret number starts at 5, and the typed 0 lies below the 1 to 20 range.
    void aFretNumberOutOfRangeIsRefused() {
        QFETCH(bool, leaving);
        NoteEntrySetup setup;
        setup.startPage = kDiagramPage;
        setup.fretNumber = 5;
        SheetUnderTest t(setup);
        QVERIFY(showAndActivate(*t.sheet));
        auto* fret = t.diagramPage().findChild<QSpinBox*>();
        fret->setFocus();
        fret->selectAll();
        QTest::keyClicks(fret, "0");
        const QString told = messageShownBy([&t, leaving] {
            if (leaving) {
                t.sheet->tabs()->setCurrentIndex(kNotesPage);
            } else {
                // The first button of the button box is taken to be OK.
                QTest::mouseClick(t.sheet->findChild<QDialogButtonBox*>()->buttons().first(),
                                  Qt::LeftButton);
            }
        });
        QCOMPARE(told, QString("Please enter an integer between 1 and 20."));
        QVERIFY(t.sheet->isVisible());
        QCOMPARE(t.sheet->tabs()->currentIndex(), kDiagramPage);
        // The refused text stays as typed instead of being replaced by the last good value.
        QCOMPARE(fret->text(), QString("0"));

        fret->selectAll();
        QTest::keyClicks(fret, "7");
        QTest::keyClick(fret, Qt::Key_Return);
        QVERIFY(!t.sheet->isVisible());
        QCOMPARE(t.sheet->result().fretNumber, 7);
    }

    // {0, 2} is fret 1 on the 6th string, F. Down at 1 stays at 1 and Up at 20 stays at 20, so the
    // spin box clamps at both ends.
    void theFretNumberStaysWithinOneToTwenty() {
        NoteEntrySetup setup;
        setup.startPage = kDiagramPage;
        SheetUnderTest t(setup);
        QVERIFY(showAndActivate(*t.sheet));
        auto* fret = t.diagramPage().findChild<QSpinBox*>();
        t.click({0, 2});
        QCOMPARE(t.noteLabel(0), QString("F"));
        fret->setFocus();
        QTest::keyClick(fret, Qt::Key_Down);
        QCOMPARE(fret->value(), 1);
        fret->setValue(20);
        QTest::keyClick(fret, Qt::Key_Up);
        QCOMPARE(t.diagram().entry().fretNumber(), 20);
        QCOMPARE(t.noteLabel(0), QString("C"));  // fret 20 sounds as fret 8
        QCOMPARE(t.sheet->result().fretNumber, 20);
    }

    // German names are on. {0, 1} is the open 6th string, D; {3, 1} is the open 3rd string, F#,
    // shown as "Fis"; {1, 3} is the 5th string A at fret 2, B, shown as "H".
    void anOpenTuningNamesTheNotesUnderTheDots() {
        NoteEntrySetup setup;
        setup.startPage = kDiagramPage;
        setup.tuningLine = "D\tA\tD\tF#\tA\tD";
        setup.tuningName = "Open D";
        SheetUnderTest t(setup, openD(), true);
        QVERIFY(showAndActivate(*t.sheet));
        t.click({0, 1});
        t.click({3, 1});
        t.click({1, 3});
        QCOMPARE(t.noteLabel(0), QString("D"));
        QCOMPARE(t.noteLabel(3), QString("Fis"));
        QCOMPARE(t.noteLabel(1), QString("H"));
        QCOMPARE(t.diagramPage().findChild<QLabel*>("tuningName")->text(), QString("Open D"));
    }
};

QTEST_MAIN(MelvoreSheetTest)
#include "note_entry_dialog_qtest.moc"
