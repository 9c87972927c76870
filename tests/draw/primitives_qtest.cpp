/*
 * Qt tests for the drawing primitives: turning a font description into a QFont at a given scale,
 * composing draw-failure messages, replacing font faces that are not installed, and drawing
 * batches of dots. The dot tests paint onto a small white QImage through a Surface and read single
 * pixels back, so each check depends on where the rectangle from 10 to 30 falls on the 40 by 40
 * image.
 */
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "draw/draw_failure.h"
#include "draw/ellipse_batch.h"
#include "draw/faces.h"
#include "draw/font_making.h"
#include "draw/surface.h"
#include "settings/settings_record.h"

namespace melvore {

class PrimitivesTest : public QObject {
    Q_OBJECT

private slots:
    void qtFontsTakeTheSurfacesPixels();
    void errorMessagesAreComposed();
    void facesMissingAreReplaced();
    void metricAliasesCountAsInstalled();
    void ellipseBatchDefMode();
    void ellipseBatchSmoothModeKeepsToTheBand();
};

void PrimitivesTest::qtFontsTakeTheSurfacesPixels() {
    // 194 units at 96 pixels to 1000 units.
    const LogFont drawn = makeDrawingFont(screenFontSurface(96), 100, "Arial", noteFontStyle());
    // The second argument scales the height into pixels: 194 × 0.096 = 18.624, which the pixel
    // size rounds to 19.
    const QFont font = toQFont(drawn, 0.096);
    QCOMPARE(font.pixelSize(), 19);
    QCOMPARE(font.family(), QString("Arial"));
    // 550 lies between QFont's named steps, so this shows the weight reaches QFont as a number and
    // is not snapped to a step.
    QCOMPARE(font.weight(), QFont::Weight(550));
    // Weight 0 is the face's normal weight.
    LogFont normal = drawn;
    normal.style.weight = 0;
    QCOMPARE(toQFont(normal, 0.096).weight(), QFont::Normal);
}

void PrimitivesTest::errorMessagesAreComposed() {
    QCOMPARE(composeErrorMessage(DrawFailure::TextOut, "", ""),
             std::string("Error pDC->TextOut() failed - returned 0"));
    // With no object name the caller text follows the fixed message with no separator; with a
    // name, as in the next case, the message says NULL return and labels the caller.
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
    const ViewFaces faces = checkFaces(settings, installed);
    QCOMPARE(faces.display, std::string("Times New Roman"));
    QCOMPARE(settings.noteFont, std::string("Times New Roman"));
    QCOMPARE(faces.header, std::string("Verdana"));
    QCOMPARE(settings.chordHeaderFont.sizeWeight, (200u << 16) + 700);
    QCOMPARE(faces.title, std::string("Times New Roman"));
    QCOMPARE(settings.scratchPadTitleFont.face, std::string("Times New Roman"));

    // Once the header face is missing too, the whole setting is reset: the packed value becomes
    // 120 and 500 in its upper and lower 16 bits, colour and attributes clear to 0, and maxSize
    // keeps 280.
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
    // pageDisplayFace takes no installed list, so a face installed here still falls back when it
    // is not one of the common faces.
    QCOMPARE(pageDisplayFace("DejaVu Sans"), std::string("Times New Roman"));
}

void PrimitivesTest::metricAliasesCountAsInstalled() {
    const std::vector<std::string> installed = installedFaces();
    QVERIFY(!installed.empty());
    // adjacent_find only finds equal neighbours, so this checks that no face is listed twice in a
    // row.
    QVERIFY(std::adjacent_find(installed.begin(), installed.end()) == installed.end());
    QVERIFY(faceInstalled(installed, "Times New Roman"));
    QVERIFY(faceInstalled(installed, "Arial"));
    QVERIFY(faceInstalled(installed, "Courier New"));
    QVERIFY(!faceInstalled(installed, "Wingdings"));
    QVERIFY(!faceInstalled({"DejaVu Sans"}, "Arial"));
}

namespace {

// One 16-unit dot at 1 unit to the pixel, drawn on white.
QImage dotImage(int mode, std::uint32_t flag, const DotBand& band, std::size_t flagCount = 1) {
    // Filled white, so any pixel the batch leaves alone reads back as qRgb(255, 255, 255).
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Surface surface(painter, 1.0);
    const std::vector<LRect> rects = {{10, 10, 30, 30}};
    // One flag per rectangle by default; with two flags for the single rectangle the batch draws
    // nothing, as the last def-mode case shows.
    const std::vector<std::uint32_t> flags(flagCount, flag);
    EllipseBatch(mode, true).draw(surface, rects, flags, band);
    return image;
}

}  // namespace

void PrimitivesTest::ellipseBatchDefMode() {
    const DotBand anywhere{0, 100};
    const QImage filled = dotImage(kDotModeDef, kDotFilled, anywhere);
    QCOMPARE(filled.pixel(20, 20), qRgb(0, 0, 0));
    QCOMPARE(filled.pixel(12, 20), qRgb(0, 0, 0));
    QVERIFY(filled.pixel(5, 5) == qRgb(255, 255, 255));

    const QImage ring = dotImage(kDotModeDef, 0, anywhere);
    QCOMPARE(ring.pixel(20, 20), qRgb(255, 255, 255));
    QCOMPARE(ring.pixel(10, 20), qRgb(0, 0, 0));

    // The flag's low byte comes out as the red channel.
    const QImage red = dotImage(kDotModeDef, kDotFilled | 0x0000FF, anywhere);
    QCOMPARE(red.pixel(20, 20), qRgb(255, 0, 0));

    const QImage nothing = dotImage(kDotModeDef, kDotFilled, anywhere, 2);
    QCOMPARE(nothing.pixel(20, 20), qRgb(255, 255, 255));
}

void PrimitivesTest::ellipseBatchSmoothModeKeepsToTheBand() {
    // Both ends of the band are inclusive and this dot sits at exactly 10: bands ending or
    // starting at 10 draw it, one starting at 11 does not.
    QCOMPARE(dotImage(kDotModeSmooth, kDotFilled, {10, 20}).pixel(20, 20), qRgb(0, 0, 0));
    QCOMPARE(dotImage(kDotModeSmooth, kDotFilled, {0, 10}).pixel(20, 20), qRgb(0, 0, 0));
    QCOMPARE(dotImage(kDotModeSmooth, kDotFilled, {11, 20}).pixel(20, 20), qRgb(255, 255, 255));
    // Smoothed edges take shades between the dot and the page.
    const QImage smooth = dotImage(kDotModeSmooth, kDotFilled, {0, 100});
    bool shaded = false;
    // Row 13 crosses the dot's curved top, where smoothed pixels are only partly covered; one grey
    // strictly between 0 and 255 is enough.
    for (int x = 8; x < 32; ++x) {
        const int grey = qGray(smooth.pixel(x, 13));
        shaded = shaded || (grey > 0 && grey < 255);
    }
    QVERIFY(shaded);
}

}  // namespace melvore

// QTEST_MAIN runs each private slot; the moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_MAIN(melvore::PrimitivesTest)
#include "primitives_qtest.moc"
