/*
 * Drives the Size and Language dialogs as a keyboard user would and checks what they show and what
 * they return. Each dialog is built on a starting value, then shown and activated through
 * showAndActivate. typeKeys then feeds it keys, sending each one to whichever widget has focus at
 * that moment, so a key that moves focus or closes the dialog changes where the next key goes.
 * Data-driven tests pair a starting value and a key list with the expected dialog result and the
 * value the dialog reports afterwards: Accepted for Return or Enter, Rejected for Escape.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>

#include "dialogs/language_dialog.h"
#include "dialogs/size_dialog.h"
#include "support/window_helpers.h"

using melvore::LanguageDialog;
using melvore::SizeDialog;

using melvore::test::showAndActivate;

namespace {

// Types the keys into whatever has the focus, one at a time, as a user would.
void typeKeys(const QList<Qt::Key>& keys) {
    for (Qt::Key key : keys) {
        // focusWidget is read again for every key, so after a key that closes the dialog any later
        // key would go elsewhere; each row below ends on its closing key.
        QTest::keyClick(QApplication::focusWidget(), key);
    }
}

}  // namespace

class SizeLanguageDialogTest : public QObject {
    Q_OBJECT

private slots:
    void sizeDialogShowsItsChoices() {
        // Opened on 5, so the radio button for 5 must be both checked and holding the focus.
        SizeDialog dialog(5);
        QVERIFY(showAndActivate(dialog));
        QCOMPARE(dialog.windowTitle(), QString("Size"));
        QCOMPARE(dialog.findChild<QGroupBox*>()->title(), QString("Chords per row"));
        QStringList texts;
        // The texts are collected in the order findChildren returns the buttons, and the
        // comparison expects that order to be 3 to 6.
        for (auto* choice : dialog.findChildren<QRadioButton*>()) {
            texts << choice->text();
        }
        QCOMPARE(texts, (QStringList{"3", "4", "5", "6"}));
        auto* focused = qobject_cast<QRadioButton*>(QApplication::focusWidget());
        QVERIFY(focused != nullptr);
        QVERIFY(focused->isChecked());
        QCOMPARE(focused->text(), QString("5"));
    }

    void sizeChosenWithTheKeyboard_data() {
        QTest::addColumn<int>("opened");
        QTest::addColumn<QList<Qt::Key>>("keys");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("chosen");

        const int ok = QDialog::Accepted;
        const int cancel = QDialog::Rejected;
        // Rows read: opened size, keys, expected result, size reported. Down and Right move to the
        // next size, Up and Left to the one before, and both ends wrap: Down from 6 gives 3, Left
        // from 3 gives 6.
        QTest::newRow("Enter keeps the size") << 4 << QList{Qt::Key_Return} << ok << 4;
        QTest::newRow("down one") << 4 << QList{Qt::Key_Down, Qt::Key_Return} << ok << 5;
        QTest::newRow("up to the top")
            << 6 << QList{Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Enter} << ok << 3;
        QTest::newRow("right moves on too") << 3 << QList{Qt::Key_Right, Qt::Key_Return} << ok << 4;
        QTest::newRow("down wraps round") << 6 << QList{Qt::Key_Down, Qt::Key_Return} << ok << 3;
        QTest::newRow("left wraps round") << 3 << QList{Qt::Key_Left, Qt::Key_Return} << ok << 6;
        // After Escape the dialog is Rejected and chordsPerRow still reports 3, the size it opened
        // on, despite the two Down moves.
        QTest::newRow("Escape forgets the move")
            << 3 << QList{Qt::Key_Down, Qt::Key_Down, Qt::Key_Escape} << cancel << 3;
        // 9 lies outside 3 to 6 and the dialog opens with 6 checked, so Return alone yields 6.
        QTest::newRow("a size out of range opens on 6") << 9 << QList{Qt::Key_Return} << ok << 6;
    }

    void sizeChosenWithTheKeyboard() {
        QFETCH(int, opened);
        QFETCH(QList<Qt::Key>, keys);
        QFETCH(int, result);
        QFETCH(int, chosen);
        SizeDialog dialog(opened);
        QVERIFY(showAndActivate(dialog));
        typeKeys(keys);
        // Both values are read after the dialog has closed on the last key.
        QCOMPARE(dialog.result(), result);
        QCOMPARE(dialog.chordsPerRow(), chosen);
    }

    void languageDialogShowsItsTexts() {
        // false opens the dialog with the German check box clear.
        LanguageDialog dialog(false);
        QVERIFY(showAndActivate(dialog));
        QCOMPARE(dialog.windowTitle(), QString("Language"));
        auto* group = dialog.findChild<QGroupBox*>();
        QCOMPARE(group->title(), QString("German Note symbols"));
        QCOMPARE(group->findChild<QCheckBox*>()->text(), QString("Select"));
        QCOMPARE(group->findChild<QLabel*>()->text(), QString("Ab->As, A#->Ais,Bb->B, B->H etc."));
        // The check box itself, not the group, must hold the focus so that Space in the keyboard
        // tests toggles it at once.
        QCOMPARE(QApplication::focusWidget(), group->findChild<QCheckBox*>());
    }

    void germanTickedWithTheKeyboard_data() {
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QList<Qt::Key>>("keys");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("german");

        const int ok = QDialog::Accepted;
        const int cancel = QDialog::Rejected;
        // Space toggles the box and Return or Enter accepts; after Escape german() reports the
        // state the dialog opened with, even though Space had ticked it.
        QTest::newRow("tick") << false << QList{Qt::Key_Space, Qt::Key_Return} << ok << true;
        QTest::newRow("untick") << true << QList{Qt::Key_Space, Qt::Key_Enter} << ok << false;
        QTest::newRow("unchanged") << true << QList{Qt::Key_Return} << ok << true;
        QTest::newRow("Escape forgets the tick")
            << false << QList{Qt::Key_Space, Qt::Key_Escape} << cancel << false;
    }

    void germanTickedWithTheKeyboard() {
        QFETCH(bool, opened);
        QFETCH(QList<Qt::Key>, keys);
        QFETCH(int, result);
        QFETCH(bool, german);
        LanguageDialog dialog(opened);
        QVERIFY(showAndActivate(dialog));
        typeKeys(keys);
        QCOMPARE(dialog.result(), result);
        QCOMPARE(dialog.german(), german);
    }
};

QTEST_MAIN(SizeLanguageDialogTest)
#include "size_language_dialog_qtest.moc"
