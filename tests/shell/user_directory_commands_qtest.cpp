/*
 * Drives the user chord directory through the main window: choosing a stored chord from its
 * dialog, naming an unidentified chord from the page view's context menu by mouse or Shift+F10,
 * and the absence of that menu outside the header band or once the chord has a name. Each dialog
 * is handled by a NextDialog armed before the command or menu item that opens it, and the window
 * title then shows the chosen or new name.
 */
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QtTest>
#include <optional>

#include "display/page_view.h"
#include "shell/command_table.h"
#include "support/keyboard.h"
#include "support/main_window_fixture.h"
#include "support/window_helpers.h"

using namespace melvore;
using melvore::test::NextDialog;

namespace {

constexpr NoteMask kCDFSharp = 552;

// Names the chord in the entry dialog and presses OK, by keyboard.
bool nameChord(QDialog& dialog, const QString& name) {
    // Returns false when the dialog has no chordName field, so any other dialog fails the check.
    auto* nameBox = dialog.findChild<QLineEdit*>("chordName");
    if (nameBox == nullptr) {
        return false;
    }
    QTest::keyClicks(nameBox, name);
    QTest::keyClick(nameBox, Qt::Key_Return);
    return dialog.result() == QDialog::Accepted;
}

}  // namespace

class UserDirectoryCommandsTest : public melvore::test::MainWindowFixture {
    Q_OBJECT

private slots:
    void init() { QVERIFY(openWindow()); }
    void cleanup() { discardAll(); }

    void choosingAUserChordShowsItsName() {
        // Two entries; Home selects the first row, which the checks below expect to be Mystery.
        m_app->document().takeUserDirectory({{"Mystery", kCDFSharp}, {"Other", 1160}});
        const NextDialog choose([](QDialog& dialog) {
            auto* list = dialog.findChild<QListWidget*>("userChordList");
            QTest::keyClick(list, Qt::Key_Home);
            QTest::keyClick(list, Qt::Key_Return);
            return dialog.result() == QDialog::Accepted;
        });
        m_window->runCommand(cmd::kUserDirectory);
        QVERIFY(choose.passed());
        QCOMPARE(m_app->document().noteMask(), kCDFSharp);
        QCOMPARE(m_window->windowTitle(), QString("Mystery - Melvore"));
    }

    // A right click in the header band, or the menu key, offers to name an unknown chord.
    void theHeaderBandMenuNamesTheChord_data() {
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("right click") << false;
        QTest::newRow("Shift+F10") << true;
    }

    void theHeaderBandMenuNamesTheChord() {
        QFETCH(bool, byKeyboard);
        ChordDocument& doc = m_app->document();
        doc.acceptNotes(kCDFSharp, 0, false);
        // These notes have no chord id, the case in which the header band offers a menu.
        QCOMPARE(doc.chordName(), std::string("No chord id found"));
        QVERIFY(openMenu(byKeyboard));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first()->text(), QString("Add Chord to User Directory"));

        std::optional<NextDialog> name;
        name.emplace([](QDialog& dialog) { return nameChord(dialog, "Mystery"); });
        // Down highlights the single action and Return triggers it, opening the naming dialog
        // armed above.
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        QVERIFY(name->passed());
        QCOMPARE(m_window->windowTitle(), QString("Mystery - Melvore"));
        QCOMPARE(doc.userDirectory().entries().size(), std::size_t{1});
        // The new entry stores the chord's note mask, kCDFSharp.
        QCOMPARE(doc.userDirectory().entries()[0].value, std::uint32_t{552});
        // Named now: no menu any more.
        QVERIFY(!openMenu(byKeyboard));
    }

    void noMenuOutsideTheHeaderBand() {
        m_app->document().acceptNotes(kCDFSharp, 0, false);
        auto* view = m_window->findChild<PageView*>();
        // The same x as the header point in openMenu but much lower, outside the header band.
        QContextMenuEvent below(QContextMenuEvent::Mouse, QPoint(20, 200),
                                view->viewport()->mapToGlobal(QPoint(20, 200)));
        QApplication::sendEvent(view->viewport(), &below);
        QVERIFY(QApplication::activePopupWidget() == nullptr);
    }

private:
    bool openMenu(bool byKeyboard) {
        auto* view = m_window->findChild<PageView*>();
        if (byKeyboard) {
            view->setFocus();
            // Shift+F10 asks the focused view for a context menu as from the keyboard.
            QTest::keyClick(view, Qt::Key_F10, Qt::ShiftModifier);
        } else {
            const QPoint header(20, 10);
            // Sent straight to the viewport, where the view takes context menus, with the global
            // position mapped from the same point.
            QContextMenuEvent click(QContextMenuEvent::Mouse, header,
                                    view->viewport()->mapToGlobal(header));
            QApplication::sendEvent(view->viewport(), &click);
        }
        // A menu counts as opened only if a popup is now active.
        return QApplication::activePopupWidget() != nullptr;
    }
};

QTEST_MAIN(UserDirectoryCommandsTest)
#include "user_directory_commands_qtest.moc"
