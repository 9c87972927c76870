/*
 * Drives the chord directory dialog through its buttons, keys, mouse and short-names box and
 * checks the page it shows, the line it selects and the values it returns. The dialog is built
 * from a root note bit, an opened line index (-1 for none) and the short-names setting; each page
 * lists 37 chord lines for one root. Paging moves the root one semitone at a time with wraparound,
 * and every refill of the list restores the selection to the opened index. Accepting returns the
 * chosen line and root, while cancelling restores all three opening values.
 */
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "dialogs/chord_directory_dialog.h"
#include "support/window_helpers.h"

using melvore::ChordDirectoryDialog;
using melvore::test::showAndActivate;

namespace {

QListWidget* listOf(ChordDirectoryDialog& dialog) {
    return dialog.findChild<QListWidget*>("chordList");
}

// Matches the button's full text, mnemonic ampersand included, so callers pass "&UP" rather than
// "UP"; returns nullptr when no button has that text.
QPushButton* buttonOf(ChordDirectoryDialog& dialog, const QString& text) {
    for (auto* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

// Reads the selection model rather than currentRow, since the tests check the two separately; -1
// means nothing is selected.
int selectedRow(QListWidget* list) {
    const auto rows = list->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

}  // namespace

class ChdirDialogTest : public QObject {
    Q_OBJECT

private slots:
    // At root 1 (A) with no opened index the page starts at A major, nothing is selected, the list
    // has focus and short names are off. Single-letter roots are padded to two characters, as in
    // "A  major".
    void firstUseShowsLongNamesOfANothingSelected() {
        ChordDirectoryDialog dialog(1, -1, false);
        QVERIFY(showAndActivate(dialog));
        QListWidget* list = listOf(dialog);
        QCOMPARE(dialog.windowTitle(), QString("Chord Directory"));
        QCOMPARE(list->count(), 37);
        QCOMPARE(list->item(0)->text(), QString("A  major"));
        QCOMPARE(list->item(36)->text(), QString("A  thirteenth minor ninth diminished 5th"));
        QCOMPARE(selectedRow(list), -1);
        QCOMPARE(QApplication::focusWidget(), list);
        QVERIFY(!dialog.findChild<QCheckBox*>()->isChecked());
    }

    void pagesThroughTheRoots_data() {
        QTest::addColumn<int>("root");
        QTest::addColumn<bool>("shortNames");
        QTest::addColumn<QString>("presses");  // U = "&UP", D = "&DOWN"
        QTest::addColumn<int>("expectedRoot");
        QTest::addColumn<QList<int>>("lines");
        QTest::addColumn<QStringList>("texts");

        QTest::newRow("down from A wraps to G#/Ab")
            << 1 << false << "D" << 2048 << QList<int>{0, 1} << QStringList{"Ab major", "G# minor"};
        QTest::newRow("short names on G#/Ab")
            << 1 << true << "D" << 2048 << QList<int>{0, 1} << QStringList{"Ab ", "G#m "};
        QTest::newRow("F#/Gb page")
            << 1 << false << "DDD" << 512 << QList<int>{0, 1, 20}
            << QStringList{"F#/Gb major", "F#/Gb minor", "Gb major seventh"};
        QTest::newRow("F#/Gb page, short")
            << 1 << true << "DDD" << 512 << QList<int>{1, 20} << QStringList{"F#/Gbm ", "Gbmaj7"};
        QTest::newRow("up from G#/Ab wraps to A")
            << 2048 << false << "U" << 1 << QList<int>{0} << QStringList{"A  major"};
        QTest::newRow("up from A#/Bb to C")
            << 2 << false << "UU" << 8 << QList<int>{1} << QStringList{"C  minor"};
        QTest::newRow("twelve steps come back")
            << 16 << false << "UUUUUUUUUUUU" << 16 << QList<int>{1} << QStringList{"C# minor"};
        QTest::newRow("a value that is no note bit opens on A")
            << 3 << false << "" << 1 << QList<int>{0} << QStringList{"A  major"};
    }

    void pagesThroughTheRoots() {
        QFETCH(int, root);
        QFETCH(bool, shortNames);
        QFETCH(QString, presses);
        QFETCH(int, expectedRoot);
        QFETCH(QList<int>, lines);
        QFETCH(QStringList, texts);

        ChordDirectoryDialog dialog(static_cast<melvore::NoteBit>(root), -1, shortNames);
        QVERIFY(showAndActivate(dialog));
        for (QChar press : presses) {
            // Any press letter other than U counts as DOWN.
            QTest::mouseClick(buttonOf(dialog, press == 'U' ? "&UP" : "&DOWN"), Qt::LeftButton);
        }
        QCOMPARE(dialog.root(), expectedRoot);
        QListWidget* list = listOf(dialog);
        QCOMPARE(list->count(), 37);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QCOMPARE(list->item(lines[i])->text(), texts[i]);
        }
    }

    void shortNamesBoxRelabelsTheSamePage() {
        ChordDirectoryDialog dialog(8, -1, false);
        QVERIFY(showAndActivate(dialog));
        QListWidget* list = listOf(dialog);
        QCOMPARE(list->item(1)->text(), QString("C  minor"));
        dialog.findChild<QCheckBox*>()->click();
        QVERIFY(dialog.shortNames());
        QCOMPARE(dialog.root(), 8);
        QCOMPARE(list->count(), 37);
        QCOMPARE(list->item(1)->text(), QString("Cm "));
        QCOMPARE(list->item(15)->text(), QString("Cm7-5"));
    }

    void refillingDropsTheChoiceMadeSinceOpening_data() {
        QTest::addColumn<int>("openedIndex");
        QTest::addColumn<int>("expectedAfterRefill");
        QTest::newRow("opened with line 3") << 3 << 3;
        QTest::newRow("opened with nothing") << -1 << -1;
    }

    void refillingDropsTheChoiceMadeSinceOpening() {
        QFETCH(int, openedIndex);
        QFETCH(int, expectedAfterRefill);
        ChordDirectoryDialog dialog(8, openedIndex, false);
        QVERIFY(showAndActivate(dialog));
        QListWidget* list = listOf(dialog);
        QCOMPARE(selectedRow(list), openedIndex);

        list->setCurrentRow(5);
        QTest::mouseClick(buttonOf(dialog, "&UP"), Qt::LeftButton);
        QCOMPARE(selectedRow(list), expectedAfterRefill);

        list->setCurrentRow(5);
        dialog.findChild<QCheckBox*>()->click();
        QCOMPARE(selectedRow(list), expectedAfterRefill);

        QTest::mouseClick(buttonOf(dialog, "OK"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.selectedIndex(), expectedAfterRefill);
        QCOMPARE(dialog.root(), 16);
    }

    void ctrlPageKeysPageEvenWhenTheListHasFocus() {
        ChordDirectoryDialog dialog(1, 2, false);
        QVERIFY(showAndActivate(dialog));
        QListWidget* list = listOf(dialog);
        QCOMPARE(QApplication::focusWidget(), list);

        QTest::keyClick(list, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(dialog.root(), 2048);
        QCOMPARE(list->item(0)->text(), QString("Ab major"));
        QCOMPARE(selectedRow(list), 2);

        QTest::keyClick(list, Qt::Key_PageUp, Qt::ControlModifier);
        QTest::keyClick(list, Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(dialog.root(), 2);
        QCOMPARE(list->item(1)->text(), QString("Bb minor"));

        // Without Ctrl the page keys only move in the list.
        QTest::keyClick(list, Qt::Key_PageDown);
        QCOMPARE(dialog.root(), 2);
        QVERIFY(selectedRow(list) > 2);
    }

    void mnemonicsPage() {
        ChordDirectoryDialog dialog(1, -1, false);
        QVERIFY(showAndActivate(dialog));
        // A mnemonic presses its button with a short animation, so the page turns a moment later.
        QTest::keyClick(listOf(dialog), Qt::Key_U, Qt::AltModifier);
        QTRY_COMPARE(dialog.root(), 2);
        QTest::keyClick(listOf(dialog), Qt::Key_D, Qt::AltModifier);
        QTRY_COMPARE(dialog.root(), 1);
    }

    void doubleClickAcceptsThatLine() {
        ChordDirectoryDialog dialog(16, 0, false);
        QVERIFY(showAndActivate(dialog));
        QListWidget* list = listOf(dialog);
        const QPoint line7 = list->visualItemRect(list->item(7)).center();
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, line7);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.selectedIndex(), 7);
        QCOMPARE(dialog.root(), 16);
    }

    void enterAcceptsTheLineReachedWithArrows() {
        ChordDirectoryDialog dialog(1, 2, true);
        QVERIFY(showAndActivate(dialog));
        QListWidget* list = listOf(dialog);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.selectedIndex(), 3);
        QVERIFY(dialog.shortNames());
    }

    // The line the keyboard is on is the one selected, and Return takes it.
    void returnTakesTheLineTheKeyboardIsOn_data() {
        QTest::addColumn<int>("opened");
        QTest::addColumn<QList<Qt::Key>>("keys");
        QTest::addColumn<int>("chosen");
        QTest::newRow("Home on first opening") << -1 << QList{Qt::Key_Home} << 0;
        QTest::newRow("Down on first opening") << -1 << QList{Qt::Key_Down} << 1;
        QTest::newRow("Up on first opening") << -1 << QList{Qt::Key_Up} << 0;
        QTest::newRow("End on first opening") << -1 << QList{Qt::Key_End} << 36;
        QTest::newRow("Down and back Up") << -1 << QList{Qt::Key_Down, Qt::Key_Up} << 0;
        QTest::newRow("Home from line 3") << 3 << QList{Qt::Key_Home} << 0;
        QTest::newRow("Down from line 3") << 3 << QList{Qt::Key_Down} << 4;
    }

    void returnTakesTheLineTheKeyboardIsOn() {
        QFETCH(int, opened);
        QFETCH(QList<Qt::Key>, keys);
        QFETCH(int, chosen);
        ChordDirectoryDialog dialog(8, opened, false);
        QVERIFY(showAndActivate(dialog));
        QListWidget* list = listOf(dialog);
        // Nothing is shown as current that is not selected.
        QCOMPARE(list->currentRow(), opened);
        for (Qt::Key key : keys) {
            QTest::keyClick(list, key);
            // Checked after each key, since Return takes the selected line while the highlight
            // shows the current one.
            QCOMPARE(list->currentRow(), selectedRow(list));
        }
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.selectedIndex(), chosen);
    }

    void ctrlClickKeepsTheChosenLine() {
        ChordDirectoryDialog dialog(8, 2, false);
        QVERIFY(showAndActivate(dialog));
        QListWidget* list = listOf(dialog);
        const QPoint line2 = list->visualItemRect(list->item(2)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, line2);
        QCOMPARE(selectedRow(list), 2);
        QCOMPARE(list->currentRow(), 2);
    }

    // Keypad Enter accepts as Return does; with nothing opened or picked the result is -1.
    void okWithoutSelectionGivesNone() {
        ChordDirectoryDialog dialog(1, -1, false);
        QVERIFY(showAndActivate(dialog));
        QTest::keyClick(listOf(dialog), Qt::Key_Enter);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.selectedIndex(), -1);
    }

    void cancelAfterPagingKeepsTheOpeningValues_data() {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Cancel button") << false;
        QTest::newRow("Escape") << true;
    }

    void cancelAfterPagingKeepsTheOpeningValues() {
        QFETCH(bool, byEscape);
        ChordDirectoryDialog dialog(8, 4, false);
        QVERIFY(showAndActivate(dialog));
        QListWidget* list = listOf(dialog);
        QTest::keyClick(list, Qt::Key_PageUp, Qt::ControlModifier);
        dialog.findChild<QCheckBox*>()->click();
        // Focus goes back to the list so that Down and Escape reach it as a user's keys would.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        if (byEscape) {
            QTest::keyClick(list, Qt::Key_Escape);
        } else {
            QTest::mouseClick(buttonOf(dialog, "Cancel"), Qt::LeftButton);
        }
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(dialog.root(), 8);
        QCOMPARE(dialog.selectedIndex(), 4);
        QVERIFY(!dialog.shortNames());
    }
};

QTEST_MAIN(ChdirDialogTest)
#include "chord_directory_dialog_qtest.moc"
