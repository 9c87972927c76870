#include <QLoggingCategory>
#include <QtTest>

#include "draw/drawing_fixture.h"
#include "layout/page_layout.h"

namespace melvore {

namespace {

constexpr int kMajor = 0;
constexpr int kNinth = 8;
constexpr int kNoteC = 3;

// The runs of dark pixels along a row (or a column) of an image: where each starts, and
// how long it is.
struct Run {
    int start;
    int length;
};

std::vector<Run> darkRuns(const QImage& image, int fixed, int from, int to, bool alongRow) {
    std::vector<Run> runs;
    for (int i = from; i <= to; ++i) {
        const QRgb pixel = alongRow ? image.pixel(i, fixed) : image.pixel(fixed, i);
        if (!isDark(pixel)) {
            continue;
        }
        if (!runs.empty() && runs.back().start + runs.back().length == i) {
            ++runs.back().length;
        } else {
            runs.push_back({i, 1});
        }
    }
    return runs;
}

// Device pixels of a number of logical units on a screen of `ratio` times 96 DPI.
int devicePixels(int units, double ratio) {
    return static_cast<int>(units * 0.096 * ratio);
}

QImage drawnAt(const PaintContext& context, double ratio, QSize logicalSize) {
    QImage image(logicalSize * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintAtDevicePixels(painter, context, context.doc.currentPage(), ratio);
    return image;
}

QtMessageHandler previousHandler = nullptr;
QStringList loggedCategories;

void recordCategory(QtMsgType, const QMessageLogContext& context, const QString&) {
    loggedCategories << QString::fromLatin1(context.category);
}

}  // namespace

class PaintDevicesTest : public QObject {
    Q_OBJECT

private slots:
    void linesAreEvenOnAScaledScreen_data();
    void linesAreEvenOnAScaledScreen();
    void thePageHoldsEverythingDrawnOnIt_data();
    void thePageHoldsEverythingDrawnOnIt();
    void svgLinesCoverWholePixels();
    void paperIsDrawnInTwipsWithoutScreenScaling();
    void aDrawingFailureIsLogged();
};

void PaintDevicesTest::linesAreEvenOnAScaledScreen_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("lineWidth");
    QTest::newRow("100 %") << 1.0 << 1;
    QTest::newRow("125 %") << 1.25 << 1;
    QTest::newRow("150 %") << 1.5 << 1;
    QTest::newRow("200 %") << 2.0 << 2;
}

void PaintDevicesTest::linesAreEvenOnAScaledScreen() {
    QFETCH(double, ratio);
    QFETCH(int, lineWidth);
    Drawing drawing;
    drawing.doc.chooseDirectoryChord(noteBitOf(kNoteC), kMajor, false);
    const QImage image = drawnAt(drawing.context(), ratio, QSize(400, 300));
    const int u = 40;

    // Across the first frame just below its last fret line, clear of every dot: six strings.
    const std::vector<Run> strings =
        darkRuns(image, devicePixels(53 * u, ratio), devicePixels(3 * u, ratio),
                 devicePixels(39 * u, ratio), true);
    QCOMPARE(strings.size(), std::size_t{6});
    // Down between the two lowest strings: the nut and four fret lines.
    const std::vector<Run> frets =
        darkRuns(image, devicePixels(9 * u, ratio), devicePixels(15 * u, ratio),
                 devicePixels(58 * u, ratio), false);
    QCOMPARE(frets.size(), std::size_t{5});

    for (const std::vector<Run>* lines : {&strings, &frets}) {
        int narrowest = lines->front().start;
        int widest = 0;
        for (std::size_t i = 0; i < lines->size(); ++i) {
            QCOMPARE((*lines)[i].length, lineWidth);
            if (i > 0) {
                const int spacing = (*lines)[i].start - (*lines)[i - 1].start;
                narrowest = std::min(narrowest, spacing);
                widest = std::max(widest, spacing);
            }
        }
        QVERIFY2(widest - narrowest <= 1, "lines evenly spaced to a device pixel");
    }
}

void PaintDevicesTest::thePageHoldsEverythingDrawnOnIt_data() {
    QTest::addColumn<int>("chordsPerRow");
    for (int perRow = 3; perRow <= 6; ++perRow) {
        QTest::newRow(QByteArray::number(perRow) + " to a row") << perRow;
    }
}

void PaintDevicesTest::thePageHoldsEverythingDrawnOnIt() {
    QFETCH(int, chordsPerRow);
    Drawing drawing(chordsPerRow);
    // Regular span: C ninth has 91 fingerings.
    drawing.settings.change([](SettingsRecord& r) { r.toggleSpan(); });
    drawing.doc.chooseDirectoryChord(noteBitOf(kNoteC), kNinth, false);
    const int u = drawing.doc.frameUnit();
    ScreenDpi at96;
    const LSize extent =
        chordDisplayExtent(u, drawing.doc.voicingCount(), drawingScale(at96, false));
    const QSize page(devicePixels(extent.cx, 1.0), devicePixels(extent.cy, 1.0));

    // Some frame at the end of a row starts beyond fret 9: its number has two digits.
    bool twoDigitsAtTheEnd = false;
    for (int j = chordsPerRow - 1; j < drawing.doc.voicingCount(); j += chordsPerRow) {
        twoDigitsAtTheEnd = twoDigitsAtTheEnd || drawing.doc.voicing(j).window >= 10;
    }
    QVERIFY(twoDigitsAtTheEnd);

    for (int shown = 0; shown < drawing.doc.pageCount(); ++shown) {
        const QImage image = drawing.image(page + QSize(200, 200));
        for (int y = 0; y < image.height(); ++y) {
            for (int x = y < page.height() ? page.width() : 0; x < image.width(); ++x) {
                if (!isWhite(image.pixel(x, y))) {
                    QFAIL(qPrintable(QString("page %1 drawn at %2, %3 beyond %4 x %5")
                                         .arg(shown + 1)
                                         .arg(x)
                                         .arg(y)
                                         .arg(page.width())
                                         .arg(page.height())));
                }
            }
        }
        drawing.doc.showNextPage();
    }
}

void PaintDevicesTest::svgLinesCoverWholePixels() {
    // The fretboard has lines of one pixel and the nut of two at 96 DPI.
    Drawing drawing;
    drawing.doc.toggleFretboard();
    const QString svg = svgOf(drawing.context());
    static const QRegularExpression widthOrPoints(
        "stroke-width=\"([0-9.]+)\"|<polyline[^>]* points=\"([^\"]*)\"");
    int width = 0;
    std::map<int, int> linesOfWidth;
    for (const QRegularExpressionMatch& match : widthOrPoints.globalMatch(svg)) {
        if (!match.captured(1).isEmpty()) {
            width = qRound(match.captured(1).toDouble());
            continue;
        }
        ++linesOfWidth[width];
        // An odd width is centred on a pixel's middle, an even one on a pixel's edge.
        const QString fraction = width % 2 == 1 ? ".5" : "";
        for (const QString& point : match.captured(2).split(' ', Qt::SkipEmptyParts)) {
            for (const QString& coordinate : point.split(',')) {
                QVERIFY2(QRegularExpression("^-?\\d+" + QRegularExpression::escape(fraction) + "$")
                             .match(coordinate)
                             .hasMatch(),
                         qPrintable(QString("%1 of a line %2 wide").arg(coordinate).arg(width)));
            }
        }
    }
    QCOMPARE(linesOfWidth[1], 6 + 15);  // strings and fret lines
    QCOMPARE(linesOfWidth[2], 1);       // the nut
}

void PaintDevicesTest::paperIsDrawnInTwipsWithoutScreenScaling() {
    Drawing drawing;
    // Smoothed dots on screen; paper always has plain ones.
    drawing.settings.change([](SettingsRecord& r) { r.graphx = DotMode::Smooth; });
    drawing.doc.chooseDirectoryChord(noteBitOf(kNoteC), kMajor, false);
    PaintContext context = drawing.context();
    context.printing = true;
    context.devicePixelsPerInch = 600;
    context.screen.readOnce(144, 144);  // a screen at 150 % changes nothing on paper
    QImage image(1400, 1400, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        paintDocument(painter, context, 0);
    }
    // u 40 in twips at 600 DPI: strings at 6u .. 36u are 100 .. 600 pixels across, the frame
    // pen of 10 twips is 4 pixels.
    const auto twipsToPixels = [](int twips) { return twips * 600 / 1440; };
    const std::vector<Run> strings = darkRuns(image, twipsToPixels(53 * 40), twipsToPixels(3 * 40),
                                              twipsToPixels(39 * 40), true);
    QCOMPARE(strings.size(), std::size_t{6});
    for (int i = 0; i < 6; ++i) {
        const int expected = twipsToPixels((6 + 6 * i) * 40);
        QVERIFY(std::abs(strings[i].start + strings[i].length / 2 - expected) <= 1);
        QCOMPARE(strings[i].length, 4);
    }
    // The dot of the 2nd string at the first fret is filled: its centre is dark.
    const QPoint dot(twipsToPixels(30 * 40), twipsToPixels(24 * 40));
    QVERIFY(isDark(image.pixel(dot)));
}

void PaintDevicesTest::aDrawingFailureIsLogged() {
    Drawing drawing;
    drawing.doc.chooseDirectoryChord(noteBitOf(kNoteC), kMajor, false);
    QLoggingCategory::setFilterRules("melvore.drawing.debug=true");
    loggedCategories.clear();
    previousHandler = qInstallMessageHandler(recordCategory);
    {
        QPainter inactive;  // nothing can be drawn on it
        paintDocument(inactive, drawing.context(), 0);
    }
    qInstallMessageHandler(previousHandler);
    QLoggingCategory::setFilterRules("");
    QVERIFY(loggedCategories.contains("melvore.drawing"));
}

}  // namespace melvore

QTEST_MAIN(melvore::PaintDevicesTest)
#include "paint_devices_qtest.moc"
