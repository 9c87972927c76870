/*
 * Drives the font dialog from the keyboard, the way a user would, and checks what it lists, what
 * it refuses and what it returns. The tests cover the face filter, the size limits of each page,
 * the attributes stored on OK, accessible names with tab order, and the drawn sample. Most tests
 * pass a fixed face list, so the listed rows can be predicted; one test uses the machine's
 * installed faces. The helpers in the anonymous namespace find child widgets by object name, so
 * the dialog must keep the names "faceList", "size", "styleList", "filterFonts" and "sample".
 */
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

#include "dialogs/filtered_font_dialog.h"
#include "draw/faces.h"
#include "support/keyboard.h"
#include "support/window_helpers.h"

using namespace melvore;
using melvore::test::messageShownBy;
using melvore::test::NextDialog;
using melvore::test::pressByKeyboard;
using melvore::test::showAndActivate;
using melvore::test::tabTo;

namespace {

// Fields in order are face, colour, sizeWeight, attributes, minSize and maxSize. sizeWeight holds
// the size in tenths of a point above bit 16 and the weight below it, so (120 << 16) + 500 is 12
// points at weight 500. The limits 120 and 280 are tenths too and match the Display page's
// "between 12 and 28 points" refusal.
const FontSetting kHeaderFont{"Arial", 0, (120u << 16) + 500, 0, 120, 280};
// Same 12 point face, with limits of 80 and 180 tenths, matching the Scratch Pad's 8 to 18 point
// range.
const FontSetting kTitleFont{"Arial", 0, (120u << 16) + 500, 0, 80, 180};
// With the filter on, the dialog lists Arial, Times New Roman and Verdana from these faces. With
// it off, Arial Black is added. Wingdings shows in neither list.
const std::vector<std::string> kSomeFaces = {"Arial", "Arial Black", "Times New Roman", "Verdana",
                                             "Wingdings"};

// Collects row texts from top to bottom, so a whole list can be checked with one QCOMPARE.
QStringList textsOf(const QListWidget& list) {
    QStringList texts;
    for (int row = 0; row < list.count(); ++row) {
        texts << list.item(row)->text();
    }
    return texts;
}

QStringList textsOf(const QComboBox& box) {
    QStringList texts;
    for (int index = 0; index < box.count(); ++index) {
        texts << box.itemText(index);
    }
    return texts;
}

// Every caller dereferences the result, so a renamed list crashes the test rather than failing a
// comparison.
QListWidget* faceList(FilteredFontDialog& dialog) {
    return dialog.findChild<QListWidget*>("faceList");
}

// Returns an empty string when nothing is current, so an emptied list compares instead of
// crashing.
QString currentFace(FilteredFontDialog& dialog) {
    const QListWidgetItem* item = faceList(dialog)->currentItem();
    return item == nullptr ? QString() : item->text();
}

// What a screen reader calls a control: the label it is tied to (as combo boxes are on
// Linux), else its own name.
QString spokenName(QWidget* control) {
    QAccessibleInterface* info = QAccessible::queryAccessibleInterface(control);
    const auto labels = info->relations(QAccessible::Label);
    // Only combo boxes take their tied label's name; any other control uses its own Name. A
    // trailing ':' is chopped, so a label ending in a colon matches the bare word.
    const QString name = qobject_cast<QComboBox*>(control) == nullptr || labels.isEmpty()
                             ? info->text(QAccessible::Name)
                             : labels.first().first->text(QAccessible::Name);
    return name.endsWith(':') ? name.chopped(1) : name;
}

// Types a size into the size box and presses Enter, as a user would.
void typeSizeAndConfirm(FilteredFontDialog& dialog, const QString& size) {
    auto* box = dialog.findChild<QComboBox*>("size");
    box->setFocus();
    // Select-all followed by Backspace clears the current size, so the typed text replaces it
    // instead of being appended. Return then confirms the dialog as OK would.
    box->lineEdit()->selectAll();
    QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
    QTest::keyClicks(box->lineEdit(), size);
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
}

}  // namespace

// The font dialog of the Display and Scratch Pad pages, driven by keyboard.
class FilteredFontDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the filter's starting state, the faces listed then, and the faces listed
    // after the box is toggled. Verdana is in both lists, so it must stay current both ways.
    void filterChoosesTheFaces_data() {
        QTest::addColumn<bool>("filterFonts");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("listedAfterToggle");
        const QStringList common = {"Arial", "Times New Roman", "Verdana"};
        const QStringList all = {"Arial", "Arial Black", "Times New Roman", "Verdana"};
        QTest::newRow("filter on") << true << common << all;
        QTest::newRow("filter off") << false << all << common;
    }

    void filterChoosesTheFaces() {
        QFETCH(bool, filterFonts);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, listedAfterToggle);
        FontSetting setting = kHeaderFont;
        setting.face = "Verdana";
        FilteredFontDialog dialog(setting, FontPage::Display, filterFonts, kSomeFaces);
        QVERIFY(showAndActivate(dialog));
        auto* filter = dialog.findChild<QCheckBox*>("filterFonts");
        QCOMPARE(filter->text(), QString("Filter fonts"));
        QCOMPARE(filter->isChecked(), filterFonts);
        QCOMPARE(textsOf(*faceList(dialog)), listed);
        QCOMPARE(currentFace(dialog), QString("Verdana"));

        // Toggling rebuilds the list in place; the current face has to survive the rebuild.
        QVERIFY(pressByKeyboard(filter));
        QCOMPARE(textsOf(*faceList(dialog)), listedAfterToggle);
        QCOMPARE(currentFace(dialog), QString("Verdana"));
    }

    // Arial Black is row 1 only in the unfiltered list. Filtering drops it, so the selection falls
    // back to the first row, Arial.
    void aFaceTheFilterDropsGivesWayToTheFirst() {
        FilteredFontDialog dialog(kHeaderFont, FontPage::Display, false, kSomeFaces);
        QVERIFY(showAndActivate(dialog));
        faceList(dialog)->setCurrentRow(1);  // Arial Black
        QVERIFY(pressByKeyboard(dialog.findChild<QCheckBox*>("filterFonts")));
        QCOMPARE(currentFace(dialog), QString("Arial"));
    }

    // The filter removes both given faces, so the list is empty with no current item, while the
    // style list still offers 4 entries. Return accepts anyway and stores Arial as the face.
    void anEmptiedListSelectsNothingAndOkStoresArial() {
        FontSetting setting = kHeaderFont;
        setting.face = "DejaVu Sans";
        FilteredFontDialog dialog(setting, FontPage::Display, true, {"DejaVu Sans", "Wingdings"});
        QVERIFY(showAndActivate(dialog));
        QCOMPARE(faceList(dialog)->count(), 0);
        QVERIFY(faceList(dialog)->currentItem() == nullptr);
        QCOMPARE(dialog.findChild<QListWidget*>("styleList")->count(), 4);
        QTest::keyClick(faceList(dialog), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.fontSetting().face, std::string("Arial"));
    }

    // No face list is passed here, so the dialog reads the machine's faces, and the checks depend
    // on Liberation Sans and the four named faces being installed.
    void theMachinesFacesWithTheirStandIns() {
        const std::vector<std::string> faces = fontDialogFaces(installedFaces());
        FilteredFontDialog filtered(kHeaderFont, FontPage::Display, true);
        const QStringList common = textsOf(*faceList(filtered));
        for (const char* face : {"Arial", "Courier New", "Helvetica", "Times New Roman"}) {
            QVERIFY2(common.contains(face), face);
        }
        QVERIFY(!common.contains("Liberation Sans"));
        FilteredFontDialog unfiltered(kHeaderFont, FontPage::Display, false);
        const QStringList all = textsOf(*faceList(unfiltered));
        QVERIFY(all.contains("Liberation Sans"));
        QVERIFY(all.contains("Arial"));
        // The unfiltered list must hold exactly the entries fontDialogFaces gives, sorted without
        // regard to case and with no repeats; removeDuplicates returning 0 proves there are none.
        QCOMPARE(all.size(), static_cast<qsizetype>(faces.size()));
        QStringList sorted = all;
        sorted.sort(Qt::CaseInsensitive);
        QCOMPARE(all, sorted);
        QCOMPARE(sorted.removeDuplicates(), 0);
    }

    // An empty refusal means the size is accepted, and sizeWeight is then the expected result. For
    // example, 12.5 becomes 125 tenths, giving (125 << 16) + 500 with the weight kept at 500.
    // Non-numeric and empty text get the page's range message.
    void sizesWithinThePagesLimits_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<quint32>("sizeWeight");
        const QString display = "Size must be between 12 and 28 points.";
        const QString pad = "Size must be between 8 and 18 points.";
        const auto d = static_cast<int>(FontPage::Display);
        const auto s = static_cast<int>(FontPage::ScratchPad);
        QTest::newRow("display 36 refused") << d << "36" << display << 0u;
        QTest::newRow("display 11.9 refused") << d << "11.9" << display << 0u;
        QTest::newRow("display 28 taken") << d << "28" << QString() << (280u << 16) + 500;
        QTest::newRow("display 12.5 taken") << d << "12.5" << QString() << (125u << 16) + 500;
        QTest::newRow("pad 20 refused") << s << "20" << pad << 0u;
        QTest::newRow("pad 8 taken") << s << "8" << QString() << (80u << 16) + 500;
        QTest::newRow("pad 18 taken") << s << "18" << QString() << (180u << 16) + 500;
        QTest::newRow("pad text refused") << s << "big" << pad << 0u;
        QTest::newRow("pad empty refused") << s << "" << pad << 0u;
    }

    void sizesWithinThePagesLimits() {
        QFETCH(int, page);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        QFETCH(quint32, sizeWeight);
        const auto fontPage = static_cast<FontPage>(page);
        // Each page starts from a setting whose size lies inside that page's limits, so only the
        // typed size can be refused.
        const FontSetting& setting = fontPage == FontPage::Display ? kHeaderFont : kTitleFont;
        FilteredFontDialog dialog(setting, fontPage, true, kSomeFaces);
        QVERIFY(showAndActivate(dialog));
        // The returned text is that of the message box shown during the typing; it is empty when
        // none appeared.
        const QString shown = messageShownBy([&] { typeSizeAndConfirm(dialog, typed); });
        QCOMPARE(shown, refusal);
        if (refusal.isEmpty()) {
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(dialog.fontSetting().sizeWeight, sizeWeight);
        } else {
            // A refused size leaves the dialog open with the setting exactly as it started.
            QVERIFY(dialog.isVisible());
            QCOMPARE(dialog.fontSetting(), setting);
        }
    }

    // Display offers 12 to 28 in steps of 2. The Scratch Pad offers 8 to 12 in steps of 1, then 14
    // to 18 in steps of 2, and preselects 12 from kTitleFont's 120 tenths.
    void theSizeListKeepsToThePagesLimits() {
        FilteredFontDialog display(kHeaderFont, FontPage::Display, true, kSomeFaces);
        QCOMPARE(textsOf(*display.findChild<QComboBox*>("size")),
                 (QStringList{"12", "14", "16", "18", "20", "22", "24", "26", "28"}));
        FilteredFontDialog pad(kTitleFont, FontPage::ScratchPad, true, kSomeFaces);
        QCOMPARE(textsOf(*pad.findChild<QComboBox*>("size")),
                 (QStringList{"8", "9", "10", "11", "12", "14", "16", "18"}));
        QCOMPARE(pad.findChild<QComboBox*>("size")->currentText(), QString("12"));
    }

    // Steps, each by keyboard: type-ahead to Times New Roman, End for the last style, the
    // underline box, Red in the colour box, then size 14 with Return. Bold Italic gives weight
    // 700, so the result is (140 << 16) + 700. Red is stored as 0x0000FF, and the limits stay at
    // the Display page's 120 and 280.
    void okGivesTheChoiceWithItsAttributesWord() {
        FilteredFontDialog dialog(kHeaderFont, FontPage::Display, true, kSomeFaces);
        QVERIFY(showAndActivate(dialog));
        QTest::keyClicks(faceList(dialog), "Times");  // type-ahead
        QCOMPARE(currentFace(dialog), QString("Times New Roman"));
        auto* styles = dialog.findChild<QListWidget*>("styleList");
        QVERIFY(tabTo(styles));
        QTest::keyClick(styles, Qt::Key_End);
        QCOMPARE(styles->currentItem()->text(), QString("Bold Italic"));
        QVERIFY(pressByKeyboard(dialog.findChild<QCheckBox*>("underline")));
        auto* colour = dialog.findChild<QComboBox*>("colour");
        QVERIFY(tabTo(colour));
        QTest::keyClicks(colour, "Red");
        QCOMPARE(colour->currentText(), QString("Red"));
        typeSizeAndConfirm(dialog, "14");

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const FontSetting& chosen = dialog.fontSetting();
        QCOMPARE(chosen.face, std::string("Times New Roman"));
        QCOMPARE(chosen.sizeWeight, (140u << 16) + 700);
        QCOMPARE(chosen.colour, 0x0000FFu);
        // Italic and underline, output precision stored as 1, variable pitch.
        QCOMPARE(chosen.attributes, 0x100u | 0x200u | 0x10000u | 0x1000000u);
        QCOMPARE(chosen.minSize, 120);
        QCOMPARE(chosen.maxSize, 280);
    }

    void okUntouchedKeepsTheSetting() {
        // Weight 500 shows as "Regular" but stays 500; a colour of no name shows as "Custom".
        const FontSetting setting{"Times New Roman",
                                  0x123456,
                                  (160u << 16) + 500,
                                  204 | 0x400 | 0x800 | 0x30000 | 0x1000000 | 0x2000000,
                                  80,
                                  180};
        // Return on the face list accepts without any change. Every field must come back equal,
        // including the extra attribute bits and the colour that has no name.
        FilteredFontDialog dialog(setting, FontPage::ScratchPad, true, kSomeFaces);
        QVERIFY(showAndActivate(dialog));
        QCOMPARE(dialog.findChild<QListWidget*>("styleList")->currentItem()->text(),
                 QString("Regular"));
        QCOMPARE(dialog.findChild<QComboBox*>("colour")->currentText(), QString("Custom"));
        QTest::keyClick(faceList(dialog), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.fontSetting(), setting);
    }

    // chooseFont returns true only on OK and writes the setting only then. Each NextDialog handles
    // the next dialog that chooseFont opens; Escape cancels the first one.
    void chooseFontReplacesTheSettingOnlyOnOk() {
        FontSetting setting = kTitleFont;
        const NextDialog cancel([](QDialog& dialog) {
            auto& font = static_cast<FilteredFontDialog&>(dialog);
            QTest::keyClicks(faceList(font), "Times");
            QTest::keyClick(faceList(font), Qt::Key_Escape);
            return true;
        });
        QVERIFY(!chooseFont(nullptr, setting, FontPage::ScratchPad, true));
        QVERIFY(cancel.passed());
        QCOMPARE(setting, kTitleFont);

        const NextDialog ok([](QDialog& dialog) {
            auto& font = static_cast<FilteredFontDialog&>(dialog);
            QTest::keyClicks(faceList(font), "Times");
            typeSizeAndConfirm(font, "10");
            return true;
        });
        // 10 lies inside the Scratch Pad's 8 to 18 range. The weight is untouched, so it stays 500
        // in (100 << 16) + 500.
        QVERIFY(chooseFont(nullptr, setting, FontPage::ScratchPad, true));
        QVERIFY(ok.passed());
        QCOMPARE(setting.face, std::string("Times New Roman"));
        QCOMPARE(setting.sizeWeight, (100u << 16) + 500);
    }

    // Focus must start on the face list. Each visible child that takes Tab focus, other than line
    // edits such as a combo box's editor, must have a non-empty spoken name and be reachable by
    // Tab. Together these names must include all nine listed.
    void everyControlIsNamedAndReachedByTab() {
        FilteredFontDialog dialog(kHeaderFont, FontPage::Display, true, kSomeFaces);
        QVERIFY(showAndActivate(dialog));
        QCOMPARE(dialog.windowTitle(), QString("Font"));
        QCOMPARE(QApplication::focusWidget(), faceList(dialog));
        QStringList names;
        for (QWidget* control : dialog.findChildren<QWidget*>()) {
            if (control->focusPolicy() & Qt::TabFocus && control->isVisibleTo(&dialog) &&
                !qobject_cast<QLineEdit*>(control)) {
                const QString name = spokenName(control);
                QVERIFY2(!name.isEmpty(), control->metaObject()->className());
                names << name;
                QVERIFY2(tabTo(control), qPrintable(name));
            }
        }
        for (const char* name : {"Font", "Filter fonts", "Font style", "Size", "Strikeout",
                                 "Underline", "Colour", "OK", "Cancel"}) {
            QVERIFY2(names.contains(name), qPrintable(names.join(',')));
        }
        QCOMPARE(dialog.findChild<QLabel*>("sample")->accessibleName(), QString("Sample"));
    }

    void theSampleShowsTheChoice() {
        FontSetting setting = kHeaderFont;
        setting.face = "Times New Roman";
        setting.colour = 0x0000FF;  // red
        setting.sizeWeight = (280u << 16) + 700;
        // Unfiltered, and with no face list passed, so the machine's faces are used.
        FilteredFontDialog dialog(setting, FontPage::Display, false);
        QVERIFY(showAndActivate(dialog));
        auto* sample = dialog.findChild<QLabel*>("sample");
        QCOMPARE(sample->font().pointSizeF(), 28.0);
        QVERIFY(sample->font().bold());
        QVERIFY(sample->accessibleDescription().contains("28 points, Bold"));

        // Grabs the whole dialog, then crops to the sample's rectangle mapped into dialog
        // coordinates. More than 200 strongly red pixels must appear, which shows that colour
        // 0x0000FF is drawn as red.
        const QImage image = dialog.grab().toImage();
        const QImage drawn = image.copy(QRect(sample->mapTo(&dialog, QPoint()), sample->size()));
        int red = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor pixel = drawn.pixelColor(x, y);
                red += pixel.red() > 200 && pixel.green() < 80 && pixel.blue() < 80 ? 1 : 0;
            }
        }
        QVERIFY2(red > 200, qPrintable(QString::number(red)));
    }
};

QTEST_MAIN(FilteredFontDialogTest)
#include "filtered_font_dialog_qtest.moc"
