#pragma once

#include "layout/logical_units.h"

namespace melvore {

// a * b / c computed in 64 bits and rounded half away from zero, as Windows does it;
// -1 when c is 0 or the result does not fit in an int.
int scaleRounded(int a, int b, int c);

// The screen's pixels per inch, read once, and whether coordinates are scaled by them: on
// screen every x is multiplied by dpiX / 96 and every y by dpiY / 96; on paper nothing is
// scaled.
struct ScreenDpi {
    bool read = false;
    int dpiX = kReferencePixelsPerInch;  // 96 until read
    int dpiY = kReferencePixelsPerInch;
    bool enabled = false;

    // Takes the screen's values unless they were taken before.
    void readOnce(int screenDpiX, int screenDpiY);

    int scaleX(int x) const { return enabled ? scaleRounded(x, dpiX, kReferencePixelsPerInch) : x; }
    int scaleY(int y) const { return enabled ? scaleRounded(y, dpiY, kReferencePixelsPerInch) : y; }
    LPoint scale(LPoint point) const { return {scaleX(point.x), scaleY(point.y)}; }
    LSize scale(LSize size) const { return {scaleX(size.cx), scaleY(size.cy)}; }
    LRect scale(const LRect& rect) const {
        return {scaleX(rect.left), scaleY(rect.top), scaleX(rect.right), scaleY(rect.bottom)};
    }
    LPoint unscale(LPoint point) const;
    // A pen of `width` logical units; on screen it grows with the mean of both DPI values.
    int penWidth(int width) const {
        return enabled ? scaleRounded(width, dpiX + dpiY, 2 * kReferencePixelsPerInch) : width;
    }
};

// A point of the window plus the scroll position, in the window's pixels (96 to the reference
// inch), as the unscaled logical point the layouts measure.
LPoint windowPixelToLogical(LPoint pixel, const ScreenDpi& screen);

// The scaling of one drawing: the screen's pixels per inch, applied exactly when the drawing
// is not for paper.
ScreenDpi drawingScale(const ScreenDpi& screen, bool printing);

// The screen's values on a device whose pixels are `ratio` times finer than the screen's
// logical pixels (Qt's device pixel ratio): 96 DPI at 150 % is 144 DPI of device pixels.
ScreenDpi atDevicePixels(const ScreenDpi& screen, double ratio);

// The screen's width over its height as the About box shows it: two decimals, rounded.
float aspectRatio(int widthMm, int heightMm);

// Which bitmap size suits the screen: 0 up to about 132 DPI, 2 up to 176, 3 above.
int dpiClass(const ScreenDpi& dpi);

}  // namespace melvore
