/*
 * Checks the chord frame geometry in logical units scaled by a frame unit u, and the fitting of
 * titles to a width. Most expected values are multiples of u. At u 40 the dot for string 0, fret 1
 * spans x 34u to 38u and y 22u to 26u, strings lie 6u apart with string 0 rightmost, and fret rows
 * are 8u apart below a nut at 20u. The position functions take a cell origin, u and a ScreenDpi,
 * and screenAt gives one that scales by dpi/96. Title fitting measures text with a width function
 * the caller passes in, here one unit per character.
 */
#include <QtTest>

#include "display/frame_geometry.h"
#include "display/title_fitting.h"

namespace melvore {

// QCOMPARE finds these overloads by argument lookup in this namespace and uses them to print
// rectangles and points when a comparison fails.
char* toString(const LRect& rect) {
    return QTest::toString(
        QString("(%1, %2, %3, %4)").arg(rect.left).arg(rect.top).arg(rect.right).arg(rect.bottom));
}

char* toString(const LPoint& point) {
    return QTest::toString(QString("(%1, %2)").arg(point.x).arg(point.y));
}

namespace {

// readOnce keeps only the first reading, and scaling stays off until enabled is set, so both steps
// are needed for a screen that scales by dpi/96.
ScreenDpi screenAt(int dpi) {
    ScreenDpi screen;
    screen.readOnce(dpi, dpi);
    screen.enabled = true;
    return screen;
}

// One unit of width per character.
int characters(const std::string& text) {
    return static_cast<int>(QString::fromStdString(text).size());
}

}  // namespace

class FrameGeometryTest : public QObject {
    Q_OBJECT

private slots:
    void dotsSitOnTheirStringsAndRows();
    void dotsScaleAsAWholeOnScreen();
    void linesOfTheFrame();
    void marksBesideTheStrings();
    void baseFretAndFingers();
    void titlesAboveOrBelow();
    void titlesFitOrAreCut_data();
    void titlesFitOrAreCut();
    void pageTitleIsCutByItsRatio();
};

void FrameGeometryTest::dotsSitOnTheirStringsAndRows() {
    const ScreenDpi at96 = screenAt(96);
    // Fret 1 on string 0 at u 40: 1360 = 34u and 880 = 22u, a 4u square.
    QCOMPARE(dotRect({0, 0}, 40, 0, 1, at96), (LRect{1360, 880, 1520, 1040}));
    // An open string is marked 4u above the nut, the lowest string leftmost.
    QCOMPARE(dotRect({0, 0}, 40, 5, 0, at96), (LRect{160, 560, 320, 720}));
    // At u 50 from origin (1760, 2080), string 2 is 12u left of string 0, at 22u, and fret 4 is
    // 24u below fret 1, at 46u, so 1100 = 22 * 50 and 2300 = 46 * 50.
    QCOMPARE(dotRect({1760, 2080}, 50, 2, 4, at96),
             (LRect{1760 + 1100, 2080 + 2300, 1760 + 1300, 2080 + 2500}));
    // With a base fret b above 0, fret f sits on row f - b + 1, so fret 8 at base 5 is row 4; with
    // base 0 the fret is its own row.
    QCOMPARE(markRow(5, 5), 1);
    QCOMPARE(markRow(8, 5), 4);
    QCOMPARE(markRow(3, 0), 3);
    QCOMPARE(markRow(0, 0), 0);
    QVERIFY(stringPlayed(20));
    QVERIFY(!stringPlayed(21));
}

void FrameGeometryTest::dotsScaleAsAWholeOnScreen() {
    // At 144 DPI every coordinate is 1.5 times its 96 DPI value: 1360 becomes 2040.
    QCOMPARE(dotRect({0, 0}, 40, 0, 1, screenAt(144)), (LRect{2040, 1320, 2280, 1560}));
    // The sum is scaled, not its parts: 1 + 35 at 150 % is 54, where 2 + 53 would be 55.
    QCOMPARE(rowMarkAt({1, 0}, 1, 0, 0, screenAt(144)).x, 54);
    // With enabled cleared, the same 144 DPI reading leaves the rectangle unscaled, as on paper.
    ScreenDpi paper = screenAt(144);
    paper.enabled = false;
    QCOMPARE(dotRect({0, 0}, 40, 0, 1, paper), (LRect{1360, 880, 1520, 1040}));
}

void FrameGeometryTest::linesOfTheFrame() {
    const ScreenDpi at96 = screenAt(96);
    // The string line runs from the nut at 20u down to 59u through the middle of its dots at 36u;
    // fret lines span from string 5 at 6u to string 0 at 36u and lie 8u apart, so fret 4 is at
    // 52u.
    QCOMPARE(frameString({0, 0}, 40, 0, at96).from, (LPoint{1440, 800}));
    QCOMPARE(frameString({0, 0}, 40, 0, at96).to, (LPoint{1440, 2360}));
    QCOMPARE(frameString({0, 0}, 40, 5, at96).from, (LPoint{240, 800}));
    QCOMPARE(frameFretLine({0, 0}, 40, 0, at96).from, (LPoint{240, 800}));
    QCOMPARE(frameFretLine({0, 0}, 40, 0, at96).to, (LPoint{1440, 800}));
    QCOMPARE(frameFretLine({0, 0}, 40, 4, at96).from, (LPoint{240, 2080}));
}

void FrameGeometryTest::marksBesideTheStrings() {
    const ScreenDpi at96 = screenAt(96);
    // Note names stand a unit left of the string, two at the smallest size.
    QCOMPARE(noteNameAt({0, 0}, 40, 0, 1, at96), (LPoint{34 * 40, 22 * 40}));
    QCOMPARE(noteNameAt({0, 0}, 50, 0, 1, at96), (LPoint{35 * 50, 22 * 50}));
    QCOMPARE(rowMarkAt({0, 0}, 40, 1, 2, at96), (LPoint{29 * 40, 30 * 40}));
    QCOMPARE(belowFrameAt({0, 0}, 60, 5, at96), (LPoint{5 * 60, 60 * 60}));
    QCOMPARE(silentMarkAt({0, 0}, 80, 2, at96), (LPoint{23 * 80, 14 * 80}));
    // The band where dots are drawn starts 12u and ends 60u below the cell origin.
    QCOMPARE(dotBand({0, 2080}, 40, at96).top, 2080 + 480);
    QCOMPARE(dotBand({0, 2080}, 40, at96).bottom, 2080 + 2400);
}

void FrameGeometryTest::baseFretAndFingers() {
    // The base fret number stands 40u right of the cell origin, level with the top of the fret 1
    // row at 22u; a base of 0 is labelled 1.
    QCOMPARE(baseFretAt({1760, 0}, 40, screenAt(96)), (LPoint{1760 + 1600, 880}));
    QCOMPARE(baseFretLabel(0), std::string("1"));
    QCOMPARE(baseFretLabel(5), std::string("5"));
    QCOMPARE(baseFretLabel(12), std::string("12"));

    // X on strings 0 and 5; fingers 1 on string 0, thumb on string 1, 7 on string 5.
    const std::uint32_t word = 0b100001 | (1u << 6) | (5u << 9) | (7u << 21);
    QVERIFY(xMarked(word, 0));
    QVERIFY(!xMarked(word, 1));
    QVERIFY(xMarked(word, 5));
    QCOMPARE(fingerOf(word, 0), 1);
    QCOMPARE(fingerOf(word, 1), 5);
    QCOMPARE(fingerOf(word, 2), 0);
    QCOMPARE(fingerOf(word, 5), 7);
    // Only fingers 1 to 4 and 5, the thumb, have text; 0, 6 and 7 draw nothing.
    QCOMPARE(fingerText(1), std::string("1"));
    QCOMPARE(fingerText(4), std::string("4"));
    QCOMPARE(fingerText(5), std::string("T"));
    QCOMPARE(fingerText(6), std::string());
    QCOMPARE(fingerText(7), std::string());
    QCOMPARE(fingerText(0), std::string());

    // The finger number a third into its circle and just below its top.
    QCOMPARE(fingerTextAt(LRect{1360, 880, 1520, 1040}), (LPoint{1413, 894}));
}

void FrameGeometryTest::titlesAboveOrBelow() {
    const ScreenDpi at96 = screenAt(96);
    // The first flag picks a y of 8u or 13u near the top, or 64u or 69u below the frame; the
    // second flag takes 5u off it, and the last argument moves x right from 6u.
    QCOMPARE(titleAt({0, 0}, 40, true, true, 0, at96), (LPoint{240, 320}));
    QCOMPARE(titleAt({0, 0}, 40, true, false, 0, at96), (LPoint{240, 520}));
    QCOMPARE(titleAt({0, 0}, 40, false, true, 15, at96), (LPoint{255, 64 * 40}));
    QCOMPARE(titleAt({0, 0}, 40, false, false, 0, at96), (LPoint{240, 69 * 40}));
}

void FrameGeometryTest::titlesFitOrAreCut_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("justification");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::newRow("left") << "Cmaj" << 0 << "Cmaj" << 0;
    QTest::newRow("centre") << "Cmaj" << 1 << "Cmaj" << 3;  // (10 - 4) / 2
    // 5 characters in 10 leave 5, and half of that, 2.5, gives 3.
    QTest::newRow("centre rounds half up") << "Cmaj7" << 1 << "Cmaj7" << 3;
    QTest::newRow("right") << "Cmaj" << 2 << "Cmaj" << 6;
    // Justification values past 2 fall back to the left.
    QTest::newRow("unknown is left") << "Cmaj" << 3 << "Cmaj" << 0;
    QTest::newRow("just fits") << "0123456789" << 2 << "0123456789" << 0;
    // Twenty characters do not fit in 10, so nine are kept and three dots added, although the
    // result is 12 wide; a cut title has offset 0 whatever its justification.
    QTest::newRow("cut to the prefix narrower than allowed")
        << "C major ninth, barre" << 1 << "C major n..." << 0;
    // Ä is one character but two bytes of UTF-8, so the cut keeps nine characters, not nine bytes.
    QTest::newRow("cut by characters") << "Ä major seventh" << 0 << "Ä major s..." << 0;
}

void FrameGeometryTest::titlesFitOrAreCut() {
    QFETCH(QString, title);
    QFETCH(int, justification);
    QFETCH(QString, text);
    QFETCH(int, offset);
    // Every row fits into a width of 10, with the character count as the measure.
    const FittedTitle fitted = fitTitle(title.toStdString(), 10, justification, characters);
    QCOMPARE(QString::fromStdString(fitted.text), text);
    QCOMPARE(fitted.offset, offset);
    // Nothing of two characters or more fits.
    QCOMPARE(fitTitle("Cmaj", 2, 0, characters).text, std::string("..."));
}

void FrameGeometryTest::pageTitleIsCutByItsRatio() {
    const std::string title(30, 'x');
    // Width 14022 of the 9348 units beside the first frame: ratio 1500.
    const FittedPageTitle cut = fitPageTitle(title, 14022);
    QCOMPARE(cut.ratio, 1500);
    QCOMPARE(cut.text, std::string(18, 'x') + "..");
    // At exactly the width beside the first frame the ratio is 1000 and nothing is cut.
    const FittedPageTitle fits = fitPageTitle(title, 9348);
    QCOMPARE(fits.ratio, 1000);
    QCOMPARE(fits.text, title);
    // Too little would be left: kept whole.
    QCOMPARE(fitPageTitle("abcd", 20000).text, std::string("abcd"));
}

}  // namespace melvore

QTEST_MAIN(melvore::FrameGeometryTest)
#include "frame_geometry_qtest.moc"
