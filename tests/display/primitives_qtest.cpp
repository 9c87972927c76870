/*
 * Checks the drawing primitives beneath the page display. They cover integer multiply-divide with
 * rounding, DPI scaling and DPI classes, font attribute unpacking and font sizes for printer and
 * screen. They also cover error message text, the replacement of missing font faces in the
 * settings, and batched drawing of dots. MulDiv rounds the scaled values, so its rounding and
 * failure results shape the numbers the other checks expect. The dot tests paint into a small
 * image through Surface and read the pixels back.
 */
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "display/ellipse_batch.h"
#include "display/error_mb.h"
#include "display/faces.h"
#include "display/font_making.h"
#include "display/screen_dpi.h"
#include "display/surface.h"
#include "settings/settings_record.h"

namespace melvore {

class PrimitivesTest : public QObject {
    Q_OBJECT

private slots:
    void mulDivRoundsHalfAwayFromZero_data();
    void mulDivRoundsHalfAwayFromZero();
    void screenDpiScalesOnlyWhenEnabled();
    void dpiClassBands_data();
    void dpiClassBands();
    void fontAttributesDecode();
    void pointFontsInSurfaceUnits();
    void errorMessagesAreComposed();
    void facesMissingAreReplaced();
    void metricAliasesCountAsInstalled();
    void ellipseBatchDefMode();
    void ellipseBatchSmoothModeKeepsToTheBand();
};

void PrimitivesTest::mulDivRoundsHalfAwayFromZero_data() {
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("result");
    // 144/96 of 1000 is exactly 1500.
    QTest::newRow("exact") << 1000 << 144 << 96 << 1500;
    // Halves round away from zero: 0.5 to 1, -0.5 to -1, and 3 / -2 = -1.5 to -2.
    QTest::newRow("half up") << 1 << 1 << 2 << 1;
    QTest::newRow("half of a negative") << -1 << 1 << 2 << -1;
    QTest::newRow("negative divisor") << 3 << 1 << -2 << -2;
    QTest::newRow("below half") << 10 << 1 << 3 << 3;
    // -135 * 36 / 25 = -194.4, which rounds to -194.
    QTest::newRow("36/25 of a font height") << -135 << 36 << 25 << -194;
    // The product 6000000000 exceeds an int but is formed wide before dividing by 4.
    QTest::newRow("64-bit product") << 2000000000 << 3 << 4 << 1500000000;
    // A zero divisor and a quotient of 4000000000, which no int holds, both give -1.
    QTest::newRow("zero divisor") << 5 << 5 << 0 << -1;
    QTest::newRow("overflow") << 2000000000 << 2 << 1 << -1;
}

void PrimitivesTest::mulDivRoundsHalfAwayFromZero() {
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(int, result);
    QCOMPARE(MulDiv(a, b, c), result);
}

void PrimitivesTest::screenDpiScalesOnlyWhenEnabled() {
    ScreenDpi dpi;
    // With no reading and enabled not set, scaling leaves values unchanged.
    QCOMPARE(dpi.scaleX(1000), 1000);
    dpi.readOnce(144, 120);
    dpi.readOnce(72, 72);  // read once only
    QCOMPARE(dpi.dpiX, 144);
    QCOMPARE(dpi.scaleX(1000), 1000);  // not enabled
    dpi.enabled = true;
    // x scales by 144/96 and y by 120/96, giving 1500 and 1250; unscale divides back.
    QCOMPARE(dpi.scaleX(1000), 1500);
    QCOMPARE(dpi.scaleY(1000), 1250);
    QCOMPARE(dpi.unscale(LPoint{1500, 1250}), (LPoint{1000, 1000}));
    QCOMPARE(dpi.scale(LRect{10, 20, 30, 40}), (LRect{15, 25, 45, 50}));
    // Pen widths use the sum of both DPIs over twice 96, the mean scale, and round 13.75 up.
    QCOMPARE(dpi.penWidth(10), 14);  // MulDiv(10, 264, 192) = 13.75
    dpi.enabled = false;
    QCOMPARE(dpi.penWidth(10), 10);
    QCOMPARE(dpi.unscale(LPoint{1500, 1250}), (LPoint{1500, 1250}));
}

void PrimitivesTest::dpiClassBands_data() {
    QTest::addColumn<int>("dpiX");
    QTest::addColumn<int>("dpiY");
    QTest::addColumn<int>("dpiClass");
    // Classes go by the mean of the two DPIs: up to 132 is 0, 133 to 176 is 2 and 177 or more is
    // 3; (132 + 133) / 2 = 132.5 rounds to 133.
    QTest::newRow("96") << 96 << 96 << 0;
    QTest::newRow("132") << 132 << 132 << 0;
    QTest::newRow("133") << 133 << 133 << 2;
    QTest::newRow("176") << 176 << 176 << 2;
    QTest::newRow("177") << 177 << 177 << 3;
    QTest::newRow("mean rounds up to 133") << 132 << 133 << 2;
}

void PrimitivesTest::dpiClassBands() {
    QFETCH(int, dpiX);
    QFETCH(int, dpiY);
    QFETCH(int, dpiClass);
    ScreenDpi dpi;
    dpi.readOnce(dpiX, dpiY);
    QCOMPARE(melvore::dpiClass(dpi), dpiClass);
}

void PrimitivesTest::fontAttributesDecode() {
    // sizeWeight keeps the size in the upper 16 bits and the weight in the lower, 140 and 700
    // here.
    FontSetting setting{"Times New Roman", 0, (140u << 16) + 700, 0, 120, 280};
    // The low byte gives the character set, 204, and 7 << 16 gives output precision 7; the other
    // masks set the remaining fields checked below.
    setting.attributes = 0x300 | 0x1800 | (7u << 16) | 0x800000 | 0x2000000 | 204;
    FontStyle style = fontStyleOf(setting);
    QCOMPARE(style.weight, 700);
    QVERIFY(style.italic);
    QVERIFY(style.underline);
    QVERIFY(!style.strikeOut);
    QCOMPARE(int{style.charSet}, 204);
    QCOMPARE(int{style.clipPrecision}, 2 | 16);
    QCOMPARE(int{style.outPrecision}, 7);
    QCOMPARE(int{style.pitchAndFamily}, 0x11);  // fixed pitch, roman
    QCOMPARE(fontSizeOf(setting.sizeWeight), 140);

    setting.attributes = 0x400 | 0x8000000 | 0x1000000 | 3;  // a character set Windows lacks
    style = fontStyleOf(setting);
    QVERIFY(style.strikeOut);
    QCOMPARE(int{style.charSet}, 0);
    QCOMPARE(int{style.pitchAndFamily}, 0x32);  // variable pitch, modern
}

void PrimitivesTest::pointFontsInSurfaceUnits() {
    // Ten points on a 600 DPI printer: 83 pixels, 199 twentieths of a point.
    const LogFont printed = makeFont(printerFontSurface(600), 100, "", noteFontStyle());
    QCOMPARE(printed.face, std::string("Times New Roman"));
    QCOMPARE(printed.height, -199);
    QCOMPARE(makeDrawingFont(printerFontSurface(600), 100, "", noteFontStyle()).height, -199);
    // On screen, 13 pixels are 135 thousandths of an inch, enlarged by 36/25 for drawing.
    QCOMPARE(makeFont(screenFontSurface(96), 100, "Arial", noteFontStyle()).height, -135);
    const LogFont drawn = makeDrawingFont(screenFontSurface(96), 100, "Arial", noteFontStyle());
    QCOMPARE(drawn.height, -194);
    QCOMPARE(drawn.face, std::string("Arial"));
    QCOMPARE(drawn.style.weight, 550);
    QCOMPARE(int{drawn.style.pitchAndFamily}, 0x30);
    // 194 units at 96 pixels to 1000 units.
    QCOMPARE(toQFont(drawn, 0.096).pixelSize(), 19);
    // At 144 DPI the font has 20 pixels: 208 units, 300 enlarged.
    QCOMPARE(makeDrawingFont(screenFontSurface(144), 100, "Arial", noteFontStyle()).height, -300);
}

void PrimitivesTest::errorMessagesAreComposed() {
    // Ellipse and TextOut end in "failed - returned 0" with the caller appended without a space;
    // SelectObject puts its argument in the parentheses and ends in "failed - NULL return Calling
    // func: " followed by the caller.
    QCOMPARE(composeErrorMessage(DrawFailure::TextOut, "", ""),
             std::string("Error pDC->TextOut() failed - returned 0"));
    QCOMPARE(composeErrorMessage(DrawFailure::Ellipse, "Grid()", ""),
             std::string("Error pDC->Ellipse() failed - returned 0Grid()"));
    QCOMPARE(composeErrorMessage(DrawFailure::SelectObject, "Grid()", "pOldFont"),
             std::string("Error pDC->SelectObject(pOldFont) failed - NULL return Calling func: "
                         "Grid()"));
}

void PrimitivesTest::facesMissingAreReplaced() {
    const std::vector<std::string> installed = {"DejaVu Sans", "Liberation Serif", "Verdana"};
    SettingsRecord settings;
    settings.noteFont = "No Such Face";
    settings.chordHeaderFont = {"Verdana", 0xFF, (200u << 16) + 700, 0x100, 120, 280};
    settings.scratchPadTitleFont.face = "";  // "Arial", which is not installed here
    // checkFaces writes its replacements back into settings as well as returning the faces in use.
    const ViewFaces faces = checkFaces(settings, installed);
    QCOMPARE(faces.display, std::string("Times New Roman"));
    QCOMPARE(settings.noteFont, std::string("Times New Roman"));
    // An installed face keeps its size and weight.
    QCOMPARE(faces.header, std::string("Verdana"));
    QCOMPARE(settings.chordHeaderFont.sizeWeight, (200u << 16) + 700);
    QCOMPARE(faces.title, std::string("Times New Roman"));
    QCOMPARE(settings.scratchPadTitleFont.face, std::string("Times New Roman"));

    // A replaced header font is reset as a whole: size 120, weight 500, colour and attributes 0.
    settings.chordHeaderFont.face = "Gone";
    checkFaces(settings, installed);
    const FontSetting& header = settings.chordHeaderFont;
    QCOMPARE(header.face, std::string("Times New Roman"));
    QCOMPARE(header.sizeWeight, (120u << 16) + 500);
    QCOMPARE(header.colour, 0u);
    QCOMPARE(header.attributes, 0u);
    QCOMPARE(header.maxSize, 280);

    // The note names are drawn only in one of the common text faces.
    QCOMPARE(pageDisplayFace("Verdana"), std::string("Verdana"));
    // An installed face outside that set is still replaced.
    QCOMPARE(pageDisplayFace("DejaVu Sans"), std::string("Times New Roman"));
}

void PrimitivesTest::metricAliasesCountAsInstalled() {
    const std::vector<std::string> installed = installedFaces();
    QVERIFY(!installed.empty());
    // adjacent_find only catches repeats that are neighbours in the list as returned.
    QVERIFY(std::adjacent_find(installed.begin(), installed.end()) == installed.end());
    // Times New Roman, Arial and Courier New are accepted against the machine's list, but Arial is
    // refused against a list of DejaVu Sans alone, so acceptance depends on the list given.
    QVERIFY(faceInstalled(installed, "Times New Roman"));
    QVERIFY(faceInstalled(installed, "Arial"));
    QVERIFY(faceInstalled(installed, "Courier New"));
    QVERIFY(!faceInstalled(installed, "Wingdings"));
    QVERIFY(!faceInstalled({"DejaVu Sans"}, "Arial"));
}

namespace {

// One 16-unit dot at 1 unit to the pixel, drawn on white.
QImage dotImage(int mode, std::uint32_t flag, const DotBand& band, std::size_t flagCount = 1) {
    // RGB32 filled with white gives exact colours to compare against.
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // At scale 1.0 a logical unit is a pixel, so the rectangle from 10 to 30 covers those pixels.
    Surface surface(painter, 1.0);
    const std::vector<LRect> rects = {{10, 10, 30, 30}};
    // One flag per rectangle by default; passing 2 gives the one rectangle a mismatched flag
    // count.
    const std::vector<std::uint32_t> flags(flagCount, flag);
    EllipseBatch(mode, true).draw(surface, rects, flags, band);
    return image;
}

}  // namespace

void PrimitivesTest::ellipseBatchDefMode() {
    const DotBand anywhere{0, 100};
    // A filled dot is black through its centre and at x 12 inside its edge, while the corner at
    // (5, 5) stays white.
    const QImage filled = dotImage(kDotModeDef, kDotFilled, anywhere);
    QCOMPARE(filled.pixel(20, 20), qRgb(0, 0, 0));
    QCOMPARE(filled.pixel(12, 20), qRgb(0, 0, 0));
    QVERIFY(filled.pixel(5, 5) == qRgb(255, 255, 255));

    // Without kDotFilled only the outline is drawn: the edge at x 10 is black and the centre
    // white.
    const QImage ring = dotImage(kDotModeDef, 0, anywhere);
    QCOMPARE(ring.pixel(20, 20), qRgb(255, 255, 255));
    QCOMPARE(ring.pixel(10, 20), qRgb(0, 0, 0));

    // The low byte 0xFF of the flag comes out as red, so red is held in the lowest byte.
    const QImage red = dotImage(kDotModeDef, kDotFilled | 0x0000FF, anywhere);
    QCOMPARE(red.pixel(20, 20), qRgb(255, 0, 0));

    // Two flags for one rectangle draw nothing.
    const QImage nothing = dotImage(kDotModeDef, kDotFilled, anywhere, 2);
    QCOMPARE(nothing.pixel(20, 20), qRgb(255, 255, 255));
}

void PrimitivesTest::ellipseBatchSmoothModeKeepsToTheBand() {
    // The dot's top is 10: a band starting or ending at 10 draws it, and one starting at 11 does
    // not.
    QCOMPARE(dotImage(kDotModeSmooth, kDotFilled, {10, 20}).pixel(20, 20), qRgb(0, 0, 0));
    QCOMPARE(dotImage(kDotModeSmooth, kDotFilled, {0, 10}).pixel(20, 20), qRgb(0, 0, 0));
    QCOMPARE(dotImage(kDotModeSmooth, kDotFilled, {11, 20}).pixel(20, 20), qRgb(255, 255, 255));
    // Smoothed edges take shades between the dot and the page.
    const QImage smooth = dotImage(kDotModeSmooth, kDotFilled, {0, 100});
    bool shaded = false;
    // Row 13 crosses the curved top of the circle, where smoothing leaves grey pixels.
    for (int x = 8; x < 32; ++x) {
        const int grey = qGray(smooth.pixel(x, 13));
        shaded = shaded || (grey > 0 && grey < 255);
    }
    QVERIFY(shaded);
}

}  // namespace melvore

QTEST_MAIN(melvore::PrimitivesTest)
#include "primitives_qtest.moc"
