/*
 * Unscales a window pixel to logical units and tests it against the header band's height and
 * width.
 */
#include "layout/header_band.h"

namespace melvore {

namespace {

constexpr int kScrollWidth = 11000;

}  // namespace

bool inHeaderBand(LPoint pixel, const ScreenDpi& screen, int frameUnit) {
    const LPoint logical = windowPixelToLogical(pixel, screen);
    return logical.y < 10 * frameUnit && logical.x < scaleRounded(kScrollWidth, 2, 5);
}

}  // namespace melvore
