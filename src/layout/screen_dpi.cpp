/*
 * Converts between logical units and screen pixels with rounded integer scaling. The enabled flag
 * chooses between screen and paper: a scale that is not enabled leaves every value alone. readOnce
 * fixes the DPI values, and drawingScale and atDevicePixels pass them on in the copies they
 * return.
 */
#include "layout/screen_dpi.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace melvore {

// The magnitude is rounded first and the sign put back afterwards, so 5 * 1 / 2 gives 3 and -5 * 1
// / 2 gives -3.
int scaleRounded(int a, int b, int c) {
    if (c == 0) {
        return -1;
    }
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const std::int64_t divisor = c < 0 ? -static_cast<std::int64_t>(c) : c;
    const std::int64_t magnitude = (product < 0 ? -product : product);
    std::int64_t quotient = (magnitude + divisor / 2) / divisor;
    if ((product < 0) != (c < 0)) {
        quotient = -quotient;
    }
    // A large b over a small c can push the 64-bit quotient past an int, and such a result also
    // gives -1.
    if (quotient > std::numeric_limits<int>::max() || quotient < std::numeric_limits<int>::min()) {
        return -1;
    }
    return static_cast<int>(quotient);
}

void ScreenDpi::readOnce(int screenDpiX, int screenDpiY) {
    // Only the first call counts; later calls keep the first values even if the screen's DPI has
    // changed since.
    if (read) {
        return;
    }
    dpiX = screenDpiX;
    dpiY = screenDpiY;
    read = true;
}

LPoint ScreenDpi::unscale(LPoint point) const {
    if (!enabled) {
        return point;
    }
    // This is the inverse of scale: at 144 DPI, x = 150 gives 150 * 96 / 144 = 100.
    return {scaleRounded(point.x, kReferencePixelsPerInch, dpiX),
            scaleRounded(point.y, kReferencePixelsPerInch, dpiY)};
}

LPoint windowPixelToLogical(LPoint pixel, const ScreenDpi& screen) {
    return screen.unscale({scaleRounded(pixel.x, kScreenUnitsPerInch, kReferencePixelsPerInch),
                           scaleRounded(pixel.y, kScreenUnitsPerInch, kReferencePixelsPerInch)});
}

ScreenDpi drawingScale(const ScreenDpi& screen, bool printing) {
    ScreenDpi scale = screen;
    scale.enabled = !printing;
    return scale;
}

ScreenDpi atDevicePixels(const ScreenDpi& screen, double ratio) {
    ScreenDpi device = screen;
    device.dpiX = static_cast<int>(std::lround(screen.dpiX * ratio));
    device.dpiY = static_cast<int>(std::lround(screen.dpiY * ratio));
    return device;
}

int dpiClass(const ScreenDpi& dpi) {
    // With the mean rounded half up, 96 DPI gives class 0, 144 gives 2 and 192 gives 3; no mean
    // gives 1.
    const int mean = scaleRounded(dpi.dpiX + dpi.dpiY, 1, 2);
    if (mean > 176) {
        return 3;
    }
    return mean < 133 ? 0 : 2;
}

float aspectRatio(int widthMm, int heightMm) {
    if (heightMm <= 0) {
        return 0.0f;
    }
    const float ratio = static_cast<float>(widthMm) / static_cast<float>(heightMm);
    // Adding 0.005 before cutting to hundredths rounds the ratio: 16 by 9 is 1.7778, then 1.7828,
    // then 1.78.
    return static_cast<float>(static_cast<int>((ratio + 0.005f) * 100.0f)) / 100.0f;
}

}  // namespace melvore
