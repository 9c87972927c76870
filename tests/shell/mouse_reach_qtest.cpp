#include <QDialog>
#include <QTabWidget>
#include <QtTest>

#include "dialogs/filtered_font_dialog.h"
#include "display/page_view.h"
#include "shell/command_table.h"
#include "shell/main_window.h"
#include "support/dialog_commands.h"
#include "support/main_window_fixture.h"
#include "support/window_helpers.h"

using namespace melvore;
using melvore::test::NextDialog;

namespace {

QString describe(const QWidget* widget) {
    if (widget == nullptr) {
        return "nothing";
    }
    const QString name =
        widget->accessibleName().isEmpty() ? widget->objectName() : widget->accessibleName();
    return QString("%1 '%2'").arg(widget->metaObject()->className(), name);
}

// The shown controls of `root` that a click in their middle misses: another widget lies over
// it, or it lies outside the window.
QStringList missedControls(QWidget* root) {
    QStringList missed;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        const bool clickable = (widget->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus;
        if (!clickable || !widget->isVisible() || widget->window() != root) {
            continue;
        }
        const QWidget* hit = root->childAt(widget->mapTo(root, widget->rect().center()));
        if (hit != widget && !widget->isAncestorOf(hit)) {
            missed << describe(widget) + " under " + describe(hit);
        }
    }
    return missed;
}

// The same on every page of the dialog's tabbed sheets.
QStringList missedOnEveryPage(QDialog& dialog) {
    QStringList missed = missedControls(&dialog);
    for (QTabWidget* tabs : dialog.findChildren<QTabWidget*>()) {
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            QCoreApplication::processEvents();  // the page's layout places its controls
            for (const QString& control : missedControls(&dialog)) {
                missed << tabs->tabText(page) + ": " + control;
            }
        }
    }
    missed.removeDuplicates();
    return missed;
}

}  // namespace

// A control that takes the keyboard takes the mouse too: in every dialog and on every page of
// the tabbed sheets, a click in the middle of a control reaches that control, not a frame or
// a neighbour made later over it.
class MouseReachTest : public melvore::test::MainWindowFixture {
    Q_OBJECT

private slots:
    void init() { QVERIFY(openWindow()); }

    void cleanup() { discardAll(); }

    void aClickReachesEveryControlOfEveryDialog_data() {
        melvore::test::addDialogCommandRows();
        QTest::newRow("Add Chord to User Directory") << &cmd::kAddChordToUserDirectory;
        QTest::newRow("Attributes of Scratch Pad Chord") << &cmd::kScratchPadAttributes;
    }

    void aClickReachesEveryControlOfEveryDialog();

    void aClickReachesEveryControlOfTheFontDialog() {
        const FontSetting font{"Arial", 0, (120u << 16) + 500, 0, 120, 280};
        FilteredFontDialog dialog(font, FontPage::Display, true, m_window);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(missedOnEveryPage(dialog), QStringList());
    }
};

void MouseReachTest::aClickReachesEveryControlOfEveryDialog() {
    QFETCH(const Command*, command);
    // The two commands that need something to work on.
    ChordDocument& doc = m_app->document();
    if (command == &cmd::kAddChordToUserDirectory) {
        doc.acceptNotes(552, 0, false);  // a chord without a name
    } else if (command == &cmd::kScratchPadAttributes) {
        doc.changeScratchPad([](ScratchPad& pad) { pad.append(ScratchPadEntry{}); });
        doc.toggleScratchPad();
        doc.setMark({0, 0, 400, 600}, m_window->view()->screenScale());
    }
    QStringList missed{"no dialog"};
    const NextDialog check([&missed](QDialog& dialog) {
        missed = missedOnEveryPage(dialog);
        return true;
    });
    m_window->runCommand(*command);
    QVERIFY(check.passed());
    QVERIFY2(missed.isEmpty(), qPrintable(missed.join("\n")));
}

QTEST_MAIN(MouseReachTest)
#include "mouse_reach_qtest.moc"
