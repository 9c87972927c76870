/*
 * Drives the toolbar's chord symbol box from the keyboard in a real main window. It checks the
 * box's accessible naming, Ctrl+L focus with Return to show a chord, and the message for an
 * unknown symbol. It also checks that the box is turned off while the scratch pad shows. symbolBox
 * finds the box as the first QLineEdit inside the toolbar object named "MainToolBar".
 */
#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QToolBar>
#include <QtTest>

#include "display/page_view.h"
#include "shell/command_table.h"
#include "shell/main_window.h"
#include "support/keyboard.h"
#include "support/main_window_fixture.h"

using namespace melvore;
using melvore::test::messageShownBy;

// The toolbar's chord symbol box, driven from the keyboard in the real window.
class ChordSymbolBoxTest : public melvore::test::MainWindowFixture {
    Q_OBJECT

private slots:
    void init() { QVERIFY(openWindow()); }

    void cleanup() { discardAll(); }

    // The accessible name, placeholder and tooltip must all read "Chord symbol", and the role must
    // be editable text.
    void isNamedForScreenReaders() {
        QLineEdit* box = symbolBox();
        QVERIFY(box != nullptr);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
        QCOMPARE(face->text(QAccessible::Name), QString("Chord symbol"));
        QCOMPARE(face->role(), QAccessible::EditableText);
        QCOMPARE(box->placeholderText(), QString("Chord symbol"));
        QCOMPARE(box->toolTip(), QString("Chord symbol"));
    }

    void ctrlLTakesTheKeyboardToTheBoxAndReturnShowsTheChord() {
        QLineEdit* box = symbolBox();
        box->setText("Am");
        m_window->view()->setFocus();
        // Ctrl+L is sent to the window while the view has focus. It must move focus to the box and
        // select the old text, so that typing replaces "Am".
        QTest::keyClick(m_window, Qt::Key_L, Qt::ControlModifier);
        QVERIFY(box->hasFocus());
        QCOMPARE(box->selectedText(), QString("Am"));

        QTest::keyClicks(box, "C/E");
        QTest::keyClick(box, Qt::Key_Return);
        ChordDocument& doc = m_app->document();
        QCOMPARE(doc.chordSymbol(), std::string("C/E"));
        QCOMPARE(doc.noteMask(), 1160);
        QCOMPARE(m_window->windowTitle(), QString("C/E (C major) - Melvore"));
        // Kept to check that Back restores the slash chord's fingerings and not only its title.
        const int slashCount = doc.voicingCount();

        QTest::keyClick(m_window, Qt::Key_L, Qt::ControlModifier);
        QTest::keyClicks(box, "F#m7b5");
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(m_window->windowTitle(),
                 QString("F#m7b5 (Am6:F#m7th dim 5th:C maj 6th dim 5th) - Melvore"));
        // Back returns to the typed slash chord, with its title and fingerings.
        m_window->action(cmd::kBack)->trigger();
        QCOMPARE(m_window->windowTitle(), QString("C/E (C major) - Melvore"));
        QCOMPARE(doc.voicingCount(), slashCount);
        // History holds two chords, C/E and F#m7b5; Back moves within it without adding a third.
        QCOMPARE(doc.history().size(), 2);
    }

    void anUnknownSymbolIsNamedWithTheNearestAndChangesNothing() {
        QLineEdit* box = symbolBox();
        QTest::keyClick(m_window, Qt::Key_L, Qt::ControlModifier);
        QTest::keyClicks(box, "C");
        QTest::keyClick(box, Qt::Key_Return);
        const QString title = m_window->windowTitle();
        QTest::keyClick(m_window, Qt::Key_L, Qt::ControlModifier);
        QTest::keyClicks(box, "Cmaj8");
        // messageShownBy runs the key press and returns the text of the message it brings up.
        const QString told = messageShownBy([box] { QTest::keyClick(box, Qt::Key_Return); });
        QCOMPARE(told, QString("\"Cmaj8\" is not a chord symbol Melvore knows. Nearest: Cmaj, "
                               "Cmaj7, Cmaj9"));
        // A rejected symbol leaves the title, the one-entry history and the symbol "C" exactly as
        // they were.
        QCOMPARE(m_window->windowTitle(), title);
        QCOMPARE(m_app->document().history().size(), 1);
        QCOMPARE(m_app->document().chordSymbol(), std::string("C"));
    }

    void theScratchPadTurnsTheBoxOff() {
        // Each trigger toggles the scratch pad: the first shows it and turns the box off, the
        // second hides it again.
        m_window->action(cmd::kScratchPad)->trigger();
        QVERIFY(!symbolBox()->isEnabled());
        m_window->action(cmd::kScratchPad)->trigger();
        QVERIFY(symbolBox()->isEnabled());
    }

private:
    QLineEdit* symbolBox() const {
        // Assumes the toolbar exists and gives its first QLineEdit descendant.
        return m_window->findChild<QToolBar*>("MainToolBar")->findChild<QLineEdit*>();
    }
};

QTEST_MAIN(ChordSymbolBoxTest)
#include "chord_symbol_box_qtest.moc"
