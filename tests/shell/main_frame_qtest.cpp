/*
 * Drives a MainFrame, opened fresh by the fixture for each test, through its menu bar, toolbar,
 * help window, chord directory dialog and stored settings, and checks what the user would see.
 * init opens the frame and cleanup discards everything, so no window state carries from one test
 * to the next. Stored settings live in m_storage, which the settings tests flush and read back
 * after closing the frame. Dialogs opened by a command are handled by a NextDialog built before
 * the call that opens them, so the handler is already in place when the dialog appears.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include "resources/command_ids.h"
#include "shell/main_frame.h"
#include "shell/main_status_bar.h"
#include "support/main_frame_fixture.h"
#include "support/window_helpers.h"

using namespace melvore;
using melvore::test::NextDialog;

namespace {

// The texts of a menu as the user reads them; "-" for a separator.
QStringList menuTexts(const QMenu* menu) {
    // Walks the actions in menu order, so the list can be compared as a whole against the expected
    // order; mnemonic ampersands are kept as they appear in the text.
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            texts << "-";
        } else {
            // toString() with its default portable format gives text such as "Ctrl+P", so
            // "&Print..." becomes "&Print...\tCtrl+P"; an action with no shortcut gives an empty
            // string and adds only its text.
            const QString shortcut = action->shortcut().toString();
            texts << (shortcut.isEmpty() ? action->text() : action->text() + '\t' + shortcut);
        }
    }
    return texts;
}

}  // namespace

class MainFrameTest : public melvore::test::MainFrameFixture {
    Q_OBJECT

private slots:
    // QVERIFY makes a frame that fails to open fail the test here, before its body runs.
    void init() { QVERIFY(openFrame()); }

    void cleanup() { discardAll(); }

    // The Search menu is checked only by its title; the other menus are also compared item by
    // item, with separators included.
    void menusReadAsTheyAlwaysHave() {
        const QList<QAction*> menus = m_frame->menuBar()->actions();
        QStringList titles;
        for (const QAction* menu : menus) {
            titles << menu->text();
        }
        // The extra parentheses keep the commas inside the braces from being read as separate
        // QCOMPARE macro arguments.
        QCOMPARE(titles, (QStringList{"&File", "&Edit", "&Search", "&View", "&Tools", "&Help"}));
        QCOMPARE(
            menuTexts(menus[0]->menu()),
            (QStringList{"&Load HTML to Scratch Pad", "-", "Save &As HTML...", "-",
                         "&Print...\tCtrl+P", "Print Pre&view", "P&rint Setup...", "-", "E&xit"}));
        QCOMPARE(menuTexts(menus[1]->menu()),
                 (QStringList{"Cu&t from Scratch Pad", "&Copy to Clipboard\tCtrl+C",
                              "Copy to Sc&ratch Pad\tCtrl+R", "-",
                              "&Attributes of Scratch Pad Chord..."}));
        QCOMPARE(menuTexts(menus[3]->menu()),
                 (QStringList{"&Toolbar", "&Status Bar", "C&hord Display", "&Fretboard",
                              "Scratch &Pad", "&Clear", "Cl&ear All", "-", "&Back", "F&orward",
                              "Start &History", "End H&istory", "-", "First P&age",
                              "P&revious Page", "&Next Page", "&Last Page", "-", "Si&ze..."}));
        QCOMPARE(menuTexts(menus[4]->menu()), (QStringList{"Language...", "-", "&Options..."}));
        QCOMPARE(menuTexts(menus[5]->menu()),
                 (QStringList{"&Contents and Index", "-", "&Donate", "-", "&About Melvore..."}));
    }

    // "Language..." has no ampersand, yet pressing L with the Tools menu open is expected to
    // trigger it exactly once, open the dialog titled "Language" and close the menu.
    void aLetterChoosesAnItemWithoutMnemonic() {
        QMenu* tools = m_frame->menuBar()->actions()[4]->menu();
        QSignalSpy chosen(m_frame->action(cmd::kLanguage), &QAction::triggered);
        // Built before the menu pops up so that it catches the dialog the triggered action opens.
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
        // A true row sends F1 to the frame; a false row triggers the Contents and Index action.
        // Both rows must end with the same guide shown.
        QTest::addColumn<bool>("byKey");
        QTest::newRow("F1") << true;
        QTest::newRow("Contents and Index") << false;
    }

    void helpShowsTheUserGuide() {
        QFETCH(bool, byKey);
        if (byKey) {
            QTest::keyClick(m_frame.get(), Qt::Key_F1);
        } else {
            m_frame->action(cmd::kHelpFinder)->trigger();
        }
        // The guide is looked up as a child of the frame by its object name; the checks on
        // visibility and title go to its top-level window.
        auto* guide = m_frame->findChild<QTextBrowser*>("guide");
        QVERIFY(guide != nullptr);
        QVERIFY(guide->window()->isVisible());
        QCOMPARE(guide->window()->windowTitle(), QString("Melvore Help"));
        const QString text = guide->toPlainText();
        // On failure the message shows the first 200 characters of the guide, enough to tell a
        // wrong or empty page.
        for (const char* words : {"Choosing a chord", "Reading the diagrams", "The View menu"}) {
            QVERIFY2(text.contains(words), qPrintable(text.left(200)));
        }
    }

    // Checked items show a check mark; a toolbar picture in its place hides it.
    void viewMenuShowsNoToolbarPictures() {
        // Index 3 is View, following the title order checked in menusReadAsTheyAlwaysHave.
        QMenu* view = m_frame->menuBar()->actions()[3]->menu();
        for (const QAction* action : view->actions()) {
            QVERIFY2(action->icon().isNull() || !action->isIconVisibleInMenu(),
                     qPrintable(action->text()));
        }
        // Without an icon on Fretboard the loop above would pass trivially; this shows the action
        // has a picture that the menu hides.
        QVERIFY(!m_frame->action(cmd::kFretboard)->icon().isNull());
    }

    void toolbarHasItsSlotsAndSizeBox() {
        auto* toolBar = m_frame->findChild<QToolBar*>("MainToolBar");
        QVERIFY(toolBar != nullptr);
        // 19 buttons, 7 separators, the gap before the size box and the box itself.
        QCOMPARE(toolBar->actions().size(), 28);
        auto* sizeBox = toolBar->findChild<QComboBox*>();
        QVERIFY(sizeBox != nullptr);
        QStringList items;
        for (int i = 0; i < sizeBox->count(); ++i) {
            items << sizeBox->itemText(i);
        }
        // The size box offers 3 to 6 and starts at 6; the icons are expected at 16 by 15.
        QCOMPARE(items, (QStringList{"3", "4", "5", "6"}));
        QCOMPARE(sizeBox->currentText(), QString("6"));
        QCOMPARE(toolBar->iconSize(), QSize(16, 15));
    }

    void laterCommandsStayDisabled() {
        // The commands are plain ids here, so the failure message prints the number of the one
        // found enabled.
        for (int command : {cmd::kMelvore, cmd::kUserDirectory, cmd::kPrint, cmd::kOptions,
                            cmd::kAbout, cmd::kLoadHtml, cmd::kCopy}) {
            QVERIFY2(!m_frame->action(command)->isEnabled(), qPrintable(QString::number(command)));
        }
        QVERIFY(m_frame->action(cmd::kChordDirectory)->isEnabled());
        QVERIFY(!m_frame->action(cmd::kBack)->isEnabled());
    }

    // The dialog handler presses upButton three times, picks the first row and accepts; the test
    // expects that choice to leave noteMask at 1160 with the title, chord pane and status pane all
    // naming C major.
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
        m_frame->runCommand(cmd::kChordDirectory);
        QVERIFY(chooseCMajor.passed());
        QCOMPARE(m_frame->document().noteMask(), 1160);
        QCOMPARE(m_frame->windowTitle(), QString("C major - Melvore"));
        auto* statusBar = m_frame->findChild<MainStatusBar*>();
        QCOMPARE(statusBar->chordPane(), QString("C major"));
        QVERIFY2(statusBar->statusPane().endsWith("Standard (E A D G B E)  Inv: 12   Page 1 of 1"),
                 qPrintable(statusBar->statusPane()));
        QVERIFY(m_frame->action(cmd::kClear)->isEnabled());
    }

    // Each toggle's tooltip changes after a trigger, as traced below: Fretboard from "View
    // Fretboard" to "View Chord Display", span from "Regular Span" to "Reduced Span", scratch pad
    // from "Scratchpad view" to "Normal view".
    void toggleButtonsExplainWhatTheyDo() {
        QAction* fretboard = m_frame->action(cmd::kFretboard);
        QCOMPARE(fretboard->toolTip(), QString("View Fretboard"));
        fretboard->trigger();
        QVERIFY(!m_frame->document().chordDisplay());
        QCOMPARE(fretboard->toolTip(), QString("View Chord Display"));
        QVERIFY(m_frame->action(cmd::kChordDisplay)->isEnabled());
        QVERIFY(!m_frame->action(cmd::kChordDisplay)->isChecked());

        QAction* span = m_frame->action(cmd::kReducedSpan);
        QVERIFY(span->isChecked());
        QCOMPARE(span->toolTip(), QString("Regular Span"));
        span->trigger();
        QCOMPARE(span->toolTip(), QString("Reduced Span"));

        QAction* pad = m_frame->action(cmd::kScratchPad);
        QCOMPARE(pad->toolTip(), QString("Scratchpad view"));
        pad->trigger();
        QCOMPARE(pad->toolTip(), QString("Normal view"));
        QCOMPARE(m_frame->windowTitle(), QString("Scratch Pad - Melvore"));
        QVERIFY(!m_frame->action(cmd::kChordDirectory)->isEnabled());
    }

    // setCurrentIndex does not emit activated, so the signal is emitted by hand to run the frame's
    // handler; choosing "3" is expected to give a frameUnit of 80.
    void settingsSurviveARestart() {
        auto* sizeBox = m_frame->findChild<QComboBox*>();
        sizeBox->setCurrentIndex(0);
        emit sizeBox->activated(0);
        QCOMPARE(m_frame->document().frameUnit(), 80);
        m_frame->action(cmd::kReducedSpan)->trigger();
        // Closing and then destroying the frame lets it store its settings; sync flushes them so
        // the value read back comes from storage.
        m_frame->close();
        m_frame.reset();
        m_storage->sync();
        QCOMPARE(m_storage->value("Misc/exp").toInt(), 7);  // regular span, 3 per row

        // A new frame reading the same storage must come back with "3" selected, frameUnit 80 and
        // the span no longer reduced.
        QVERIFY(openFrame());
        QCOMPARE(m_frame->document().frameUnit(), 80);
        QCOMPARE(m_frame->findChild<QComboBox*>()->currentText(), QString("3"));
        QVERIFY(!m_frame->action(cmd::kReducedSpan)->isChecked());
    }

    // Frame and storage are both released first, so the file written next is what openSettings
    // reads rather than something a live settings object later writes over.
    void garbageSettingsAreReplacedAndWrittenBackClean() {
        m_frame.reset();
        m_storage.reset();
        QFile file(settingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "[Misc]\nvel=loud\ndur=0\ngraphx=48\nexp=@ByteArray(\\x1\\x2)\n"
            "[Settings]\nhis_buf_sz=-3\nw_pl=@ByteArray(junk)\n\x01\xff garbage\n");
        file.close();
        openSettings();
        QVERIFY(openFrame());
        // Unreadable or out-of-range values fall back to velocity 64, duration 2500 and graphx 32.
        QCOMPARE(m_frame->document().settings().velocity, 64);
        QCOMPARE(m_frame->document().settings().duration, 2500);
        QCOMPARE(m_frame->document().settings().graphx, 32);
        m_frame->close();
        // After the close, the stored file holds the replacement values rather than the malformed
        // ones.
        m_storage->sync();
        QCOMPARE(m_storage->value("Misc/vel").toInt(), 64);
        QCOMPARE(m_storage->value("Misc/dur").toInt(), 2500);
        QCOMPARE(m_storage->value("Settings/his_buf_sz").toInt(), 50);
        QCOMPARE(m_storage->value("Misc/exp").toInt(), 0);
    }
};

// QTEST_MAIN supplies main() with an application object; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(MainFrameTest)
#include "main_frame_qtest.moc"
