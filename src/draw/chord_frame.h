#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <QFont>

#include "draw/ellipse_batch.h"
#include "layout/logical_units.h"
#include "layout/screen_dpi.h"
#include "music/notes.h"
#include "music/tuning.h"
#include "scratchpad/scratch_pad.h"

namespace melvore {

class ChordDocument;
class Surface;

// One fingering to draw as a chord frame, from the chord display or from the scratch pad.
struct FrameInput {
    std::array<int, kStringCount> frets{};  // above 20: the string is not played
    int baseFret = 0;                       // the frame's first fret; 0 counts as 1
    FlatFlags flatFlags = 0;
    // The scratch pad's annotations; on the chord display, the title of slash names.
    bool showTitle = false;
    std::string upperTitle;
    std::string lowerTitle;
    std::uint32_t fingerWord = 0;  // X marks and finger numbers, see frame_geometry.h
};

// Fingering `index` of the document's current chord, spelled as the chord is, and titled
// with slash names on.
FrameInput chordDisplayFrame(const ChordDocument& doc, int index);
// A scratch pad chord with its annotations.
FrameInput scratchPadFrame(const ScratchPadEntry& entry);

// What the frames of one page have in common.
struct FrameStyle {
    int u = 40;
    bool scratchPad = false;
    bool noteNames = false;  // "notefret": the note names stand where the dots would
    int dotMode = kDotModeDef;
    bool screen = true;
    bool leftHanded = false;  // mirrored, the 6th string on the right (frame_geometry.h)
    // "Clear diagrams": a × above each string not played, a thick nut on frames from the first
    // fret and finger numbers in white on filled dots.
    bool clearDiagrams = false;
    ScreenDpi dpi;
    bool titlesOnTop = true;
    int titleJustification = 1;
    Colour titleColour = 0;
    // What the titles' band is measured from (see titleBand): the bottom of the page header,
    // 0 without one, and the height of a line of note names; and a title line's height.
    int headerBottom = 0;
    int namesHeight = 0;
    int titleLineHeight = 0;
};

// The fonts made once for a page; the finger font only on a scratch pad page, the title font
// on a page with titles, small enough for both title lines to fit above the rings.
struct FrameFonts {
    QFont fretNumber;
    QFont note;
    QFont title;
    QFont finger;
};

// Draws the frame of a cell whose top-left corner is `origin`: titles, strings, fret lines,
// the marks of each string, the note names and the number of the first fret. The band is
// the one of the frame's row. The surface is left with the fret-number font selected.
void drawFrame(Surface& surface, const ChordDocument& doc, const FrameStyle& style,
               const FrameFonts& fonts, LPoint origin, const FrameInput& frame,
               const DotBand& band);

}  // namespace melvore
