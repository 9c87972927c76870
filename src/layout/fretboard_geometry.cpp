#include "layout/fretboard_geometry.h"

#include <array>

#include "layout/page_layout.h"
#include "resources/fill.h"

namespace melvore {

namespace {

LPoint at(int u, int x, int y, const ScreenDpi& dpi) {
    return dpi.scale(LPoint{x * u, y * u});
}

bool shortBoard(int u) {
    return u == 80;
}

}  // namespace

int fretboardLastFret(int u) {
    return shortBoard(u) ? 14 : 15;
}

int fretboardFretLines(int u) {
    return shortBoard(u) ? 14 : 15;
}

LLine fretboardString(int u, int string, const ScreenDpi& dpi) {
    const int y = 28 + 8 * string;
    return {at(u, 26, y, dpi), at(u, shortBoard(u) ? 198 : 210, y, dpi)};
}

LLine fretboardFretLine(int u, int line, const ScreenDpi& dpi) {
    const int x = 38 + 12 * line;
    return {at(u, x, 28, dpi), at(u, x, 68, dpi)};
}

LLine fretboardNut(int u, const ScreenDpi& dpi) {
    return {at(u, 26, 28, dpi), at(u, 26, 68, dpi)};
}

LPoint fretboardNoteAt(int u, int string, int fret, const ScreenDpi& dpi) {
    return at(u, 18 + 12 * fret, 26 + 8 * string, dpi);
}

LPoint fretNumberAt(int u, int fret, const ScreenDpi& dpi) {
    return at(u, 18 + 12 * fret, 18, dpi);
}

std::string fretNumberText(int fret) {
    return fillNumbers("%i.", {fret});
}

LPoint stringLabelAt(int u, int string, const ScreenDpi& dpi) {
    return at(u, 6, 26 + 8 * string, dpi);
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
