/*
 * Checks the About box's title and labels and the two forms of its platform line, both through
 * platformLine directly and through the dialog's Platform button, which opens in the long form and
 * switches form on each click.
 */
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "dialogs/about_dialog.h"

using melvore::AboutDialog;
using melvore::PlatformFacts;
using melvore::platformLine;

// The About box's texts and its platform line.
class AboutDialogTest : public QObject {
    Q_OBJECT

private slots:
    void thePlatformLineHasALongAndAShortForm() {
        // The facts are the system name, version, aspect ratio and DPI, in the order the expected
        // text shows them.
        const PlatformFacts facts{"Debian GNU/Linux 12 (bookworm)", "12", 1.78f, 96};
        const QString shortForm = "Platform: Debian GNU/Linux 12 (bookworm) Version 12";
        QCOMPARE(platformLine(facts, false), shortForm);
        QCOMPARE(platformLine(facts, true), shortForm + "  Aspect Ratio:1.78 DPI:96");
        // With an empty version the Version part is left out, but the two spaces before Aspect
        // Ratio remain.
        QCOMPARE(platformLine({"Linux", "", 1.33f, 144}, true),
                 QString("Platform: Linux  Aspect Ratio:1.33 DPI:144"));
    }

    void aClickOnThePlatformLineSwitchesItsForm() {
        const PlatformFacts facts{"Debian GNU/Linux 12 (bookworm)", "12", 1.77f, 96};
        AboutDialog dialog(facts);
        QCOMPARE(dialog.windowTitle(), QString("About Melvore"));
        QStringList texts;
        for (auto* label : dialog.findChildren<QLabel*>()) {
            texts << label->text();
        }
        QVERIFY(texts.contains("Melvore"));
        QVERIFY(texts.contains("Version 1.40"));
        // The button is found by its accessible name, not its text, because its text changes with
        // each click.
        QPushButton* platform = nullptr;
        for (auto* button : dialog.findChildren<QPushButton*>()) {
            if (button->accessibleName() == "Platform") {
                platform = button;
            }
        }
        QVERIFY(platform != nullptr);
        QCOMPARE(platform->text(), platformLine(facts, true));
        platform->click();
        QCOMPARE(platform->text(), platformLine(facts, false));
        platform->click();
        QCOMPARE(platform->text(), platformLine(facts, true));
    }
};

QTEST_MAIN(AboutDialogTest)
#include "about_dialog_qtest.moc"
