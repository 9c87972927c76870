#include "layout/page_layout.h"

#include <algorithm>
#include <cstdlib>

#include "layout/chord_size.h"
#include "layout/font_rules.h"
#include "layout/frame_geometry.h"

namespace melvore {

namespace {

// The document's scroll width: a row of frames and a little margin.
constexpr int kScrollWidth = 11000;
constexpr int kChordDisplayMaxHeight = 14400;

// The height of a screen font at 96 DPI, in units: about one line of its text is 5/4 of it.
int fontHeight(int sizeTenths) {
    const LogFont font = makeDrawingFont(screenFontSurface(kReferencePixelsPerInch), sizeTenths, "",
                                         noteFontStyle());
    return std::abs(font.height);
}

int lineHeight(int sizeTenths) {
    return scaleRounded(fontHeight(sizeTenths), 5, 4);
}

// The right end of what a row draws, before scaling: the last frame's fret number, given two
// digits of 0.65 of its font's height each.
int rowRight(int u) {
    const PageLayout layout = pageLayout(u, false);
    const LPoint lastCell = cellOrigin(layout.chordsPerRow - 1, layout);
    const int digit =
        scaleRounded(fontHeight(frameFontSize(kFretNumberFontSize, layout.chordsPerRow)), 13, 20);
    return baseFretAt(lastCell, u, ScreenDpi{}).x + 2 * digit;
}

// Below the names under the frames of a page's last row, before scaling.
int namesBottom(int u, int rows, int rowPitch) {
    const int perRow = chordSizeForUnit(u).chordsPerRow;
    const LPoint lastRow{0, (rows - 1) * rowPitch};
    return belowFrameAt(lastRow, u, 0, ScreenDpi{}).y +
           lineHeight(frameFontSize(kNoteFontSize, perRow));
}

// Below the frames of a page's last row: their names, and their titles where they stand
// below the frames.
int belowFrames(int u, int rows, int rowPitch, bool titlesBelow) {
    int bottom = namesBottom(u, rows, rowPitch);
    if (titlesBelow) {
        const LPoint lastRow{0, (rows - 1) * rowPitch};
        bottom = std::max(bottom, titleBand(lastRow, u, false, 0, 0, ScreenDpi{}).bottom);
    }
    return bottom;
}

// Below the frames, a unit lower, and a line of the names' font: the legend's place and
// height.
int legendTop(int u, int rows, int rowPitch, bool titlesBelow) {
    return belowFrames(u, rows, rowPitch, titlesBelow) + u;
}

// Below all a page of `rows` rows of frames draws under its last row.
int belowLastRow(int u, int rows, int rowPitch, bool titlesBelow, bool legend) {
    if (!legend) {
        return belowFrames(u, rows, rowPitch, titlesBelow);
    }
    const int perRow = chordSizeForUnit(u).chordsPerRow;
    return legendTop(u, rows, rowPitch, titlesBelow) +
           lineHeight(frameFontSize(kNoteFontSize, perRow));
}

int rowsFor(int count, int perRow) {
    return (count + perRow - 1) / perRow;
}

LSize pageExtent(int u, int height, const ScreenDpi& dpi) {
    return dpi.scale(LSize{std::max(kScrollWidth, rowRight(u)), height});
}

}  // namespace

PageLayout pageLayout(int frameUnit, bool titledRows, bool leftHanded) {
    const ChordSize size = chordSizeForUnit(frameUnit);
    return {size.frameUnit, size.chordsPerRow, size.chordsPerPage,
            (titledRows ? kScratchPadRowPitch : 52) * size.frameUnit, leftHanded};
}

ChordRange chordsOnPage(int count, int page, const PageLayout& layout, bool scratchPadOnScreen) {
    const int first = scratchPadOnScreen ? 0 : page * layout.chordsPerPage;
    const int last = scratchPadOnScreen ? 36 : first + layout.chordsPerPage;
    return {first, std::max(first, std::min(last, count))};
}

LPoint cellOrigin(int n, const PageLayout& layout) {
    return {(n % layout.chordsPerRow) * layout.cellPitch(),
            (n / layout.chordsPerRow) * layout.rowPitch};
}

LPoint legendAt(const PageLayout& layout, int rows, bool titlesBelow, const ScreenDpi& dpi) {
    const int u = layout.u;
    return dpi.scale(LPoint{6 * u, legendTop(u, rows, layout.rowPitch, titlesBelow)});
}

LPoint headerAt(int u, const ScreenDpi& dpi) {
    return dpi.scale(LPoint{kHeaderX, u});
}

LRect headerArea(bool pageTitle, int u, LSize extent, const ScreenDpi& dpi) {
    const LPoint corner = dpi.scale(LPoint{kHeaderX, pageTitle ? 2 * u : u});
    return {corner.x, corner.y, corner.x + extent.cx, corner.y + extent.cy};
}

ScrollSizes initialScrollSizes(int viewChordSize, const ScreenDpi& dpi) {
    const int height = 120 * viewChordSize;
    return {dpi.scale(LSize{kScrollWidth, height}), dpi.scale(LSize{kScrollWidth, height / 2}),
            dpi.scale(LSize{kScrollWidth / 100, height / 100})};
}

LSize chordDisplayExtent(int u, int count, const ScreenDpi& dpi, const PageExtras& extras) {
    int height = 120 * u;
    const PageLayout layout = pageLayout(u, extras.titles);
    if (count > 0) {
        height += (count - 1) / (2 * layout.chordsPerRow) * 120 * u;
        height = std::min(height, kChordDisplayMaxHeight);
        const int rows = std::min(rowsFor(count, layout.chordsPerRow),
                                  layout.chordsPerPage / layout.chordsPerRow);
        height = std::max(height, belowLastRow(u, rows, layout.rowPitch, false, extras.legend));
    }
    return pageExtent(u, height, dpi);
}

LSize scratchPadExtent(int u, int entries, bool titlesOnTop, const ScreenDpi& dpi, bool legend) {
    const int perUnit = titlesOnTop ? 125 : 127;
    int height = perUnit * u;
    if (entries > 0) {
        const PageLayout layout = pageLayout(u, true);
        height += (entries - 1) / (2 * layout.chordsPerRow) * u * perUnit;
        const int rows = rowsFor(std::min(entries, 36), layout.chordsPerRow);
        height = std::max(height, belowLastRow(u, rows, layout.rowPitch, !titlesOnTop, legend));
    }
    return pageExtent(u, height, dpi);
}

LSize fretboardExtent(int u, const ScreenDpi& dpi) {
    return dpi.scale(LSize{225 * u, 75 * u});
}

}  // namespace melvore
