#pragma once

#include <cstdint>
#include <string>

#include "layout/dot_marks.h"
#include "layout/logical_units.h"
#include "layout/screen_dpi.h"

namespace melvore {

// Where the parts of one chord frame go. `origin` is the cell's top-left corner and u the
// frame unit; every position is the cell origin plus an offset in units of u, scaled for
// the screen only as a whole. Strings run from index 0 (the 1st, drawn rightmost, at 36u)
// to 5 (the 6th, leftmost, at 6u); row 0 is the open string above the nut, rows 1..4 the
// fret spaces and row 5 the space below the last fret line.

struct LLine {
    LPoint from;
    LPoint to;

    bool operator==(const LLine&) const = default;
};

// A fret above 20 leaves the string silent.
inline constexpr int kHighestFret = 20;
inline bool stringPlayed(int fret) {
    return fret <= kHighestFret;
}

// The row a fret is marked in when the frame starts at `baseFret` (0 counts as 1).
inline int markRow(int fret, int baseFret) {
    return baseFret != 0 ? fret - baseFret + 1 : fret;
}

LLine frameString(LPoint origin, int u, int string, const ScreenDpi& dpi);
// Line 0 is the nut, lines 1..4 close the four fret spaces.
LLine frameFretLine(LPoint origin, int u, int line, const ScreenDpi& dpi);

// The dot of a string marked in a row: 4u across, centred on the string at (8 row + 16)u.
LRect dotRect(LPoint origin, int u, int string, int row, const ScreenDpi& dpi);
// The band of rows whose dots are drawn smoothed, from the top of a row of frames.
DotBand dotBand(LPoint rowOrigin, int u, const ScreenDpi& dpi);

// A note name written in place of the dot, a little left of the string; further left at u 40.
LPoint noteNameAt(LPoint origin, int u, int string, int row, const ScreenDpi& dpi);
// A mark level with the dot of a row, beside the string: an "X" in the dot mode.
LPoint rowMarkAt(LPoint origin, int u, int string, int row, const ScreenDpi& dpi);
// Below the frame: the note names of the dot mode, and the scratch pad's marks otherwise.
LPoint belowFrameAt(LPoint origin, int u, int string, const ScreenDpi& dpi);
// The "X" of a silent string above the nut in the dot mode.
LPoint silentMarkAt(LPoint origin, int u, int string, const ScreenDpi& dpi);
// A finger number inside its (scaled) circle.
LPoint fingerTextAt(const LRect& circle);

// The number of the frame's first fret, right of the first fret space.
LPoint baseFretAt(LPoint origin, int u, const ScreenDpi& dpi);
std::string baseFretLabel(int baseFret);

// The scratch pad's X marks and finger numbers packed in one word:
//   bits 0..5          X mark of strings 0..5
//   bits 6+3i..8+3i    finger of string i: 0 none, 1..4 fingers, 5 thumb
inline bool xMarked(std::uint32_t fingerWord, int string) {
    return ((fingerWord >> string) & 1) != 0;
}
inline int fingerOf(std::uint32_t fingerWord, int string) {
    return static_cast<int>((fingerWord >> (6 + 3 * string)) & 7);
}
// "1".."4", "T" for the thumb, nothing for 0, 6 and 7.
std::string fingerText(int finger);

// Chord titles: `upper` above the `lower` one, both above the frame when `onTop`, else below.
LPoint titleAt(LPoint origin, int u, bool onTop, bool upper, int offset, const ScreenDpi& dpi);

}  // namespace melvore
