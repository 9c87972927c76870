/*
 * Places each part of a chord frame: lines, dots, note names, marks, the first fret's number and
 * the title band. Every position is an offset in units of u from the frame origin, passed through
 * ScreenDpi once by at(). The string columns put the 1st string at 36u and the 6th at 6u, and
 * left-handed frames reuse them through handedString.
 */
#include "layout/frame_geometry.h"

#include <algorithm>

namespace melvore {

namespace {

// The offset is added before scaling, so each position is rounded only once.
LPoint at(LPoint origin, int u, int x, int y, const ScreenDpi& dpi) {
    return dpi.scale(LPoint{origin.x + x * u, origin.y + y * u});
}

constexpr int kStringSpacing = 6;
// Note names keep a unit apart, as wide as a letter's stroke or two, to read as two names;
// titles keep a quarter of a unit from each other and from the rings.
constexpr int kTitleGapsPerUnit = 4;
// The top of an open string's ring, and where the upper title line stood on top of the frame,
// below the page header at the smallest size.
constexpr int kRingTop = 14;
constexpr int kUpperTitleLine = 8;
// The number of the first fret stands right of the 1st string, level with the first fret.
constexpr int kBaseFretX = 40;
constexpr int kBaseFretY = 22;

// String 0 gives column 36 and string 5 gives column 6, six units apart.
int stringColumn(int string) {
    return 36 - kStringSpacing * string;
}

}  // namespace

// At u 40, a left-handed frame stands 120 units right of its cell's corner.
LPoint frameOrigin(LPoint cellOrigin, int u, bool leftHanded) {
    return {cellOrigin.x + (leftHanded ? kLeftHandShift * u : 0), cellOrigin.y};
}

LLine frameString(LPoint origin, int u, int string, const ScreenDpi& dpi) {
    const int x = stringColumn(string);
    // The strings run from the nut at 20u to 59u, past the last fret line at 52u, through row 5.
    return {at(origin, u, x, 20, dpi), at(origin, u, x, 59, dpi)};
}

LLine frameFretLine(LPoint origin, int u, int line, const ScreenDpi& dpi) {
    const int y = 20 + 8 * line;
    return {at(origin, u, 6, y, dpi), at(origin, u, 36, y, dpi)};
}

LRect dotRect(LPoint origin, int u, int string, int row, const ScreenDpi& dpi) {
    // Row 1's dot spans 22u..26u, centred in the fret space 20u..28u; row 0's spans 14u..18u,
    // above the nut.
    const LPoint topLeft = at(origin, u, stringColumn(string) - 2, 8 * row + 14, dpi);
    const LPoint bottomRight = at(origin, u, stringColumn(string) + 2, 8 * row + 18, dpi);
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

DotBand dotBand(LPoint rowOrigin, int u, const ScreenDpi& dpi) {
    // The band runs from 12u to 60u, which holds the tops of all dots, from row 0's at 14u to row
    // 5's at 54u.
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

// The text starts a third of the way across the circle and an eleventh of the way down: a circle
// spanning 0..33 each way gives (11, 3).
LPoint fingerTextAt(const LRect& circle) {
    return {(circle.right + 2 * circle.left) / 3, (circle.bottom + 10 * circle.top) / 11};
}

LPoint baseFretAt(LPoint origin, int u, const ScreenDpi& dpi) {
    return at(origin, u, kBaseFretX, kBaseFretY, dpi);
}

TextPlace baseFretPlace(LPoint origin, int u, bool leftHanded, const ScreenDpi& dpi) {
    if (!leftHanded) {
        return {baseFretAt(origin, u, dpi), false};
    }
    // Right-handed, the number starts at 40u, 4u right of the 1st string at 36u. Left-handed, that
    // string stands at 6u, so the place is 2u, and only this case sets the flag.
    const int firstString = stringColumn(handedString(0, true));
    const int gap = kBaseFretX - stringColumn(0);
    return {at(origin, u, firstString - gap, kBaseFretY, dpi), true};
}

std::string baseFretLabel(int baseFret) {
    // A base fret of 0 still shows "1".
    return baseFret != 0 ? std::to_string(baseFret) : std::string("1");
}

std::string fingerText(int finger) {
    if (finger == 5) {
        return "T";
    }
    return finger >= 1 && finger <= 4 ? std::to_string(finger) : std::string();
}

int noteNameRoom(LPoint origin, int u, int string, int row, const ScreenDpi& dpi) {
    const LPoint place = row == kBelowFrame ? belowFrameAt(origin, u, string, dpi)
                                            : noteNameAt(origin, u, string, row, dpi);
    // For the 1st string in row 1 at u 60, the name stands at 35u and the fret number at 40u,
    // which leaves 5u - 1u = 4u. Other names are bounded by the next string 6u away, leaving about
    // 5u.
    const bool besideFretNumber = string == 0 && row == 1;
    const int end =
        besideFretNumber ? baseFretAt(origin, u, dpi).x : place.x + dpi.scaleX(kStringSpacing * u);
    return end - place.x - dpi.scaleX(u);
}

TitleBand titleBand(LPoint origin, int u, bool onTop, int headerBottom, int namesHeight,
                    const ScreenDpi& dpi) {
    // A quarter of a scaled unit separates the titles from each other and from the rings.
    const int gap = dpi.scaleY(u) / kTitleGapsPerUnit;
    if (onTop) {
        // The band starts below both the names above and the header, but never below the 8u line.
        const int top = std::min(std::max(dpi.scaleY(origin.y) + namesHeight, headerBottom),
                                 dpi.scaleY(origin.y + kUpperTitleLine * u));
        return {top, dpi.scaleY(origin.y + kRingTop * u) - gap};
    }
    // Below the frame, the band ends a gap above the next row's rings, at (60 + 14)u.
    return {belowFrameAt(origin, u, 0, dpi).y + namesHeight,
            dpi.scaleY(origin.y + (kScratchPadRowPitch + kRingTop) * u) - gap};
}

LPoint titleAt(LPoint origin, int u, const TitleBand& band, bool upper, int lineHeight, int offset,
               const ScreenDpi& dpi) {
    // The lines start at the 6th string's column, with the upper line two line heights above the
    // band's bottom and the lower line one.
    return {at(origin, u, 6, 0, dpi).x + offset, band.bottom - (upper ? 2 : 1) * lineHeight};
}

}  // namespace melvore
