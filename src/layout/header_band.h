#pragma once

#include "layout/logical_units.h"
#include "layout/screen_dpi.h"

namespace melvore {

// Whether a point of the chord display lies in its header band, where the chord's name
// stands: above 10u and within the left two fifths of the 11000-unit scroll width.
// `pixel` is a point of the window plus the scroll position, in the window's pixels (96 to
// the reference inch); `screen` unscales it from the screen's DPI.
bool inHeaderBand(LPoint pixel, const ScreenDpi& screen, int frameUnit);

}  // namespace melvore
