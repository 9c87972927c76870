/*
 * Runs the note entry sheet through the kMelvore command and checks what it leaves in the window
 * title, the note mask and the flat flags. Notes are ticked with the Space key on check boxes
 * found by object name. The sheet's caption is captured before the sheet is accepted.
 */
#include <QCheckBox>
#include <QtTest>

#include "shell/command_table.h"
#include "support/main_window_fixture.h"
#include "support/window_helpers.h"

using namespace melvore;
using melvore::test::NextDialog;

namespace {

// Ticks notes on the Notes page from the keyboard, keeps the caption and presses OK.
std::function<bool(QDialog&)> tickNotes(QStringList notes, QString* caption) {
    // Returns false as soon as a note has no check box by that name, so the remaining notes stay
    // unticked and the sheet is not accepted.
    return [notes, caption](QDialog& sheet) {
        for (const QString& note : notes) {
            auto* box = sheet.findChild<QCheckBox*>(note);
            if (box == nullptr) {
                return false;
            }
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Space);
        }
        *caption = sheet.windowTitle();
        sheet.accept();
        return true;
    };
}

}  // namespace

class NoteEntryCommandTest : public melvore::test::MainWindowFixture {
    Q_OBJECT

private slots:
    void init() { QVERIFY(openWindow()); }

    void cleanup() { discardAll(); }

    void okShowsTheTickedChordInTheTitle() {
        QVERIFY(m_window->action(cmd::kMelvore)->isEnabled());
        QString caption;
        const NextDialog cMajor(tickNotes({"C", "E", "G"}, &caption));
        m_window->runCommand(cmd::kMelvore);
        QVERIFY(cMajor.passed());
        // The sheet's caption puts the chord after the program name, while the main window puts it
        // first.
        QCOMPARE(caption, QString("Melvore - C major"));
        QCOMPARE(m_window->windowTitle(), QString("C major - Melvore"));
        QCOMPARE(m_app->document().noteMask(), NoteMask(1160));
    }

    void cancelKeepsTheChordButSpellsItWithSharps() {
        QString caption;
        const NextDialog bFlatMajor(tickNotes({"Bb", "D", "F"}, &caption));
        m_window->runCommand(cmd::kMelvore);
        QVERIFY(bFlatMajor.passed());
        ChordDocument& doc = m_app->document();
        QCOMPARE(doc.flatFlags(), kFlatBb);
        // mid(10) drops the ten characters of "Melvore - ", which leaves the chord name.
        QCOMPARE(m_window->windowTitle(), caption.mid(10) + " - Melvore");

        // This handler only checks that Bb is ticked; it neither ticks nor accepts anything.
        const NextDialog cancel([](QDialog& sheet) {
            // The last selection is back, spelled as it was ticked.
            return sheet.findChild<QCheckBox*>("Bb")->isChecked();
        });
        m_window->runCommand(cmd::kMelvore);
        QVERIFY(cancel.passed());
        QCOMPARE(doc.noteMask(), NoteMask(290));
        // After this second opening the flat flags are zero, while the mask holds the value
        // checked just above.
        QCOMPARE(doc.flatFlags(), FlatFlags(0));
    }
};

QTEST_MAIN(NoteEntryCommandTest)
#include "note_entry_command_qtest.moc"
