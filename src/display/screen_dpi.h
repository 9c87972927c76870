#pragma once

#include "display/logical_units.h"

namespace melvore {

// a * b / c computed in 64 bits and rounded half away from zero, as Windows does it;
// -1 when c is 0 or the result does not fit in an int.
int MulDiv(int a, int b, int c);

// The screen's logical pixels per inch, read once, and whether coordinates are scaled by
// them: on screen every x is multiplied by dpiX / 96 and every y by dpiY / 96; on paper
// nothing is scaled.
struct ScreenDpi {
    bool read = false;
    int dpiX = 96;  // 96 until read
    int dpiY = 96;
    bool enabled = false;

    // Takes the screen's values unless they were taken before.
    void readOnce(int screenDpiX, int screenDpiY);

    int scaleX(int x) const { return enabled ? MulDiv(x, dpiX, 96) : x; }
    int scaleY(int y) const { return enabled ? MulDiv(y, dpiY, 96) : y; }
    LPoint scale(LPoint point) const { return {scaleX(point.x), scaleY(point.y)}; }
    LSize scale(LSize size) const { return {scaleX(size.cx), scaleY(size.cy)}; }
    LRect scale(const LRect& rect) const {
        return {scaleX(rect.left), scaleY(rect.top), scaleX(rect.right), scaleY(rect.bottom)};
    }
    LPoint unscale(LPoint point) const;
    // A pen of `width` logical units; on screen it grows with the mean of both DPI values.
    int penWidth(int width) const { return enabled ? MulDiv(width, dpiX + dpiY, 192) : width; }
};

// Which bitmap size suits the screen: 0 up to about 132 DPI, 2 up to 176, 3 above.
int dpiClass(const ScreenDpi& dpi);

}  // namespace melvore
