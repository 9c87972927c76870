/*
 * Checks the toolbar icons that toolbarIcon draws for commands from commandTable. toolbarButtons
 * picks the commands with a non-zero toolbar group and a Button item. Every test walks that list,
 * and initTestCase stops the run if it is empty, so the loops cannot pass on nothing. Each icon is
 * rendered at three sizes and at device pixel ratios 1 and 2, measured with coverageOf, compared
 * with the other buttons' images and checked to scale. Every command outside the list must get a
 * null icon.
 */
#include <QImage>
#include <QSet>
#include <QtTest>

#include "shell/command_table.h"
#include "shell/toolbar_icons.h"

using namespace melvore;

namespace {

// The commands with a button on the main toolbar.
QList<const Command*> toolbarButtons() {
    QList<const Command*> buttons;
    for (const Command* command : commandTable()) {
        if (command->toolbar.group != 0 && command->toolbar.item == ToolbarItem::Button) {
            buttons << command;
        }
    }
    return buttons;
}

// Opaque pixels and distinct colours, to tell a drawing from an empty or flat image.
struct Coverage {
    // Pixels whose alpha is above 0, however faint.
    int opaquePixels = 0;
    // Distinct QRgb values among those pixels; alpha is part of the value, so one colour at two
    // opacities counts twice.
    int colours = 0;
};

Coverage coverageOf(const QImage& image) {
    Coverage coverage;
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) > 0) {
                ++coverage.opaquePixels;
                colours.insert(pixel);
            }
        }
    }
    coverage.colours = int(colours.size());
    return coverage;
}

}  // namespace

class ToolbarIconsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(!toolbarButtons().isEmpty()); }

    void everyButtonIsDrawnAtBothRatios_data() {
        QTest::addColumn<QSize>("imageSize");
        // Each row names the screen density its size serves; every size is drawn at both ratios
        // below.
        QTest::newRow("below 133 dpi") << QSize(16, 15);
        QTest::newRow("133 to 176 dpi") << QSize(22, 21);
        QTest::newRow("above 176 dpi") << QSize(28, 26);
    }

    void everyButtonIsDrawnAtBothRatios() {
        QFETCH(QSize, imageSize);
        for (const Command* command : toolbarButtons()) {
            const QIcon icon = toolbarIcon(*command, imageSize);
            QVERIFY2(!icon.isNull(), command->icon);
            for (int ratio : {1, 2}) {
                const QString where = QStringLiteral("%1 at %2x").arg(command->icon).arg(ratio);
                const QImage image = icon.pixmap(imageSize, ratio).toImage();
                // At ratio 2 the image is twice the size in pixels, so 16x15 gives 32x30.
                QCOMPARE(image.size(), imageSize * ratio);
                QCOMPARE(image.devicePixelRatio(), qreal(ratio));
                const Coverage coverage = coverageOf(image);
                const int area = image.width() * image.height();
                // More than an eighth of the pixels must be opaque: at 32x30, an area of 960, that
                // means at least 121.
                QVERIFY2(coverage.opaquePixels * 8 > area, qPrintable(where));
                // More than one colour rules out a flat block of a single colour.
                QVERIFY2(coverage.colours > 1, qPrintable(where));
            }
        }
    }

    // Drawn from its vectors for each ratio, not scaled up from a picture of one size: the SVG
    // icon engine is there.
    void isDrawnForAnySize() {
        const QSize imageSize(22, 21);
        for (const Command* command : toolbarButtons()) {
            const QIcon icon = toolbarIcon(*command, imageSize);
            // Asking for four times the size, 88x84, must give that size back; a QIcon holding
            // only a fixed pixmap reports no more than the pixmap's size.
            QCOMPARE(icon.actualSize(imageSize * 4), imageSize * 4);
        }
    }

    void everyButtonLooksDifferent() {
        QList<QImage> images;
        const QList<const Command*> buttons = toolbarButtons();
        for (const Command* command : buttons) {
            const QImage image =
                toolbarIcon(*command, QSize(16, 15)).pixmap(QSize(16, 15), 1).toImage();
            for (qsizetype other = 0; other < images.size(); ++other) {
                // Each image, at 16x15 and ratio 1, is compared with every earlier one, so two
                // identical drawings fail with both icon names.
                QVERIFY2(image != images[other],
                         qPrintable(
                             QStringLiteral("%1 and %2").arg(command->icon, buttons[other]->icon)));
            }
            images << image;
        }
    }

    void noIconForOtherCommands() {
        for (const Command* command : commandTable()) {
            // toolbarButtons is rebuilt on every pass and gives the same list each time.
            if (!toolbarButtons().contains(command)) {
                QVERIFY2(toolbarIcon(*command, QSize(16, 15)).isNull(),
                         qPrintable(QString::number(command->id)));
            }
        }
        // An empty size also gives a null icon for this command.
        QVERIFY(toolbarIcon(cmd::kBack, QSize()).isNull());
    }
};

QTEST_MAIN(ToolbarIconsTest)
#include "toolbar_icons_qtest.moc"
