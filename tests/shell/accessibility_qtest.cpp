/*
 * A Qt Test suite checking that a screen reader can name every shown control of the main window,
 * of each dialog the commands open, of the note-entry sheet, the entry dialog and the help. It
 * also checks that the page view and the status panes describe the current chord. Each test opens
 * a window through MainWindowFixture in init and discards it in cleanup. Dialogs are inspected
 * inside a NextDialog handler, and the test then requires check.passed().
 */
#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include "dialogs/note_diagram_input.h"
#include "display/page_view.h"
#include "shell/command_table.h"
#include "shell/main_window.h"
#include "support/dialog_commands.h"
#include "support/main_window_fixture.h"
#include "support/window_helpers.h"

using namespace melvore;
using melvore::test::NextDialog;

namespace {

// Gives an empty text when the widget has no accessible interface, so a missing interface fails
// the comparison.
QString accessibleText(QWidget* widget, QAccessible::Text text) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face == nullptr ? QString() : face->text(text);
}

// The shown controls under `root` that a screen reader could not name: whatever takes the
// keyboard, and every button.
QStringList unnamedControls(QWidget* root) {
    QStringList unnamed;
    // findChildren searches recursively, so controls inside bars, panes and pages are included.
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        // Tab focus marks what takes the keyboard; buttons count even without it.
        const bool control = (widget->focusPolicy() & Qt::TabFocus) != 0 ||
                             qobject_cast<QAbstractButton*>(widget) != nullptr;
        // isVisibleTo is relative to root, so a hidden tab page or an overflowed toolbar item is
        // skipped even when root itself is not on screen.
        if (!control || !widget->isVisibleTo(root)) {
            continue;
        }
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        // A control whose role is NoRole counts as unnamed too, even if it has a name.
        if (face == nullptr || face->text(QAccessible::Name).isEmpty() ||
            face->role() == QAccessible::NoRole) {
            // Gives the class and object name so that a failing comparison shows which widget
            // lacks a name.
            unnamed << QString("%1 '%2'").arg(widget->metaObject()->className(),
                                              widget->objectName());
        }
    }
    return unnamed;
}

}  // namespace

class AccessibilityTest : public melvore::test::MainWindowFixture {
    Q_OBJECT

private slots:
    // A failed QVERIFY in init stops the test function from running.
    void init() { QVERIFY(openWindow()); }

    void cleanup() { discardAll(); }

    void everyControlOfTheMainWindowIsNamed() {
        QCOMPARE(unnamedControls(m_window), QStringList());
        auto* toolBar = m_window->findChild<QToolBar*>("MainToolBar");
        // The bars that hold the controls are named too, for finding one's way among them.
        QCOMPARE(accessibleText(toolBar, QAccessible::Name), QString("Toolbar"));
        QCOMPARE(accessibleText(m_window->statusBar(), QAccessible::Name), QString("Status Bar"));
        QWidget* directory = toolBar->widgetForAction(m_window->action(cmd::kChordDirectory));
        QCOMPARE(accessibleText(directory, QAccessible::Name), QString("Chord Directory"));
        QWidget* fretboard = toolBar->widgetForAction(m_window->action(cmd::kFretboard));
        QCOMPARE(accessibleText(fretboard, QAccessible::Name), QString("Fretboard"));
        QCOMPARE(accessibleText(toolBar->findChild<QLineEdit*>(), QAccessible::Name),
                 QString("Chord symbol"));
        // On Linux a combo box is named by its value and labelled through a relation.
        QAccessibleInterface* sizeBox =
            QAccessible::queryAccessibleInterface(toolBar->findChild<QComboBox*>());
        const auto labels = sizeBox->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->text(QAccessible::Name), QString("Size"));
        // A window too narrow for the toolbar shows a button with the tools that do not fit.
        m_window->resize(160, m_window->height());
        // Processing events lets the resize lay out the toolbar before the check.
        QCoreApplication::processEvents();
        auto* more = toolBar->findChild<QToolButton*>("qt_toolbar_ext_button");
        QVERIFY(more != nullptr && more->isVisibleTo(m_window));
        QCOMPARE(unnamedControls(m_window), QStringList());
    }

    // addDialogCommandRows supplies the command column fetched below.
    void everyControlOfTheDialogsIsNamed_data() { melvore::test::addDialogCommandRows(); }

    void everyControlOfTheDialogsIsNamed() {
        QFETCH(const Command*, command);
        // Starts non-empty so that the comparison fails, showing "no dialog", if the handler never
        // ran.
        QStringList unnamed{"no dialog"};
        const NextDialog check([&unnamed](QDialog& dialog) {
            unnamed = unnamedControls(&dialog);
            return true;
        });
        m_window->runCommand(*command);
        QVERIFY(check.passed());
        QCOMPARE(unnamed, QStringList());
    }

    // Both pages of the note-entry sheet, and the painted diagram says what it shows.
    void everyControlOfTheNoteEntrySheetIsNamed() {
        QStringList unnamed{"no dialog"};
        QString diagram;
        const NextDialog check([&](QDialog& dialog) {
            auto* tabs = dialog.findChild<QTabWidget*>();
            // Controls of a tab not shown are not visible to the dialog, so the second page is
            // brought forward before the check.
            tabs->setCurrentIndex(1);
            unnamed = unnamedControls(&dialog);
            // The diagram is painted, so its name and description are all a screen reader gets of
            // it.
            QWidget* painted = dialog.findChild<NoteDiagramInput*>();
            diagram = accessibleText(painted, QAccessible::Name) + ": " +
                      accessibleText(painted, QAccessible::Description);
            return true;
        });
        m_window->runCommand(cmd::kMelvore);
        QVERIFY(check.passed());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
        QCOMPARE(diagram, QString("Chord diagram: Cursor on the 6th string, open. No marks."));
    }

    void everyControlOfTheEntryDialogIsNamed() {
        // The document is given notes before the command runs.
        m_app->document().acceptNotes(552, 0, false);
        QStringList unnamed{"no dialog"};
        const NextDialog check([&unnamed](QDialog& dialog) {
            unnamed = unnamedControls(&dialog);
            return true;
        });
        m_window->runCommand(cmd::kAddChordToUserDirectory);
        QVERIFY(check.passed());
        QCOMPARE(unnamed, QStringList());
    }

    void everyControlOfTheHelpIsNamed() {
        m_window->runCommand(cmd::kHelpFinder);
        // The help is looked up as a dialog child of the window and must already be shown when
        // runCommand returns.
        auto* help = m_window->findChild<QDialog*>();
        QVERIFY(help != nullptr && help->isVisible());
        QCOMPARE(unnamedControls(help), QStringList());
    }

    // The painted view and the status panes say what they show.
    void viewAndStatusBarDescribeTheChord() {
        auto* view = m_window->findChild<PageView*>();
        QCOMPARE(accessibleText(view, QAccessible::Name), QString("Chord display"));
        QCOMPARE(accessibleText(view, QAccessible::Description), QString("No chord"));

        const NextDialog chooseCMajor([](QDialog& dialog) {
            auto* up = dialog.findChild<QPushButton*>("upButton");
            // Clicks upButton three times and then takes the first row of the list; the
            // description checked below shows this picks C major.
            for (int page = 0; page < 3; ++page) {
                up->click();
            }
            dialog.findChild<QListWidget*>()->setCurrentRow(0);
            dialog.accept();
            return true;
        });
        m_window->runCommand(cmd::kChordDirectory);
        QVERIFY(chooseCMajor.passed());
        QCOMPARE(accessibleText(view, QAccessible::Description),
                 QString("C major, page 1 of 1, 12 chords"));

        QWidget* chordPane = nullptr;
        QWidget* statusPane = nullptr;
        // The panes are found by accessible name among the status bar's children.
        for (QWidget* widget : m_window->statusBar()->findChildren<QWidget*>()) {
            const QString name = accessibleText(widget, QAccessible::Name);
            if (name == "Chord") {
                chordPane = widget;
            } else if (name == "Status") {
                statusPane = widget;
            }
        }
        QVERIFY(chordPane != nullptr && statusPane != nullptr);
        QCOMPARE(accessibleText(chordPane, QAccessible::Description), QString("C major"));
        // The tuning's label is shortened on a narrow screen such as this one.
        const QString status = accessibleText(statusPane, QAccessible::Description);
        // Only the end is compared, because this test does not fix the text before the colon.
        QVERIFY2(status.endsWith(": Standard (E A D G B E)  Inv: 12   Page 1 of 1"),
                 qPrintable(status));

        // The same view takes a new name and description as the fretboard and then the scratch pad
        // are shown.
        m_window->runCommand(cmd::kFretboard);
        QCOMPARE(accessibleText(view, QAccessible::Name), QString("Fretboard"));
        QCOMPARE(accessibleText(view, QAccessible::Description), QString("C major"));
        m_window->runCommand(cmd::kScratchPad);
        QCOMPARE(accessibleText(view, QAccessible::Name), QString("Scratch pad"));
        QCOMPARE(accessibleText(view, QAccessible::Description), QString("0 chords"));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_qtest.moc"
