#pragma once

#include <string>

#include "layout/frame_geometry.h"
#include "layout/logical_units.h"
#include "layout/screen_dpi.h"

namespace melvore {

// Where the parts of the whole fretboard go, for frame unit u and scaled for the screen.
// The strings run across, the 1st (index 0) on top; the board is shorter at u 80 so that
// it still fits the width of a page. A left-handed board is the right-handed one mirrored
// within the same width, the nut on the right and the string labels at the right end; its
// texts read as ever, each centred where the mirrored one stands.

// Frets 0..15 are named, 0..14 at u 80.
int fretboardLastFret(int u);
// Fret lines 0..14 from 38u in steps of 12u; the last one is left out at u 80.
int fretboardFretLines(int u);

LLine fretboardString(int u, int string, bool leftHanded, const ScreenDpi& dpi);
LLine fretboardFretLine(int u, int line, bool leftHanded, const ScreenDpi& dpi);
LLine fretboardNut(int u, bool leftHanded, const ScreenDpi& dpi);

// The note at a string and fret; fret 0 stands outside the nut.
LPoint fretboardNoteAt(int u, int string, int fret, bool leftHanded, const ScreenDpi& dpi);
// "1." .. "15." above the top string.
LPoint fretNumberAt(int u, int fret, bool leftHanded, const ScreenDpi& dpi);
std::string fretNumberText(int fret);
// "1st" .. "6th" at the nut's end of each string: starting at the left end, or ending at the
// right end of a left-handed board.
TextPlace stringLabelAt(int u, int string, bool leftHanded, const ScreenDpi& dpi);
std::string stringLabel(int string);
// The tuning written below the board on paper.
LPoint tuningLineAt(int u, const ScreenDpi& dpi);

}  // namespace melvore
