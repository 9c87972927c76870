/*
 * Tests the dialog that adds or modifies a user chord and the User Directory dialog that lists the
 * user's chords, worked by keyboard wherever a user could. Each test gets fresh Settings and a
 * ChordDocument through init, seeded by addEntries, and cleanup destroys them in reverse order.
 * When the directory dialog opens an entry dialog or a message, NextDialog or messageShownBy is
 * set up beforehand to handle that next modal window, and fillEntry types into entry dialogs.
 * Results are checked on both sides: the list lines, the selection and the Notes box in the
 * dialog, and the entries and changed flag in the document.
 */
#include <QAccessible>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "dialogs/add_user_chord_dialog.h"
#include "dialogs/user_directory_dialog.h"
#include "document/chord_document.h"
#include "document/recording_ui.h"
#include "resources/strings.h"
#include "settings/settings.h"
#include "support/keyboard.h"
#include "support/window_helpers.h"

using namespace melvore;
using melvore::test::messageShownBy;
using melvore::test::NextDialog;
using melvore::test::pressByKeyboard;
using melvore::test::showAndActivate;

namespace {

// The same value as the 552 entries below, which the Notes box shows as CDF#.
constexpr NoteMask kCDFSharp = 552;

QCheckBox* noteBox(QWidget& dialog, const char* name) {
    // Note boxes are named "note" plus the English spelling, so "Gb" finds noteGb.
    return dialog.findChild<QCheckBox*>(QString("note") + name);
}

// Names come in kSpelledNotes order, so expected lists must be written in that order.
QStringList enabledBoxes(QWidget& dialog) {
    QStringList names;
    for (const SpelledNote& note : kSpelledNotes) {
        if (noteBox(dialog, note.english)->isEnabled()) {
            names << note.english;
        }
    }
    return names;
}

// In the entry dialog: types the name and ticks the notes, all by keyboard.
bool fillEntry(QDialog& dialog, const QString& name, const QStringList& notes) {
    auto* nameBox = dialog.findChild<QLineEdit*>("chordName");
    // Waits until keyboard focus is inside this dialog, since one opened from another may not have
    // it at once; qWaitFor gives up after its timeout.
    const bool hasKeyboard = QTest::qWaitFor([&dialog] {
        return QApplication::focusWidget() != nullptr &&
               QApplication::focusWidget()->window() == &dialog;
    });
    // Each step reports failure instead of asserting, so NextDialog handlers can return false.
    if (nameBox == nullptr || !hasKeyboard || !test::tabTo(nameBox)) {
        return false;
    }
    // Selecting first makes the typing replace any name the dialog opened with.
    nameBox->selectAll();
    QTest::keyClicks(nameBox, name);
    for (const QString& note : notes) {
        // Each note is a toggle, so naming a box that is already ticked unticks it.
        if (!pressByKeyboard(noteBox(dialog, note.toLatin1().constData()))) {
            return false;
        }
    }
    return true;
}

QPushButton* okButton(QDialog& dialog) {
    // Takes the first button in the button box as OK.
    return qobject_cast<QPushButton*>(dialog.findChild<QDialogButtonBox*>()->buttons().first());
}

QStringList lines(QListWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) {
        texts << list->item(row)->text();
    }
    return texts;
}

// How the list of the User Directory dialog came to have no selected line.
enum class Unselected { Opened, TabbedBack, ClickedBelow };

QString selectedLine(QListWidget* list) {
    const auto selected = list->selectedItems();
    // Empty when nothing is selected, which tests compare against QString().
    return selected.isEmpty() ? QString() : selected.first()->text();
}

}  // namespace

class UserDirDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // init runs before each test function, so no entries or settings carry over from one test
        // to the next.
        m_settings = std::make_unique<Settings>();
        m_doc = std::make_unique<ChordDocument>(*m_settings, m_ui);
        m_doc->finishStartUp();
    }

    // The document goes before the settings it watches.
    void cleanup() {
        m_doc.reset();
        m_settings.reset();
    }

    // --- The entry dialog ------------------------------------------------------------------

    void entryDialogTakesANameAndNotesFromTheKeyboard() {
        AddUserChordDialog dialog(TickForm::Free, 0, 0);
        QVERIFY(showAndActivate(dialog));
        QCOMPARE(dialog.windowTitle(), QString("Add New Chord to User Directory"));
        QCOMPARE(dialog.findChild<QGroupBox*>()->title(), QString("Notes"));
        QVERIFY(fillEntry(dialog, "Mystery", {"C", "D", "Gb"}));
        QVERIFY(!noteBox(dialog, "F#")->isEnabled());  // a black key is ticked once
        // Unticking Gb frees F#, and ticking F# instead gives the same mask with flat flags 0.
        QVERIFY(pressByKeyboard(noteBox(dialog, "Gb")));
        QVERIFY(pressByKeyboard(noteBox(dialog, "F#")));
        // Return in the name box accepts the dialog.
        QTest::keyClick(dialog.findChild<QLineEdit*>(), Qt::Key_Return);
        QCOMPARE(dialog.result(), QDialog::Accepted);
        QCOMPARE(dialog.entry(), (NewUserChord{"Mystery", kCDFSharp, 0}));
    }

    void entryDialogRefusesWhatTheFileCannotHold_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("notes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("nameHasKeyboard");
        // Rows hold the name, the notes, the expected message, and whether focus returns to the
        // name box afterwards; only the name faults send it there.
        QTest::newRow("no name") << "" << QStringList{"C"} << kTextNoChordName.source << true;
        QTest::newRow("a tilde") << "Mys~tery" << QStringList{"C"} << kTextChordNameWithTilde.source
                                 << true;
        QTest::newRow("no notes") << "Mystery" << QStringList{} << kTextNoNotesSelected.source
                                  << false;
    }

    void entryDialogRefusesWhatTheFileCannotHold() {
        QFETCH(QString, name);
        QFETCH(QStringList, notes);
        QFETCH(QString, message);
        QFETCH(bool, nameHasKeyboard);
        AddUserChordDialog dialog(TickForm::Free, 0, 0);
        QVERIFY(showAndActivate(dialog));
        QVERIFY(fillEntry(dialog, name, notes));
        QPushButton* ok = okButton(dialog);
        QVERIFY(test::tabTo(ok));
        // Space on OK raises the message, and messageShownBy returns its text.
        QCOMPARE(messageShownBy([ok] { QTest::keyClick(ok, Qt::Key_Space); }), message);
        QVERIFY(dialog.isVisible());
        // Where focus lands after the message tells which field was refused.
        QCOMPARE(dialog.focusWidget() == dialog.findChild<QLineEdit*>(), nameHasKeyboard);
    }

    void entryDialogTakesAtMost35Characters() {
        AddUserChordDialog dialog(TickForm::Free, 0, 0);
        QVERIFY(showAndActivate(dialog));
        auto* name = dialog.findChild<QLineEdit*>();
        // 36 characters are typed and 35 kept, so the last key is dropped.
        QTest::keyClicks(name, QString(34, 'x') + "yz");
        QCOMPARE(name->text(), QString(34, 'x') + "y");
    }

    void entryDialogOpensInEachForm_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("flatFlags");
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<bool>("clearShown");
        const QStringList all = [] {
            QStringList names;
            for (const SpelledNote& note : kSpelledNotes) {
                names << note.english;
            }
            return names;
        }();
        // Free enables every spelled note and shows Clear, and Locked enables none. Chord enables
        // only the mask's notes, spelled by the flat flags, so kFlatGb offers Gb where 0 offers
        // F#.
        QTest::newRow("free") << int(TickForm::Free) << 0 << all << true;
        QTest::newRow("locked") << int(TickForm::Locked) << 0 << QStringList{} << false;
        QTest::newRow("chord") << int(TickForm::Chord) << 0 << QStringList{"C", "D", "F#"} << false;
        QTest::newRow("chord with a flat")
            << int(TickForm::Chord) << int(kFlatGb) << QStringList{"C", "D", "Gb"} << false;
    }

    void entryDialogOpensInEachForm() {
        QFETCH(int, form);
        QFETCH(int, flatFlags);
        QFETCH(QStringList, enabled);
        QFETCH(bool, clearShown);
        AddUserChordDialog dialog(static_cast<TickForm>(form), kCDFSharp,
                                  static_cast<FlatFlags>(flatFlags));
        QVERIFY(showAndActivate(dialog));
        QCOMPARE(enabledBoxes(dialog), enabled);
        // C is ticked in every form because the dialog opens on kCDFSharp.
        QCOMPARE(noteBox(dialog, "C")->isChecked(), true);
        QCOMPARE(dialog.findChild<QPushButton*>("clearButton")->isVisible(), clearShown);
        // The Notes title shows only when Clear does.
        QCOMPARE(dialog.findChild<QGroupBox*>()->title().isEmpty(), !clearShown);
        // In every form a name is all OK needs beyond the notes it opened with.
        QVERIFY(fillEntry(dialog, "Mystery", {}));
        QTest::keyClick(dialog.findChild<QLineEdit*>(), Qt::Key_Return);
        QCOMPARE(dialog.result(), QDialog::Accepted);
        // The flat flags the dialog opened with come back unchanged in the entry.
        QCOMPARE(dialog.entry().flatFlags, static_cast<FlatFlags>(flatFlags));
    }

    void entryDialogClearsItsNotes() {
        AddUserChordDialog dialog(TickForm::Free, kCDFSharp, 0);
        // setModify before showing switches the title and fills in the name.
        dialog.setModify("Mystery");
        QVERIFY(showAndActivate(dialog));
        QCOMPARE(dialog.windowTitle(), QString("Modify Chord in User Directory"));
        QCOMPARE(dialog.findChild<QLineEdit*>()->text(), QString("Mystery"));
        QVERIFY(pressByKeyboard(noteBox(dialog, "A#")));
        // A# and Bb share a key, so ticking A# disables Bb.
        QVERIFY(!noteBox(dialog, "Bb")->isEnabled());
        QVERIFY(pressByKeyboard(dialog.findChild<QPushButton*>("clearButton")));
        QCOMPARE(dialog.entry().mask, NoteMask{0});
        // Clear empties the mask and enables all kSpelledNoteCount boxes again.
        QCOMPARE(enabledBoxes(dialog).size(), kSpelledNoteCount);
    }

    // --- The User Directory dialog ---------------------------------------------------------

    void listsTheEntriesSortedAndShowsTheirNotes() {
        addEntries({{"Zeta", 1160}, {"alpha", userChordValue(290, kFlatBb)}, {"Beta", 552}});
        UserDirectoryDialog dialog(*m_doc);
        QVERIFY(showAndActivate(dialog));
        auto* list = listOf(dialog);
        // The list sorts without regard to case: alpha comes before Beta, though 'B' precedes 'a'
        // by character code.
        QCOMPARE(lines(list), (QStringList{"alpha", "Beta", "Zeta"}));
        QCOMPARE(QApplication::focusWidget(), list);
        QTest::keyClick(list, Qt::Key_Home);
        // alpha was stored with kFlatBb, so its notes are spelled with Bb.
        QCOMPARE(notesOf(dialog), QString("BbDF"));
        QTest::keyClick(list, Qt::Key_End);
        QCOMPARE(notesOf(dialog), QString("CEG"));
        // Return on a selected line accepts, and chosenMask is that line's mask, Zeta's 1160.
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(dialog.result(), QDialog::Accepted);
        QCOMPARE(dialog.chosenMask(), NoteMask{1160});
    }

    void addsAnEntryAndSelectsItsLine() {
        addEntries({{"Zeta", 1160}});
        UserDirectoryDialog dialog(*m_doc);
        QVERIFY(showAndActivate(dialog));
        // Handles the entry dialog that Add opens; it must fill, accept and close it, or passed()
        // is false.
        const NextDialog add([](QDialog& entry) {
            if (!fillEntry(entry, "Mystery", {"C", "D", "F#"})) {
                return false;
            }
            QTest::keyClick(entry.findChild<QLineEdit*>(), Qt::Key_Return);
            return entry.result() == QDialog::Accepted;
        });
        QVERIFY(pressByKeyboard(dialog.findChild<QPushButton*>("addButton")));
        QVERIFY(add.passed());
        const auto& entries = m_doc->userDirectory().entries();
        // The document keeps entries in the order they were added, Mystery after Zeta, while the
        // list shows them sorted.
        QCOMPARE(entries.size(), std::size_t{2});
        QCOMPARE(entries[1].name, std::string("Mystery"));
        QCOMPARE(entries[1].value, std::uint32_t{552});
        QVERIFY(m_doc->userDirectory().changed());
        QCOMPARE(lines(listOf(dialog)), (QStringList{"Mystery", "Zeta"}));
        QCOMPARE(selectedLine(listOf(dialog)), QString("Mystery"));
        QCOMPARE(notesOf(dialog), QString("CDF#"));
    }

    void renamingMovesTheLineAndKeepsItSelected() {
        addEntries({{"Beta", 552}, {"Zeta", 1160}});
        UserDirectoryDialog dialog(*m_doc);
        QVERIFY(showAndActivate(dialog));
        // End selects Zeta, the last line.
        QTest::keyClick(listOf(dialog), Qt::Key_End);
        const NextDialog rename([](QDialog& entry) {
            // The Modify dialog must open on the selected entry's name and notes.
            const bool opened = entry.windowTitle() == "Modify Chord in User Directory" &&
                                entry.findChild<QLineEdit*>()->text() == "Zeta" &&
                                noteBox(entry, "E")->isChecked();
            if (!opened || !fillEntry(entry, "Alpha", {})) {
                return false;
            }
            QTest::keyClick(entry.findChild<QLineEdit*>(), Qt::Key_Return);
            return true;
        });
        QVERIFY(pressByKeyboard(dialog.findChild<QPushButton*>("modifyButton")));
        QVERIFY(rename.passed());
        // Renamed to Alpha, the line moves to the top and stays selected, while in the document it
        // keeps index 1.
        QCOMPARE(lines(listOf(dialog)), (QStringList{"Alpha", "Beta"}));
        QCOMPARE(selectedLine(listOf(dialog)), QString("Alpha"));
        QCOMPARE(m_doc->userDirectory().entries()[1].name, std::string("Alpha"));
        QCOMPARE(notesOf(dialog), QString("CEG"));
    }

    void deletesTheSelectedEntryAndCancelKeepsIt() {
        addEntries({{"Beta", 552}, {"Alpha", 1160}});
        UserDirectoryDialog dialog(*m_doc);
        QVERIFY(showAndActivate(dialog));
        // Home selects Alpha, which is second in the document.
        QTest::keyClick(listOf(dialog), Qt::Key_Home);
        QVERIFY(pressByKeyboard(dialog.findChild<QPushButton*>("deleteButton")));
        QCOMPARE(lines(listOf(dialog)), QStringList{"Beta"});
        QCOMPARE(m_doc->userDirectory().entries().size(), std::size_t{1});
        // With the selected line gone, nothing is selected and the Notes box is empty.
        QCOMPARE(notesOf(dialog), QString());
        // Return with no selection shows the no-selection message and leaves the dialog open.
        QCOMPARE(messageShownBy([&dialog] { QTest::keyClick(listOf(dialog), Qt::Key_Return); }),
                 QString(kTextNoSelection.source));
        QVERIFY(dialog.isVisible());
        dialog.reject();
        // After Cancel the document still holds Beta, the entry that was not deleted.
        QCOMPARE(m_doc->userDirectory().entries()[0].name, std::string("Beta"));
    }

    void anEmptiedDirectoryChoosesNoChord() {
        addEntries({{"Beta", 552}});
        UserDirectoryDialog dialog(*m_doc);
        QVERIFY(showAndActivate(dialog));
        QTest::keyClick(listOf(dialog), Qt::Key_Home);
        QVERIFY(pressByKeyboard(dialog.findChild<QPushButton*>("deleteButton")));
        // With no entries left, Modify and Delete are disabled, and OK accepts with mask 0 instead
        // of showing the no-selection message.
        QVERIFY(!dialog.findChild<QPushButton*>("modifyButton")->isEnabled());
        QVERIFY(!dialog.findChild<QPushButton*>("deleteButton")->isEnabled());
        QVERIFY(pressByKeyboard(okButton(dialog)));
        QCOMPARE(dialog.result(), QDialog::Accepted);
        QCOMPARE(dialog.chosenMask(), NoteMask{0});
    }

    // However the list came to have no selected line, no chord is chosen: the Notes box is
    // empty and OK says so.
    void withNoLineSelectedNothingIsChosen_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("opened") << int(Unselected::Opened);
        QTest::newRow("the keyboard left and came back") << int(Unselected::TabbedBack);
        QTest::newRow("a click below the lines") << int(Unselected::ClickedBelow);
    }

    void withNoLineSelectedNothingIsChosen() {
        QFETCH(int, how);
        addEntries({{"Zeta", 1160}, {"Beta", 552}, {"Alpha", 290}});
        UserDirectoryDialog dialog(*m_doc);
        QVERIFY(showAndActivate(dialog));
        auto* list = listOf(dialog);
        QCOMPARE(QApplication::focusWidget(), list);
        // Opened needs nothing more. TabbedBack moves focus out of the list and back with Backtab.
        // ClickedBelow selects a line, then clicks the empty space 10 px under the last line.
        if (how == int(Unselected::TabbedBack)) {
            QTest::keyClick(list, Qt::Key_Tab);
            QVERIFY(QApplication::focusWidget() != list);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget(), list);
        } else if (how == int(Unselected::ClickedBelow)) {
            QTest::keyClick(list, Qt::Key_End);
            QCOMPARE(notesOf(dialog), QString("CEG"));
            const QRect last = list->visualItemRect(list->item(list->count() - 1));
            // The click point must lie inside the viewport, or the click would miss the list.
            QVERIFY(last.bottom() + 10 < list->viewport()->height());
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              QPoint(last.center().x(), last.bottom() + 10));
        }
        QCOMPARE(selectedLine(list), QString());
        // Beyond having no selected line, the list has no current index either.
        QVERIFY(!list->currentIndex().isValid());
        QCOMPARE(notesOf(dialog), QString());
        QCOMPARE(messageShownBy([list] { QTest::keyClick(list, Qt::Key_Return); }),
                 QString(kTextNoSelection.source));
        QVERIFY(dialog.isVisible());
        // chosenMask stays 0 while the dialog remains open after the message.
        QCOMPARE(dialog.chosenMask(), NoteMask{0});
        // The keys start again from the top line.
        QTest::keyClick(list, Qt::Key_Down);
        // Down from no current line selects Beta, the second of Alpha, Beta, Zeta.
        QCOMPARE(selectedLine(list), QString("Beta"));
        QCOMPARE(notesOf(dialog), QString("CDF#"));
    }

    // A screen reader selects a line without moving the keyboard to it: Delete takes that line.
    void aLineSelectedByAScreenReaderIsTheOneActedOn() {
        addEntries({{"Zeta", 1160}, {"Beta", 552}});
        UserDirectoryDialog dialog(*m_doc);
        QVERIFY(showAndActivate(dialog));
        auto* list = listOf(dialog);
        // Selects row 1, Zeta in the sorted list, through the accessibility table interface
        // instead of the keyboard.
        QVERIFY(QAccessible::queryAccessibleInterface(list)->tableInterface()->selectRow(1));
        QCOMPARE(notesOf(dialog), QString("CEG"));
        auto* remove = dialog.findChild<QPushButton*>("deleteButton");
        // An empty result means no message opened, so Delete acted on the row the screen reader
        // selected.
        QCOMPARE(messageShownBy([remove] { QVERIFY(pressByKeyboard(remove)); }), QString());
        QCOMPARE(lines(list), QStringList{"Beta"});
    }

    // A name read from a file may be longer than the entry dialog lets the user type.
    void modifyKeepsALongerNameFromTheFile() {
        const std::string longName = "A chord name of forty characters, long!!";
        // 40 characters, beyond the 35 the entry dialog lets a user type.
        QCOMPARE(longName.size(), std::size_t{40});
        addEntries({{longName, 552}});
        UserDirectoryDialog dialog(*m_doc);
        QVERIFY(showAndActivate(dialog));
        QTest::keyClick(listOf(dialog), Qt::Key_Home);
        QString shown;
        const NextDialog modify([&shown](QDialog& entry) {
            auto* name = entry.findChild<QLineEdit*>();
            shown = name->text();
            QTest::keyClick(name, Qt::Key_Return);
            return entry.result() == QDialog::Accepted;
        });
        QVERIFY(pressByKeyboard(dialog.findChild<QPushButton*>("modifyButton")));
        QVERIFY(modify.passed());
        QCOMPARE(shown, QString::fromStdString(longName));
        QCOMPARE(m_doc->userDirectory().entries()[0].name, longName);
        // Accepting the unchanged name keeps it whole, and the directory is not marked changed.
        QVERIFY(!m_doc->userDirectory().changed());
    }

    void aLongerNameTakesNoMoreThanItHeld() {
        const QString longName(40, 'x');
        AddUserChordDialog dialog(TickForm::Free, kCDFSharp, 0);
        dialog.setModify(longName);
        QVERIFY(showAndActivate(dialog));
        auto* name = dialog.findChild<QLineEdit*>();
        QCOMPARE(name->text(), longName);
        name->end(false);
        QTest::keyClick(name, Qt::Key_Backspace);
        // After Backspace the name is 39 characters, and typing yz adds nothing: the limit does
        // not rise back to the length the name opened with.
        QTest::keyClicks(name, "yz");
        QCOMPARE(name->text(), QString(39, 'x'));
        name->selectAll();
        // Once the text is replaced, the 35-character limit holds again: 36 are typed and 35 kept.
        QTest::keyClicks(name, QString(34, 'a') + "bc");
        QCOMPARE(name->text(), QString(34, 'a') + "b");
    }

    void modifyAndDeleteWantASelectedLine_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("Modify") << "modifyButton";
        QTest::newRow("Delete") << "deleteButton";
    }

    void modifyAndDeleteWantASelectedLine() {
        QFETCH(QString, button);
        addEntries({{"Beta", 552}});
        UserDirectoryDialog dialog(*m_doc);
        QVERIFY(showAndActivate(dialog));
        // No line is selected on opening, so the button only shows the message.
        auto* press = dialog.findChild<QPushButton*>(button);
        bool pressed = false;
        QCOMPARE(messageShownBy([press, &pressed] { pressed = pressByKeyboard(press); }),
                 QString(kTextNoSelection.source));
        // pressed confirms the key reached the button, and the entry count shows nothing was
        // removed.
        QVERIFY(pressed);
        QCOMPARE(m_doc->userDirectory().entries().size(), std::size_t{1});
    }

    void aRepeatedNameActsOnItsFirstEntry() {
        // Two entries share a name, so the list shows two Twin lines.
        addEntries({{"Twin", 552}, {"Twin", 1160}});
        UserDirectoryDialog dialog(*m_doc);
        QVERIFY(showAndActivate(dialog));
        QTest::keyClick(listOf(dialog), Qt::Key_End);
        // The last line shows the first entry's notes, and Delete removes that first entry,
        // leaving 1160 at index 0.
        QCOMPARE(notesOf(dialog), QString("CDF#"));
        QVERIFY(pressByKeyboard(dialog.findChild<QPushButton*>("deleteButton")));
        QCOMPARE(m_doc->userDirectory().entries()[0].value, std::uint32_t{1160});
    }

private:
    // Seeds the document's user directory with these entries before a dialog is opened.
    void addEntries(const std::vector<UserChord>& entries) { m_doc->takeUserDirectory(entries); }

    static QListWidget* listOf(QDialog& dialog) {
        return dialog.findChild<QListWidget*>("userChordList");
    }

    static QString notesOf(QDialog& dialog) {
        return dialog.findChild<QLineEdit*>("notesBox")->text();
    }

    // Declared before m_doc, so it outlives the document built on it.
    RecordingUi m_ui;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<ChordDocument> m_doc;
};

QTEST_MAIN(UserDirDialogsTest)
#include "user_directory_dialogs_qtest.moc"
