#include <QImage>
#include <QSet>
#include <QtTest>

#include "shell/toolbar_icons.h"

using melvore::toolbarIcon;

namespace {

// The buttons of the main toolbar, left to right.
const QList<int> kToolbarCommands = {32819, 32820, 32778, 32780, 32783, 32811, 32772,
                                     32813, 32812, 57634, 32798, 57607, 57609, 32801,
                                     32802, 32803, 32804, 57664, 57669};

// Opaque pixels and distinct colours, to tell a drawing from an empty or flat image.
struct Coverage {
    int opaquePixels = 0;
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
    void everyButtonIsDrawnAtBothRatios_data() {
        QTest::addColumn<QSize>("imageSize");
        QTest::newRow("below 133 dpi") << QSize(16, 15);
        QTest::newRow("133 to 176 dpi") << QSize(22, 21);
        QTest::newRow("above 176 dpi") << QSize(28, 26);
    }

    void everyButtonIsDrawnAtBothRatios() {
        QFETCH(QSize, imageSize);
        for (int command : kToolbarCommands) {
            const QIcon icon = toolbarIcon(command, imageSize);
            QVERIFY2(!icon.isNull(), qPrintable(QString::number(command)));
            for (int ratio : {1, 2}) {
                const QString where = QStringLiteral("command %1 at %2x").arg(command).arg(ratio);
                const QImage image = icon.pixmap(imageSize, ratio).toImage();
                QCOMPARE(image.size(), imageSize * ratio);
                QCOMPARE(image.devicePixelRatio(), qreal(ratio));
                const Coverage coverage = coverageOf(image);
                const int area = image.width() * image.height();
                QVERIFY2(coverage.opaquePixels * 8 > area, qPrintable(where));
                QVERIFY2(coverage.colours > 1, qPrintable(where));
            }
        }
    }

    // Drawn for each ratio, not one scaled from the other.
    void carriesItsOwnPixmapForEachRatio() {
        const QSize imageSize(22, 21);
        for (int command : kToolbarCommands) {
            const QList<QSize> sizes = toolbarIcon(command, imageSize).availableSizes();
            QVERIFY2(sizes.contains(imageSize), qPrintable(QString::number(command)));
            QVERIFY2(sizes.contains(imageSize * 2), qPrintable(QString::number(command)));
        }
    }

    void everyButtonLooksDifferent() {
        QList<QImage> images;
        for (int command : kToolbarCommands) {
            const QImage image =
                toolbarIcon(command, QSize(16, 15)).pixmap(QSize(16, 15), 1).toImage();
            for (qsizetype other = 0; other < images.size(); ++other) {
                QVERIFY2(
                    image != images[other],
                    qPrintable(
                        QStringLiteral("%1 and %2").arg(command).arg(kToolbarCommands[other])));
            }
            images << image;
        }
    }

    void noIconForOtherCommands() {
        QVERIFY(toolbarIcon(32777, QSize(16, 15)).isNull());  // the size box, not a button
        QVERIFY(toolbarIcon(32784, QSize(16, 15)).isNull());
        QVERIFY(toolbarIcon(32819, QSize()).isNull());
    }
};

QTEST_MAIN(ToolbarIconsTest)
#include "toolbar_icons_qtest.moc"
