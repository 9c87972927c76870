/*
 * Tests the DPI helpers and font rules. scaleRounded does the integer arithmetic, ScreenDpi keeps
 * the first DPI read and scales points, sizes, rects and pens only on screen, and dpiClass picks a
 * bitmap class by mean DPI. The font rules turn stored settings and point sizes into fonts for
 * screen and printer surfaces.
 */
#include "layout/screen_dpi.h"

#include <gtest/gtest.h>

#include "layout/font_rules.h"
#include "settings/settings_record.h"

namespace melvore {
namespace {

TEST(scaleRounded, RoundsHalfAwayFromZeroIn64Bits) {
    struct Case {
        int a, b, c, result;
    };
    // scaleRounded(a, b, c) is a * b / c with halves rounded away from zero: 1/2 gives 1, 3/-2
    // gives -2 and -135 * 36 / 25 = -194.4 gives -194. 2000000000 * 3 only fits because the
    // product is 64-bit, and -1 reports a zero divisor or a result beyond int.
    for (const Case& c : {
             Case{1000, 144, 96, 1500}, Case{1, 1, 2, 1}, Case{-1, 1, 2, -1}, Case{3, 1, -2, -2},
             Case{10, 1, 3, 3}, Case{-135, 36, 25, -194}, Case{2000000000, 3, 4, 1500000000},
             Case{5, 5, 0, -1},           // no divisor
             Case{2000000000, 2, 1, -1},  // does not fit
         }) {
        EXPECT_EQ(scaleRounded(c.a, c.b, c.c), c.result) << c.a << " * " << c.b << " / " << c.c;
    }
}

TEST(ScreenDpi, ScalesOnScreenOnlyAndIsReadOnce) {
    ScreenDpi screen;
    screen.readOnce(144, 120);
    // The second readOnce is ignored, so the scale stays 144 by 120.
    screen.readOnce(72, 72);
    const ScreenDpi onScreen = drawingScale(screen, false);
    // Scaling multiplies by dpi/96: 1000 becomes 1500 across and 1250 down, and the rect's corners
    // scale alike to 15, 25, 45, 50.
    EXPECT_EQ(onScreen.scale(LPoint{1000, 1000}), (LPoint{1500, 1250}));
    EXPECT_EQ(onScreen.unscale(LPoint{1500, 1250}), (LPoint{1000, 1000}));
    EXPECT_EQ(onScreen.scale(LRect{10, 20, 30, 40}), (LRect{15, 25, 45, 50}));
    EXPECT_EQ(onScreen.penWidth(10), 14);  // 13.75: a pen grows with the mean DPI
    // On paper nothing is scaled, whatever the screen.
    const ScreenDpi onPaper = drawingScale(screen, true);
    EXPECT_EQ(onPaper.scale(LSize{1500, 1250}), (LSize{1500, 1250}));
    EXPECT_EQ(onPaper.unscale(LPoint{1500, 1250}), (LPoint{1500, 1250}));
    EXPECT_EQ(onPaper.penWidth(10), 10);
    // Never read: 96 across and down.
    EXPECT_EQ(drawingScale(ScreenDpi{}, false).scale(LPoint{1000, 1000}), (LPoint{1000, 1000}));
}

TEST(ScreenDpi, DevicePixelsOfAScaledScreen) {
    ScreenDpi screen;
    screen.readOnce(96, 96);
    for (const auto& [ratio, dpi] : {std::pair{1.0, 96}, {1.25, 120}, {1.5, 144}, {2.0, 192}}) {
        // atDevicePixels multiplies the 96 DPI read by the device pixel ratio.
        const ScreenDpi device = atDevicePixels(screen, ratio);
        EXPECT_EQ(device.dpiX, dpi);
        EXPECT_EQ(device.dpiY, dpi);
    }
}

TEST(DpiClass, PicksTheBitmapSizeByTheMeanDpi) {
    struct Case {
        int dpiX, dpiY, dpiClass;
    };
    // Classes split at a mean above 132 and above 176; 132 and 133 mean 132.5, which already picks
    // class 2.
    for (const Case& c : {Case{96, 96, 0}, Case{132, 132, 0}, Case{133, 133, 2}, Case{176, 176, 2},
                          Case{177, 177, 3}, Case{132, 133, 2}}) {
        ScreenDpi dpi;
        dpi.readOnce(c.dpiX, c.dpiY);
        EXPECT_EQ(dpiClass(dpi), c.dpiClass) << c.dpiX << " x " << c.dpiY;
    }
}

TEST(FontRules, DecodeTheAttributesOfAFontSetting) {
    FontSetting setting{"Times New Roman", 0, (140u << 16) + 700, 0, 120, 280};
    setting.attributes = 0x300 | 0x1800 | (7u << 16) | 0x800000 | 0x2000000 | 204;
    FontStyle style = fontStyleOf(setting);
    EXPECT_EQ(style.weight, 700);
    EXPECT_TRUE(style.italic);
    EXPECT_TRUE(style.underline);
    EXPECT_FALSE(style.strikeOut);
    EXPECT_EQ(style.charSet, 204);
    EXPECT_EQ(style.clipPrecision, 2 | 16);
    EXPECT_EQ(style.outPrecision, 7);
    EXPECT_EQ(style.pitchAndFamily, 0x11);  // fixed pitch, roman
    // The size is the part of sizeWeight above bit 16, so (140 << 16) + 700 gives 140.
    EXPECT_EQ(fontSizeOf(setting.sizeWeight), 140);

    setting.attributes = 0x400 | 0x8000000 | 0x1000000 | 3;  // a character set Windows lacks
    style = fontStyleOf(setting);
    EXPECT_TRUE(style.strikeOut);
    EXPECT_EQ(style.charSet, 0);
    EXPECT_EQ(style.pitchAndFamily, 0x32);  // variable pitch, modern
}

TEST(FontRules, PointFontsInTheSurfacesUnits) {
    // Ten points on a 600 DPI printer: 83 pixels, 199 twentieths of a point, not enlarged.
    const LogFont printed = makeFont(printerFontSurface(600), 100, "", noteFontStyle());
    EXPECT_EQ(printed.face, "Times New Roman");
    EXPECT_EQ(printed.height, -199);
    EXPECT_EQ(makeDrawingFont(printerFontSurface(600), 100, "", noteFontStyle()).height, -199);
    // On screen, 13 pixels are 135 thousandths of an inch, enlarged by 36/25 for drawing.
    EXPECT_EQ(makeFont(screenFontSurface(96), 100, "Arial", noteFontStyle()).height, -135);
    const LogFont drawn = makeDrawingFont(screenFontSurface(96), 100, "Arial", noteFontStyle());
    EXPECT_EQ(drawn.height, -194);
    EXPECT_EQ(drawn.face, "Arial");
    EXPECT_EQ(drawn.style.weight, 550);
    EXPECT_EQ(drawn.style.pitchAndFamily, 0x30);
    // At 144 DPI the font has 20 pixels: 208 units, 300 enlarged.
    EXPECT_EQ(makeDrawingFont(screenFontSurface(144), 100, "Arial", noteFontStyle()).height, -300);
    // The frame fonts grow with the frames.
    EXPECT_EQ(frameFontSize(kFretNumberFontSize, 6), 100);
    EXPECT_EQ(frameFontSize(kFretNumberFontSize, 5), 120);
    EXPECT_EQ(frameFontSize(kBoardFontSize, 4), 165);
    EXPECT_EQ(frameFontSize(kFretNumberFontSize, 3), 200);
}

TEST(ScreenDpi, AspectRatioKeepsTwoRoundedDecimals) {
    // aspectRatio rounds to two decimals rather than truncating: 1.7777 becomes 1.78, and a zero
    // height yields 0.
    EXPECT_FLOAT_EQ(aspectRatio(344, 194), 1.77f);  // 1.7732
    EXPECT_FLOAT_EQ(aspectRatio(160, 90), 1.78f);   // 1.7777...
    EXPECT_FLOAT_EQ(aspectRatio(400, 300), 1.33f);
    EXPECT_FLOAT_EQ(aspectRatio(400, 0), 0.0f);  // a screen that tells no size
}

}  // namespace
}  // namespace melvore
