#pragma once

#include <cstdint>
#include <string>

#include "layout/dot_marks.h"
#include "layout/logical_units.h"
#include "layout/screen_dpi.h"
#include "scratchpad/scratch_pad.h"

namespace melvore {

// Where the parts of one chord frame go. `origin` is the cell's top-left corner and u the
// frame unit; every position is the cell origin plus an offset in units of u, scaled for
// the screen only as a whole. Strings run from index 0 (the 1st, drawn rightmost, at 36u)
// to 5 (the 6th, leftmost, at 6u); row 0 is the open string above the nut, rows 1..4 the
// fret spaces and row 5 the space below the last fret line.
//
// A left-handed frame is the right-handed one mirrored, the 6th string on the right: string s
// stands where string 5 - s stands in a right-handed frame (handedString), and the frame
// stands kLeftHandShift units of u further right in its cell (frameOrigin), so that the number
// of its first fret, left of the 1st string there, still starts inside the cell. Texts are
// never mirrored: a note name or mark keeps its place beside its string. The functions below
// take a frame's origin and a string's place: handedString of the string.
inline constexpr int kLeftHandShift = 3;
// What stands x units of u into a right-handed frame's cell stands kLeftHandMirror - x units
// into a left-handed one's.
inline constexpr int kLeftHandMirror = 42 + kLeftHandShift;

inline int handedString(int string, bool leftHanded) {
    return leftHanded ? 5 - string : string;
}
LPoint frameOrigin(LPoint cellOrigin, int u, bool leftHanded);

struct LLine {
    LPoint from;
    LPoint to;

    bool operator==(const LLine&) const = default;
};

// Scratch pad rows stand further apart than the chord display's, to leave room for the titles.
inline constexpr int kScratchPadRowPitch = 60;

// A fret above 20 leaves the string silent.
inline constexpr int kHighestFret = 20;
inline bool stringPlayed(int fret) {
    return fret <= kHighestFret;
}

// The row a fret is marked in when the frame starts at `baseFret` (0 counts as 1); an open
// string rings above the nut in any frame.
inline int markRow(int fret, int baseFret) {
    return baseFret != 0 && fret != 0 ? fret - baseFret + 1 : fret;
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
// The clear diagrams' mark above a string not played.
inline constexpr const char* kSilentStringMark = "\u00D7";
// Their nut on a frame from the first fret (baseFret 0 or 1): a line kNutWidth units of u
// thick.
inline constexpr int kNutWidth = 1;
inline bool startsAtNut(int baseFret) {
    return baseFret <= 1;
}
// A finger number inside its (scaled) circle.
LPoint fingerTextAt(const LRect& circle);

// The number of the frame's first fret, right of the first fret space.
LPoint baseFretAt(LPoint origin, int u, const ScreenDpi& dpi);
// The same number in a frame of either hand: in a left-handed one it ends as far left of the
// 1st string as it starts right of it in a right-handed one.
TextPlace baseFretPlace(LPoint origin, int u, bool leftHanded, const ScreenDpi& dpi);
std::string baseFretLabel(int baseFret);

// "1".."4", "T" for the thumb, nothing for 0, 6 and 7.
std::string fingerText(int finger);

// How wide a note name may be and still stand a unit clear of the name of the next string to
// the right, or for the 1st string's name level with the number of the first fret, of that
// number. `row` is the name's row in the frame, or
// kBelowFrame for the names under the frame.
inline constexpr int kBelowFrame = -1;
int noteNameRoom(LPoint origin, int u, int string, int row, const ScreenDpi& dpi);

// The band the two chord title lines share; they are stacked on its bottom, a little above
// the rings of the open strings. On top of the frame it starts below the names of the row
// above, `namesHeight` under its top, and below the page header, which ends at
// `headerBottom` (0 without one), but no lower than where the upper line always stood; below
// the frame it starts under the frame's own names and ends above the rings of the row below.
// Positions are scaled, `headerBottom` and `namesHeight` too.
struct TitleBand {
    int top;
    int bottom;

    int height() const { return bottom - top; }
    bool operator==(const TitleBand&) const = default;
};
TitleBand titleBand(LPoint origin, int u, bool onTop, int headerBottom, int namesHeight,
                    const ScreenDpi& dpi);
// The top-left corner of a title line `lineHeight` high, `offset` right of the 6th string.
LPoint titleAt(LPoint origin, int u, const TitleBand& band, bool upper, int lineHeight, int offset,
               const ScreenDpi& dpi);

}  // namespace melvore
