/*
 * Drives the MainWindow owned by the fixture's app object through its menus, toolbar,
 * accessibility data, help window, chord directory dialog, stored settings, startup signal and New
 * command. Each test opens the window in init and discards everything in cleanup. Settings persist
 * through m_storage across dropApp and openWindow, so a test can close the app, flush storage,
 * inspect the stored keys and start again. Two tests build the pieces by hand instead: one checks
 * that startedUp fires once around the first paint, the other that the document and settings keep
 * working after the window is destroyed. Dialog handlers are NextDialog objects created before the
 * command that opens the dialog.
 */
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include "display/page_view.h"
#include "shell/command_table.h"
#include "shell/main_status_bar.h"
#include "shell/main_window.h"
#include "support/main_window_fixture.h"
#include "support/window_helpers.h"

using namespace melvore;
using melvore::test::NextDialog;

namespace {

// The texts of a menu as the user reads them; "-" for a separator.
QStringList menuTexts(const QMenu* menu) {
    // Separators become "-" and a shortcut is appended after a tab in portable form, so "&Undo"
    // with Ctrl+Z reads "&Undo\tCtrl+Z"; the ampersands stay as written.
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            texts << "-";
        } else {
            const QString shortcut = action->shortcut().toString();
            texts << (shortcut.isEmpty() ? action->text() : action->text() + '\t' + shortcut);
        }
    }
    return texts;
}

}  // namespace

class MainWindowTest : public melvore::test::MainWindowFixture {
    Q_OBJECT

private slots:
    // A window that fails to open fails the test here, before its body runs.
    void init() { QVERIFY(openWindow()); }

    void cleanup() { discardAll(); }

    // Unlike the frame's menus, these include Import and Export under File, Undo and Redo under
    // Edit, and Left-Handed and Clear Diagrams at the end of View; Search is checked only by its
    // title.
    void menusReadAsTheyAlwaysHave() {
        const QList<QAction*> menus = m_window->menuBar()->actions();
        QStringList titles;
        for (const QAction* menu : menus) {
            titles << menu->text();
        }
        QCOMPARE(titles, (QStringList{"&File", "&Edit", "&Search", "&View", "&Tools", "&Help"}));
        QCOMPARE(
            menuTexts(menus[0]->menu()),
            (QStringList{"&Load HTML to Scratch Pad", "-", "Save &As HTML...", "-",
                         "&Import ChordPro Chords...", "&Export Chords...", "-",
                         "&Print...\tCtrl+P", "Print Pre&view", "P&rint Setup...", "-", "E&xit"}));
        QCOMPARE(menuTexts(menus[1]->menu()),
                 (QStringList{"&Undo\tCtrl+Z", "&Redo\tCtrl+Shift+Z", "-", "Cu&t from Scratch Pad",
                              "&Copy to Clipboard\tCtrl+C", "Copy to Sc&ratch Pad\tCtrl+R", "-",
                              "&Attributes of Scratch Pad Chord..."}));
        QCOMPARE(menuTexts(menus[3]->menu()), (QStringList{"&Toolbar",
                                                           "&Status Bar",
                                                           "C&hord Display",
                                                           "&Fretboard",
                                                           "Scratch &Pad",
                                                           "&Clear",
                                                           "Cl&ear All",
                                                           "-",
                                                           "&Back",
                                                           "F&orward",
                                                           "Start &History",
                                                           "End H&istory",
                                                           "-",
                                                           "First P&age",
                                                           "P&revious Page",
                                                           "&Next Page",
                                                           "&Last Page",
                                                           "-",
                                                           "Si&ze...",
                                                           "Left-Han&ded",
                                                           "Clear Dia&grams"}));
        QCOMPARE(menuTexts(menus[4]->menu()), (QStringList{"Language...", "-", "&Options..."}));
        QCOMPARE(menuTexts(menus[5]->menu()),
                 (QStringList{"&Contents and Index", "-", "&Donate", "-", "&About Melvore..."}));
    }

    // "Language..." has no ampersand, but pressing L is expected to trigger it once, open the
    // "Language" dialog and close the menu.
    void aLetterChoosesAnItemWithoutMnemonic() {
        QMenu* tools = m_window->menuBar()->actions()[4]->menu();
        QSignalSpy chosen(m_window->action(cmd::kLanguage), &QAction::triggered);
        const NextDialog language(
            [](QDialog& dialog) { return dialog.windowTitle() == "Language"; });
        tools->popup(QPoint(0, 0));
        QTest::keyClick(tools, Qt::Key_L);
        QCOMPARE(chosen.count(), 1);
        QVERIFY(language.passed());
        QVERIFY(!tools->isVisible());
    }

    // The guide is compiled in; F1 and "Contents and Index" both show it.
    void helpShowsTheUserGuide_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("F1") << true;
        QTest::newRow("Contents and Index") << false;
    }

    // The F1 row sends the key to the window; the other row triggers the Contents and Index
    // action. Either way the "guide" child's window must be visible under the title "Melvore
    // Help".
    void helpShowsTheUserGuide() {
        QFETCH(bool, byKey);
        if (byKey) {
            QTest::keyClick(m_window, Qt::Key_F1);
        } else {
            m_window->action(cmd::kHelpFinder)->trigger();
        }
        auto* guide = m_window->findChild<QTextBrowser*>("guide");
        QVERIFY(guide != nullptr);
        QVERIFY(guide->window()->isVisible());
        QCOMPARE(guide->window()->windowTitle(), QString("Melvore Help"));
        const QString text = guide->toPlainText();
        for (const char* words : {"Choosing a chord", "Reading the diagrams", "The View menu"}) {
            QVERIFY2(text.contains(words), qPrintable(text.left(200)));
        }
    }

    // Checked items show a check mark; a toolbar picture in its place hides it.
    void viewMenuShowsNoToolbarPictures() {
        // Index 3 is View; each item may have an icon only if that icon is hidden in the menu,
        // while Fretboard must still have one for the toolbar.
        QMenu* view = m_window->menuBar()->actions()[3]->menu();
        for (const QAction* action : view->actions()) {
            QVERIFY2(action->icon().isNull() || !action->isIconVisibleInMenu(),
                     qPrintable(action->text()));
        }
        QVERIFY(!m_window->action(cmd::kFretboard)->icon().isNull());
    }

    // Reduces the toolbar to one line: separators as "-", tool buttons by icon text, the line edit
    // as "[symbol box]", the combo box as "[size box]", and any other widget, or none, as "[gap]".
    void toolbarHasItsButtonsInOrderAndTheSizeBox() {
        auto* toolBar = m_window->findChild<QToolBar*>("MainToolBar");
        QVERIFY(toolBar != nullptr);
        QStringList order;
        for (QAction* action : toolBar->actions()) {
            QWidget* widget = toolBar->widgetForAction(action);
            if (action->isSeparator()) {
                order << "-";
            } else if (qobject_cast<QToolButton*>(widget) != nullptr) {
                order << action->iconText();
            } else if (qobject_cast<QLineEdit*>(widget) != nullptr) {
                order << "[symbol box]";
            } else {
                order << (qobject_cast<QComboBox*>(widget) != nullptr ? "[size box]" : "[gap]");
            }
        }
        // Joining with " | " makes a mismatch print the whole row, so a moved button shows where
        // it went.
        QCOMPARE(order.join(" | "),
                 QString("Back | Forward | - | Melvore | Chord Directory | [symbol box] | - | "
                         "Fretboard | Scratch Pad | Reduced Span | Player Shapes | - | "
                         "Cut from Scratch Pad | Copy to Scratch Pad | Copy to Clipboard | - | "
                         "Clear | [gap] | [size box] | - | Print | Print Preview | - | "
                         "First Page | Previous Page | Next Page | Last Page | - | "
                         "About Melvore | Help"));
        auto* sizeBox = toolBar->findChild<QComboBox*>();
        QVERIFY(sizeBox != nullptr);
        QStringList items;
        for (int i = 0; i < sizeBox->count(); ++i) {
            items << sizeBox->itemText(i);
        }
        // The size box offers 3 to 6, starts at 6, and the icons are 16 by 15.
        QCOMPARE(items, (QStringList{"3", "4", "5", "6"}));
        QCOMPARE(sizeBox->currentText(), QString("6"));
        QCOMPARE(toolBar->iconSize(), QSize(16, 15));
    }

    // Here commands are Command objects, so a failure names the command by its menu text; of the
    // two directories and kMelvore, all are expected enabled, while Back starts disabled.
    void laterCommandsStayDisabled() {
        for (const Command* command : {&cmd::kLoadHtml, &cmd::kCopy}) {
            QVERIFY2(!m_window->action(*command)->isEnabled(), command->menu.text);
        }
        QVERIFY(m_window->action(cmd::kChordDirectory)->isEnabled());
        QVERIFY(m_window->action(cmd::kUserDirectory)->isEnabled());
        QVERIFY(m_window->action(cmd::kMelvore)->isEnabled());
        QVERIFY(!m_window->action(cmd::kBack)->isEnabled());
    }

    // Three presses of upButton and the first row are expected to give noteMask 1160, with the
    // title, chord pane and status pane naming C major; Clear then becomes enabled.
    void chordDirectoryChoiceShowsTheChord() {
        const NextDialog chooseCMajor([](QDialog& dialog) {
            auto* up = dialog.findChild<QPushButton*>("upButton");
            auto* list = dialog.findChild<QListWidget*>();
            if (up == nullptr || list == nullptr) {
                return false;
            }
            for (int page = 0; page < 3; ++page) {
                QTest::mouseClick(up, Qt::LeftButton);
            }
            list->setCurrentRow(0);
            dialog.accept();
            return true;
        });
        m_window->runCommand(cmd::kChordDirectory);
        QVERIFY(chooseCMajor.passed());
        QCOMPARE(m_window->document().noteMask(), 1160);
        QCOMPARE(m_window->windowTitle(), QString("C major - Melvore"));
        auto* statusBar = m_window->findChild<MainStatusBar*>();
        QCOMPARE(statusBar->chordPane(), QString("C major"));
        QVERIFY2(statusBar->statusPane().endsWith("Standard (E A D G B E)  Inv: 12   Page 1 of 1"),
                 qPrintable(statusBar->statusPane()));
        QVERIFY(m_window->action(cmd::kClear)->isEnabled());
    }

    // Triggering Fretboard leaves the chord display off, and its tooltip then names the chord
    // display.
    void toggleButtonsExplainWhatTheyDo() {
        QAction* fretboard = m_window->action(cmd::kFretboard);
        QCOMPARE(fretboard->toolTip(), QString("View Fretboard"));
        fretboard->trigger();
        QVERIFY(!m_window->document().chordDisplay());
        QCOMPARE(fretboard->toolTip(), QString("View Chord Display"));
        QVERIFY(m_window->action(cmd::kChordDisplay)->isEnabled());
        QVERIFY(!m_window->action(cmd::kChordDisplay)->isChecked());

        // The span button is pressed while the reduced span is on, and names the current span
        // where the status bar prompt and a screen reader's description say it too.
        QAction* span = m_window->action(cmd::kReducedSpan);
        // The accessibility interface of the span's tool button is read so that the checked state
        // and texts a screen reader gets can be compared with the action's own.
        QWidget* spanButton = m_window->findChild<QToolBar*>("MainToolBar")->widgetForAction(span);
        QAccessibleInterface* spanFace = QAccessible::queryAccessibleInterface(spanButton);
        // The first pass checks the reduced state, then triggers; the second pass sees the regular
        // state. The Name stays "Reduced Span" while the tooltip, status tip and Description
        // follow the current span.
        for (const bool reduced : {true, false}) {
            const QString current = reduced ? "Reduced Span" : "Regular Span";
            QCOMPARE(span->isChecked(), reduced);
            QCOMPARE(spanFace->state().checked, reduced);
            QCOMPARE(span->toolTip(), current);
            QCOMPARE(span->statusTip(), current);
            QCOMPARE(spanFace->text(QAccessible::Description), current);
            QCOMPARE(spanFace->text(QAccessible::Name), QString("Reduced Span"));
            span->trigger();
        }
        QAction* shapes = m_window->action(cmd::kPlayerShapes);
        QAccessibleInterface* shapesFace = QAccessible::queryAccessibleInterface(
            m_window->findChild<QToolBar*>("MainToolBar")->widgetForAction(shapes));
        // Three passes starting unchecked show that the toggle goes on and back off, with the
        // document's playerShapes following the button each time.
        for (const bool player : {false, true, false}) {
            const QString current = player ? "Player Shapes" : "Complete Shapes";
            QCOMPARE(shapes->isChecked(), player);
            QCOMPARE(shapesFace->state().checked, player);
            QCOMPARE(shapes->statusTip(), current);
            QCOMPARE(shapesFace->text(QAccessible::Name), QString("Player Shapes"));
            QCOMPARE(m_window->document().playerShapes(), player);
            shapes->trigger();
        }

        // The scratch pad view changes the title and disables the chord directory.
        QAction* pad = m_window->action(cmd::kScratchPad);
        QCOMPARE(pad->toolTip(), QString("Scratchpad view"));
        pad->trigger();
        QCOMPARE(pad->toolTip(), QString("Normal view"));
        QCOMPARE(m_window->windowTitle(), QString("Scratch Pad - Melvore"));
        QVERIFY(!m_window->action(cmd::kChordDirectory)->isEnabled());
    }

    // activated is emitted by hand because setCurrentIndex does not emit it; "3" is expected to
    // give a frameUnit of 80.
    void settingsSurviveARestart() {
        auto* sizeBox = m_window->findChild<QComboBox*>();
        sizeBox->setCurrentIndex(0);
        emit sizeBox->activated(0);
        QCOMPARE(m_window->document().frameUnit(), 80);
        m_window->action(cmd::kReducedSpan)->trigger();
        // Left-Handed and Clear Diagrams are checked as off first, so each trigger is known to
        // turn them on.
        m_window->action(cmd::kPlayerShapes)->trigger();
        QVERIFY(!m_window->action(cmd::kLeftHanded)->isChecked());
        m_window->action(cmd::kLeftHanded)->trigger();
        QVERIFY(!m_window->action(cmd::kClearDiagrams)->isChecked());
        m_window->action(cmd::kClearDiagrams)->trigger();
        m_window->close();
        // Dropping the app stores its settings; sync makes the reads below see the file's
        // contents.
        dropApp();
        m_storage->sync();
        QCOMPARE(m_storage->value("Misc/exp").toInt(), 7);  // regular span, 3 per row
        QCOMPARE(m_storage->value("Misc/player_shapes").toInt(), 1);
        QCOMPARE(m_storage->value("Misc/left_handed").toInt(), 1);
        QCOMPARE(m_storage->value("Misc/clear_diagrams").toInt(), 1);

        // A new window over the same storage must restore all four toggles on both the actions and
        // the document, along with the size "3".
        QVERIFY(openWindow());
        QCOMPARE(m_window->document().frameUnit(), 80);
        QCOMPARE(m_window->findChild<QComboBox*>()->currentText(), QString("3"));
        QVERIFY(!m_window->action(cmd::kReducedSpan)->isChecked());
        QVERIFY(m_window->action(cmd::kPlayerShapes)->isChecked());
        QVERIFY(m_window->document().playerShapes());
        QVERIFY(m_window->action(cmd::kLeftHanded)->isChecked());
        QVERIFY(m_window->document().leftHanded());
        QVERIFY(m_window->action(cmd::kClearDiagrams)->isChecked());
        QVERIFY(m_window->document().clearDiagrams());
    }

    // The app and the storage are released before the file is overwritten, so openSettings reads
    // exactly these malformed lines.
    void garbageSettingsAreReplacedAndWrittenBackClean() {
        dropApp();
        m_storage.reset();
        QFile file(settingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "[Misc]\nvel=loud\ndur=0\ngraphx=48\nexp=@ByteArray(\\x1\\x2)\n"
            "[Settings]\nhis_buf_sz=-3\nw_pl=@ByteArray(junk)\n\x01\xff garbage\n");
        file.close();
        openSettings();
        QVERIFY(openWindow());
        // The values read are the defaults, and the malformed graphx entry must leave the dot mode
        // at Smooth.
        const SettingsRecord& settings = m_app->settings().record();
        QCOMPARE(settings.velocity, 64);
        QCOMPARE(settings.duration, 2500);
        QCOMPARE(settings.dotMode(), DotMode::Smooth);
        // Closing writes the settings back, replacing each bad key with its default, as the reads
        // after sync confirm.
        m_window->close();
        m_storage->sync();
        QCOMPARE(m_storage->value("Misc/vel").toInt(), 64);
        QCOMPARE(m_storage->value("Misc/dur").toInt(), 2500);
        QCOMPARE(m_storage->value("Settings/his_buf_sz").toInt(), 50);
        QCOMPARE(m_storage->value("Misc/exp").toInt(), 0);
    }

    // The app is rebuilt without opening the window, so the spy and the firstPainted hook are
    // attached before anything has started.
    void startsUpOnceAfterShowingAndBeforeTheFirstPaint() {
        dropApp();
        makeApp();
        m_window = &m_app->window();
        QSignalSpy started(m_window, &MainWindow::startedUp);
        bool startedBeforePaint = false;
        // Records, at the first paint, whether startedUp had already fired exactly once.
        connect(m_window->view(), &PageView::firstPainted, this,
                [&] { startedBeforePaint = started.count() == 1; });
        QCOMPARE(started.count(), 0);
        m_window->show();
        QCOMPARE(started.count(), 0);  // not while showing: once the window is up
        // QTRY_COMPARE runs the event loop until the count reaches 1 or the default timeout ends
        // the test.
        QTRY_COMPARE(started.count(), 1);
        QTRY_VERIFY(startedBeforePaint);
        QCOMPARE(m_window->windowTitle(), QString("Melvore"));
        QVERIFY(
            m_window->findChild<MainStatusBar*>()->statusPane().contains("Standard (E A D G B E)"));
        // Hiding and showing again, then waiting 50 ms, must not emit startedUp a second time.
        m_window->hide();
        m_window->show();
        QTest::qWait(50);
        QCOMPARE(started.count(), 1);
    }

    // Local objects are destroyed in reverse order, and the window sits in an inner block, so it
    // goes away while the document, settings and stores still exist.
    void theDocumentAndSettingsOutliveTheWindow() {
        Settings settings;
        SilentUi ui;
        ChordDocument doc(settings, ui);
        QtTextFiles files;
        UserDirectoryStore userDirStore(files, m_userDirPlaces);
        ScratchPadStore padStore(files, m_userDirPlaces);
        {
            MainWindow window(*m_storage, settings, doc, userDirStore, padStore);
            window.show();
            QTRY_VERIFY(doc.startedUp());
            window.runCommand(cmd::kFretboard);
            // Showing the Fretboard view registers observers on the document; they are the ones
            // whose removal is checked after the block.
            QVERIFY(doc.observerCount() > 0);
        }
        // Every widget has let go of the document; it and the settings go on working.
        QCOMPARE(doc.observerCount(), std::size_t{0});
        // Toggling the fretboard back on must turn the chord display back on with no window
        // attached.
        doc.toggleFretboard();
        QVERIFY(doc.chordDisplay());
    }

    // Closing stores the current settings, which are still the defaults, before the record is
    // changed in memory.
    void aNewDocumentReadsTheStoredSettingsAgain() {
        m_window->close();  // stores the defaults
        m_window->show();
        showCMajor();
        m_app->settings().change([](SettingsRecord& record) {
            record.htmlBackground = 0x123456;
            record.velocity = 100;
        });
        // New reloads stored settings, so htmlBackground returns to the stored 0xC0C0C0, while
        // velocity keeps the 100 set in this run. The history is emptied and Clear All disabled.
        m_window->runCommand(cmd::kNew);
        QCOMPARE(m_app->settings()->htmlBackground, 0xC0C0C0);
        // The document's own settings stay as the run left them.
        QCOMPARE(m_app->settings()->velocity, 100);
        QCOMPARE(m_app->document().history().size(), 0);
        QVERIFY(!m_window->action(cmd::kClearAll)->isEnabled());
    }

private:
    // Picks a chord straight on the document, bypassing the dialog, and expects the title to name
    // C major.
    void showCMajor() {
        m_app->document().chooseDirectoryChord(8, 0, false);
        QCOMPARE(m_window->windowTitle(), QString("C major - Melvore"));
    }
};

// QTEST_MAIN supplies main() with an application object; the moc include is needed for the
// Q_OBJECT class declared in this file.
QTEST_MAIN(MainWindowTest)
#include "main_window_qtest.moc"
