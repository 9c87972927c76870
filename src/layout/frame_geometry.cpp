#include "layout/frame_geometry.h"

namespace melvore {

namespace {

LPoint at(LPoint origin, int u, int x, int y, const ScreenDpi& dpi) {
    return dpi.scale(LPoint{origin.x + x * u, origin.y + y * u});
}

int stringColumn(int string) {
    return 36 - 6 * string;
}

}  // namespace

LLine frameString(LPoint origin, int u, int string, const ScreenDpi& dpi) {
    const int x = stringColumn(string);
    return {at(origin, u, x, 20, dpi), at(origin, u, x, 59, dpi)};
}

LLine frameFretLine(LPoint origin, int u, int line, const ScreenDpi& dpi) {
    const int y = 20 + 8 * line;
    return {at(origin, u, 6, y, dpi), at(origin, u, 36, y, dpi)};
}

LRect dotRect(LPoint origin, int u, int string, int row, const ScreenDpi& dpi) {
    const LPoint topLeft = at(origin, u, stringColumn(string) - 2, 8 * row + 14, dpi);
    const LPoint bottomRight = at(origin, u, stringColumn(string) + 2, 8 * row + 18, dpi);
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

DotBand dotBand(LPoint rowOrigin, int u, const ScreenDpi& dpi) {
    return {dpi.scaleY(rowOrigin.y + 12 * u), dpi.scaleY(rowOrigin.y + 60 * u)};
}

LPoint noteNameAt(LPoint origin, int u, int string, int row, const ScreenDpi& dpi) {
    const int x = stringColumn(string) - (u == 40 ? 2 : 1);
    return at(origin, u, x, 8 * row + 14, dpi);
}

LPoint rowMarkAt(LPoint origin, int u, int string, int row, const ScreenDpi& dpi) {
    return at(origin, u, stringColumn(string) - 1, 8 * row + 14, dpi);
}

LPoint belowFrameAt(LPoint origin, int u, int string, const ScreenDpi& dpi) {
    return at(origin, u, stringColumn(string) - 1, 60, dpi);
}

LPoint silentMarkAt(LPoint origin, int u, int string, const ScreenDpi& dpi) {
    return at(origin, u, stringColumn(string) - 1, 14, dpi);
}

LPoint fingerTextAt(const LRect& circle) {
    return {(circle.right + 2 * circle.left) / 3, (circle.bottom + 10 * circle.top) / 11};
}

LPoint baseFretAt(LPoint origin, int u, const ScreenDpi& dpi) {
    return at(origin, u, 40, 22, dpi);
}

std::string baseFretLabel(int baseFret) {
    return baseFret != 0 ? std::to_string(baseFret) : std::string("1");
}

std::string fingerText(int finger) {
    if (finger == 5) {
        return "T";
    }
    return finger >= 1 && finger <= 4 ? std::to_string(finger) : std::string();
}

LPoint titleAt(LPoint origin, int u, bool onTop, bool upper, int offset, const ScreenDpi& dpi) {
    const int top = onTop ? 0 : 56;
    const LPoint corner = at(origin, u, 6, top + (upper ? 8 : 13), dpi);
    return {corner.x + offset, corner.y};
}

}  // namespace melvore
