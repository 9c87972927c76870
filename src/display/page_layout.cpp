/*
 * Layout arithmetic for the page views, in logical units. From a frame unit it derives the grid
 * pitch, which chords sit on a page, each cell's origin, and where headers stand. It also gives
 * the scroll extents of each mode. Every position handed out passes through the ScreenDpi scale.
 */
#include "display/page_layout.h"

#include <algorithm>

#include "document/chord_size.h"

namespace melvore {

namespace {

// The document's scroll width: a row of frames and a little margin.
constexpr int kScrollWidth = 11000;
// The chord display is never taller than this, however many voicings there are.
constexpr int kChordDisplayMaxHeight = 14400;

}  // namespace

PageLayout pageLayout(int frameUnit, bool scratchPad) {
    const ChordSize size = chordSizeForUnit(frameUnit);
    return {size.frameUnit, size.chordsPerRow, size.chordsPerPage,
            (scratchPad ? 60 : 52) * size.frameUnit};
}

ChordRange chordsOnPage(int count, int page, const PageLayout& layout, bool scratchPadOnScreen) {
    const int first = scratchPadOnScreen ? 0 : page * layout.chordsPerPage;
    const int last = scratchPadOnScreen ? 36 : first + layout.chordsPerPage;
    // The end is clamped between first and count. With 8 per page and 10 chords, page 1 covers
    // 8..10 and page 2 gives 16..16, which is empty.
    return {first, std::max(first, std::min(last, count))};
}

LPoint cellOrigin(int n, const PageLayout& layout) {
    // Cells fill row by row. With 6 per row, cell 7 sits in column 1 of row 1.
    return {(n % layout.chordsPerRow) * layout.cellPitch(),
            (n / layout.chordsPerRow) * layout.rowPitch};
}

LPoint headerAt(int u, const ScreenDpi& dpi) {
    return dpi.scale(LPoint{kHeaderX, u});
}

LRect headerArea(bool pageTitle, int u, LSize extent, const ScreenDpi& dpi) {
    // The page title stands one frame unit lower than the chord name.
    const LPoint corner = dpi.scale(LPoint{kHeaderX, pageTitle ? 2 * u : u});
    return {corner.x, corner.y, corner.x + extent.cx, corner.y + extent.cy};
}

ScrollSizes initialScrollSizes(int viewChordSize, const ScreenDpi& dpi) {
    const int height = 120 * viewChordSize;
    return {dpi.scale(LSize{kScrollWidth, height}), dpi.scale(LSize{kScrollWidth, height / 2}),
            dpi.scale(LSize{kScrollWidth / 100, height / 100})};
}

LSize chordDisplayExtent(int u, int count, const ScreenDpi& dpi) {
    int height = 120 * u;
    if (count > 0) {
        const int doubleRow = 2 * chordSizeForUnit(u).chordsPerRow;
        // Each double row after the first adds 120u. For example, u = 50, 6 per row and 13 chords
        // gives 12 / 12 = 1, so the height is 12000.
        height += (count - 1) / doubleRow * 120 * u;
    }
    return dpi.scale(LSize{kScrollWidth, std::min(height, kChordDisplayMaxHeight)});
}

LSize scratchPadExtent(int u, int entries, bool titlesOnTop, const ScreenDpi& dpi) {
    const int perUnit = titlesOnTop ? 125 : 127;
    int height = perUnit * u;
    if (entries > 0) {
        const int doubleRow = 2 * chordSizeForUnit(u).chordsPerRow;
        // The same stepping applies, by the per-unit row height. With titles on top, u = 50 and 25
        // entries, that is 6250 + 2 × 6250 = 18750.
        height += (entries - 1) / doubleRow * u * perUnit;
    }
    return dpi.scale(LSize{kScrollWidth, height});
}

LSize fretboardExtent(int u, const ScreenDpi& dpi) {
    return dpi.scale(LSize{225 * u, 75 * u});
}

}  // namespace melvore
