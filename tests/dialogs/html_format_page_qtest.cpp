/*
 * Checks the HTML format page by clicking its controls and reading back format(). An out-of-range
 * font index is covered, as is the inline-style box that enables both group boxes, and the Default
 * and Background colour buttons. The Background button opens a colour dialog, which a NextDialog
 * answers.
 */
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QtTest>

#include "dialogs/html_format_page.h"
#include "support/window_helpers.h"

using namespace melvore;
using melvore::test::NextDialog;

namespace {

// Returns the first push button whose text matches exactly, '&' mnemonic included, or null when
// none does.
QPushButton* button(QWidget& dialog, const QString& text) {
    for (auto* found : dialog.findChildren<QPushButton*>()) {
        if (found->text() == text) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

class HtmlFormatDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Font index 9 is past the six entries, so the combo box shows no selection while format()
    // reports index 4. setCurrentIndex does not emit activated, so the test emits it to reach the
    // page's handler.
    void aFontBeyondTheListShowsNoneAndGivesTimesNewRoman() {
        HtmlFormatPage dialog({9, 0, 0xC0C0C0, true, false});
        auto* fonts = dialog.findChild<QComboBox*>("htmlFont");
        QCOMPARE(fonts->count(), 6);
        QCOMPARE(fonts->currentIndex(), -1);
        QCOMPARE(dialog.format().fontIndex, 4);
        fonts->setCurrentIndex(0);
        emit fonts->activated(0);
        QCOMPARE(dialog.format().fontIndex, 0);
    }

    void fontAndColoursFollowTheInlineStyle() {
        // With inline style off, both group boxes start disabled. One click on the only check box
        // enables them and sets inlineStyle.
        HtmlFormatPage dialog({1, 0, 0xC0C0C0, false, false});
        const auto groups = dialog.findChildren<QGroupBox*>();
        QCOMPARE(groups.size(), 2);
        for (QGroupBox* group : groups) {
            QVERIFY(!group->isEnabled());
        }
        auto* inlineStyle = dialog.findChild<QCheckBox*>();
        QCOMPARE(inlineStyle->text(), QString("Enable inline style"));
        inlineStyle->click();
        for (QGroupBox* group : groups) {
            QVERIFY(group->isEnabled());
        }
        QVERIFY(dialog.format().inlineStyle);
    }

    // Default sets the text colour to 0 and the background to 0xFFFFFF. Background then takes red
    // from the colour dialog as 0xFF0000, and every other field keeps its value.
    void defaultThenAChosenBackground() {
        HtmlFormatPage dialog({4, 0x123456, 0x654321, true, true});
        button(dialog, "&Default")->click();
        QCOMPARE(dialog.format().textColour, 0);
        QCOMPARE(dialog.format().backgroundColour, 0xFFFFFF);

        const NextDialog choose([](QDialog& chooser) {
            auto* colours = qobject_cast<QColorDialog*>(&chooser);
            if (colours == nullptr) {
                return false;
            }
            colours->setCurrentColor(Qt::red);
            chooser.accept();
            return true;
        });
        button(dialog, "&Background")->click();
        QVERIFY(choose.passed());
        QCOMPARE(dialog.format(), (HtmlFormat{4, 0, 0xFF0000, true, true}));
    }
};

QTEST_MAIN(HtmlFormatDialogTest)
#include "html_format_page_qtest.moc"
