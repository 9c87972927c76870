#pragma once

#include "layout/logical_units.h"
#include "layout/screen_dpi.h"

namespace melvore {

// How a page of chord frames is laid out for a frame unit u (40, 50, 60 or 80): N frames
// to a row in cells 44u wide, rows 52u apart (60u where frames have titles: on the scratch
// pad, and on the chord display with slash names), K frames to a page. The cells of a row are 10560
// units wide (11000 at u 50), and the fret number right of the last frame reaches beyond them.
// Left-handed frames stand mirrored in the same cells (frame_geometry.h).
struct PageLayout {
    int u;
    int chordsPerRow;
    int chordsPerPage;
    int rowPitch;
    bool leftHanded = false;

    int cellPitch() const { return 44 * u; }
};

PageLayout pageLayout(int frameUnit, bool titledRows, bool leftHanded = false);

struct ChordRange {
    int first;
    int end;  // one past the last

    bool operator==(const ChordRange&) const = default;
};

// The chords a page shows out of `count`: page `page` of K chords, except that the scratch
// pad shows all of its 36 on screen.
ChordRange chordsOnPage(int count, int page, const PageLayout& layout, bool scratchPadOnScreen);

// The top-left corner of the cell of the `n`th chord drawn on a page, before scaling.
LPoint cellOrigin(int n, const PageLayout& layout);

// The page header (the chord name, or the scratch pad's page title) stands right of where
// the first frame's strings start at the smallest size.
inline constexpr int kHeaderX = 1200;
LPoint headerAt(int u, const ScreenDpi& dpi);
// The area to redraw when a header grew to `extent`: the chord name's from the header's
// corner, the page title's from one unit lower.
LRect headerArea(bool pageTitle, int u, LSize extent, const ScreenDpi& dpi);

// The clear diagrams' legend: at the foot of a page of `rows` rows of frames, below the
// names under the last row and the titles where they stand below the frames, level with the
// 6th string of the first frame.
LPoint legendAt(const PageLayout& layout, int rows, bool titlesBelow, const ScreenDpi& dpi);

// Scroll sizes, scaled for the screen.
struct ScrollSizes {
    LSize total;
    LSize page;
    LSize line;
};

// Before the first update, from the view's chord size.
ScrollSizes initialScrollSizes(int viewChordSize, const ScreenDpi& dpi);

// The whole extent each mode draws, for `count` fingerings or scratch pad entries: at least
// the document's scroll width of 11000 units and the heights the view has always scrolled
// over, and wide and high enough for every frame, fret number and name drawn on the page: a
// fret number is given two digits, each 0.65 of its font's height, more than a digit of any
// face the frames are drawn in.
// With a legend, high enough for the clear diagrams' legend below the last row too; with
// titles (slash names, which stand above their frames), for rows as far apart as the
// scratch pad's.
struct PageExtras {
    bool legend = false;
    bool titles = false;
};
LSize chordDisplayExtent(int u, int count, const ScreenDpi& dpi, const PageExtras& extras = {});
LSize scratchPadExtent(int u, int entries, bool titlesOnTop, const ScreenDpi& dpi,
                       bool legend = false);
LSize fretboardExtent(int u, const ScreenDpi& dpi);

}  // namespace melvore
