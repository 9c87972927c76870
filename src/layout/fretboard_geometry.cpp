#include "layout/fretboard_geometry.h"

#include <array>

#include "layout/page_layout.h"
#include "resources/fill.h"

namespace melvore {

namespace {

bool shortBoard(int u) {
    return u == 80;
}

// The far end of the strings, and the left end of the string labels.
int boardEnd(int u) {
    return shortBoard(u) ? 198 : 210;
}
constexpr int kLabelX = 6;
// A note name or fret number is placed as if this wide, centred in its fret space.
constexpr int kNoteWidth = 4;

// x units of u across a right-handed board, on a board of either hand: the left-handed one
// is mirrored so that it spans the same width, from the labels to the strings' far end.
int across(int u, int x, bool leftHanded) {
    return leftHanded ? kLabelX + boardEnd(u) - x : x;
}

LPoint at(int u, int x, int y, bool leftHanded, const ScreenDpi& dpi) {
    return dpi.scale(LPoint{across(u, x, leftHanded) * u, y * u});
}

// The top-left corner of a text placed as if kNoteWidth wide from x on a right-handed board.
LPoint noteTextAt(int u, int x, int y, bool leftHanded, const ScreenDpi& dpi) {
    return at(u, leftHanded ? x + kNoteWidth : x, y, leftHanded, dpi);
}

}  // namespace

int fretboardLastFret(int u) {
    return shortBoard(u) ? 14 : 15;
}

int fretboardFretLines(int u) {
    return shortBoard(u) ? 14 : 15;
}

LLine fretboardString(int u, int string, bool leftHanded, const ScreenDpi& dpi) {
    const int y = 28 + 8 * string;
    return {at(u, 26, y, leftHanded, dpi), at(u, boardEnd(u), y, leftHanded, dpi)};
}

LLine fretboardFretLine(int u, int line, bool leftHanded, const ScreenDpi& dpi) {
    const int x = 38 + 12 * line;
    return {at(u, x, 28, leftHanded, dpi), at(u, x, 68, leftHanded, dpi)};
}

LLine fretboardNut(int u, bool leftHanded, const ScreenDpi& dpi) {
    return {at(u, 26, 28, leftHanded, dpi), at(u, 26, 68, leftHanded, dpi)};
}

LPoint fretboardNoteAt(int u, int string, int fret, bool leftHanded, const ScreenDpi& dpi) {
    return noteTextAt(u, 18 + 12 * fret, 26 + 8 * string, leftHanded, dpi);
}

LPoint fretNumberAt(int u, int fret, bool leftHanded, const ScreenDpi& dpi) {
    return noteTextAt(u, 18 + 12 * fret, 18, leftHanded, dpi);
}

std::string fretNumberText(int fret) {
    return fillNumbers("%i.", {fret});
}

TextPlace stringLabelAt(int u, int string, bool leftHanded, const ScreenDpi& dpi) {
    return {at(u, kLabelX, 26 + 8 * string, leftHanded, dpi), leftHanded};
}

std::string stringLabel(int string) {
    static constexpr std::array<const char*, 6> kLabels = {"1st", "2nd", "3rd",
                                                           "4th", "5th", "6th"};
    return kLabels[string];
}

LPoint tuningLineAt(int u, const ScreenDpi& dpi) {
    return dpi.scale(LPoint{kHeaderX + 6 * u, 82 * u});
}

}  // namespace melvore
