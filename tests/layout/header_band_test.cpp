/*
 * Checks inHeaderBand against a table of pixels, screens and frame units: a pixel is inside when,
 * once unscaled from the screen's DPI, it lies above ten frame units and left of 4400 units.
 */
#include "layout/header_band.h"

#include <gtest/gtest.h>

namespace melvore {
namespace {

TEST(HeaderBandTest, IsTheTopTenUnitsOfTheLeftTwoFifths) {
    ScreenDpi plain;
    ScreenDpi scaled;
    scaled.readOnce(144, 144);
    scaled.enabled = true;
    struct Case {
        const char* what;
        LPoint pixel;
        const ScreenDpi& screen;
        int frameUnit;
        bool inside;
    };
    // At 96 DPI 4400 units are 422.4 pixels and 10u at u 40 is 38.4 pixels, so pixels 422 and 40
    // split the cases; at 144 DPI pixel 71 unscales to 47 and 72 to 48.
    const Case cases[] = {
        {"top left", {0, 0}, plain, 50, true},
        {"just above 10u (500 units = 48 pixels)", {100, 47}, plain, 50, true},
        {"at 10u", {100, 48}, plain, 50, false},
        {"a smaller frame unit", {100, 40}, plain, 40, false},
        {"left of 4400 units", {422, 0}, plain, 50, true},
        {"right of 4400 units", {423, 0}, plain, 50, false},
        {"unscaled from 144 DPI", {100, 71}, scaled, 50, true},
        {"beyond it at 144 DPI", {100, 72}, scaled, 50, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(inHeaderBand(c.pixel, c.screen, c.frameUnit), c.inside) << c.what;
    }
}

}  // namespace
}  // namespace melvore
