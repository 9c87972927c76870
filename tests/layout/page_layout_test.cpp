#include "layout/page_layout.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "layout/font_rules.h"
#include "layout/frame_geometry.h"
#include "layout/fretboard_geometry.h"
#include "music/tuning.h"

namespace melvore {
namespace {

ScreenDpi screenAt(int dpiX, int dpiY) {
    ScreenDpi screen;
    screen.readOnce(dpiX, dpiY);
    return drawingScale(screen, false);
}

const ScreenDpi kAt96 = screenAt(96, 96);

struct Size {
    int u;
    int perRow;
    int perPage;
};
constexpr Size kSizes[] = {{40, 6, 36}, {50, 5, 25}, {60, 4, 16}, {80, 3, 9}};

TEST(PageLayout, EverySizeHasSquarePagesOfCellsInsideThePage) {
    for (const Size& size : kSizes) {
        const PageLayout layout = pageLayout(size.u, false);
        EXPECT_EQ(layout.chordsPerRow, size.perRow);
        EXPECT_EQ(layout.chordsPerPage, size.perPage);
        // A row of cells is 10560 units wide, but 11000 at five to a row.
        EXPECT_GE(layout.chordsPerRow * layout.cellPitch(), 10560);
        EXPECT_LE(layout.chordsPerRow * layout.cellPitch(),
                  chordDisplayExtent(size.u, size.perPage, kAt96).cx)
            << "u " << size.u;
        // The scratch pad's rows leave more room, for the titles.
        EXPECT_GT(pageLayout(size.u, true).rowPitch, layout.rowPitch);
    }
}

TEST(PageLayout, CellsFillRowsOfNLeftToRight) {
    const PageLayout at40 = pageLayout(40, false);
    EXPECT_EQ(cellOrigin(0, at40), (LPoint{0, 0}));
    EXPECT_EQ(cellOrigin(5, at40), (LPoint{5 * at40.cellPitch(), 0}));
    EXPECT_EQ(cellOrigin(6, at40), (LPoint{0, at40.rowPitch}));
    // 36 scratch pad entries at u 80: 12 rows of 3.
    const PageLayout pad80 = pageLayout(80, true);
    EXPECT_EQ(cellOrigin(35, pad80), (LPoint{2 * pad80.cellPitch(), 11 * pad80.rowPitch}));
}

TEST(PageLayout, APageHoldsItsShareOfTheChords) {
    const PageLayout at80 = pageLayout(80, false);
    const PageLayout at40 = pageLayout(40, false);
    struct Case {
        int count, page;
        const PageLayout& layout;
        bool scratchPadOnScreen;
        ChordRange range;
    };
    const Case cases[] = {
        {150, 16, at80, false, {144, 150}},  // the last of 17 pages
        {150, 0, at80, false, {0, 9}},      {37, 0, at40, false, {0, 36}},
        {37, 1, at40, false, {36, 37}},     {0, 0, at40, false, {0, 0}},
        {37, 2, at40, false, {72, 72}},  // beyond the last page: nothing
        {36, 0, at80, true, {0, 36}},    // on screen the scratch pad shows everything
        {20, 3, at80, true, {0, 20}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chordsOnPage(c.count, c.page, c.layout, c.scratchPadOnScreen), c.range)
            << c.count << " chords, page " << c.page;
    }
}

TEST(PageExtent, KeepsTheScrollSizesOfTheDocument) {
    const ScrollSizes initial = initialScrollSizes(50, kAt96);
    EXPECT_EQ(initial.total, (LSize{11000, 6000}));
    EXPECT_EQ(initial.page, (LSize{11000, 3000}));
    EXPECT_EQ(initial.line, (LSize{110, 60}));

    EXPECT_EQ(fretboardExtent(40, kAt96), (LSize{9000, 3000}));
    EXPECT_EQ(fretboardExtent(80, kAt96), (LSize{18000, 6000}));

    // Heights grow by 120u for every two rows, up to 14400.
    EXPECT_EQ(chordDisplayExtent(40, 0, kAt96), (LSize{11000, 4800}));
    EXPECT_EQ(chordDisplayExtent(40, 12, kAt96), (LSize{11000, 4800}));
    EXPECT_EQ(chordDisplayExtent(40, 13, kAt96), (LSize{11000, 9600}));
    EXPECT_EQ(chordDisplayExtent(40, 150, kAt96), (LSize{11000, 14400}));
    EXPECT_EQ(chordDisplayExtent(50, 10, kAt96).cy, 6000);
    EXPECT_EQ(chordDisplayExtent(50, 11, kAt96).cy, 12000);

    EXPECT_EQ(scratchPadExtent(40, 0, true, kAt96), (LSize{11000, 125 * 40}));
    EXPECT_EQ(scratchPadExtent(40, 13, true, kAt96), (LSize{11000, 2 * 125 * 40}));
}

TEST(PageExtent, ScalesWithTheScreen) {
    const ScreenDpi wide = screenAt(144, 120);
    EXPECT_EQ(fretboardExtent(40, wide), (LSize{13500, 3750}));
    // The height is limited before it is scaled.
    EXPECT_EQ(chordDisplayExtent(40, 150, wide), (LSize{16500, 18000}));
    EXPECT_EQ(initialScrollSizes(50, wide).line, (LSize{165, 75}));
    EXPECT_EQ(headerAt(40, wide), (LPoint{1800, 50}));
    EXPECT_EQ(headerArea(true, 40, LSize{3000, 300}, wide), (LRect{1800, 100, 4800, 400}));
}

// The height of the font a frame's fret number is written in, at 96 DPI.
int fretNumberHeight(int perRow) {
    return std::abs(makeDrawingFont(screenFontSurface(96),
                                    frameFontSize(kFretNumberFontSize, perRow), "", noteFontStyle())
                        .height);
}

TEST(PageExtent, HoldsTheFretNumberOfTheLastFrameOfARow) {
    // Two digits, each about half the font's height, right of the last frame: at five to a
    // row the "10" of the fifth frame used to reach beyond the page.
    for (const ScreenDpi& dpi : {kAt96, screenAt(144, 144)}) {
        for (const Size& size : kSizes) {
            const PageLayout layout = pageLayout(size.u, false);
            const LPoint lastCell = cellOrigin(layout.chordsPerRow - 1, layout);
            const int numberLeft = baseFretAt(lastCell, size.u, dpi).x;
            const int room = chordDisplayExtent(size.u, 1, dpi).cx - numberLeft;
            EXPECT_GE(room, dpi.scaleX(fretNumberHeight(size.perRow))) << "u " << size.u;
            EXPECT_GE(scratchPadExtent(size.u, 1, true, dpi).cx - numberLeft, room);
        }
    }
    EXPECT_GT(chordDisplayExtent(50, 25, kAt96).cx, 11000);
}

TEST(PageExtent, HoldsTheNamesBelowTheLastRow) {
    for (const Size& size : kSizes) {
        const PageLayout layout = pageLayout(size.u, false);
        const int rows = size.perPage / size.perRow;
        const LPoint lastRow = cellOrigin(size.perPage - 1, layout);
        const int namesTop = belowFrameAt(lastRow, size.u, 0, kAt96).y;
        EXPECT_GT(chordDisplayExtent(size.u, size.perPage, kAt96).cy, namesTop)
            << rows << " rows at u " << size.u;
        // Titles below the frames of a full scratch pad.
        const PageLayout pad = pageLayout(size.u, true);
        const LPoint lastPadRow = cellOrigin(35, pad);
        EXPECT_GE(scratchPadExtent(size.u, 36, false, kAt96).cy,
                  titleBand(lastPadRow, size.u, false, 0, 0, kAt96).bottom);
        // Slash names on the chord display, whose rows then stand as the scratch pad's.
        const LPoint lastTitledRow = cellOrigin(size.perPage - 1, pad);
        EXPECT_GT(chordDisplayExtent(size.u, size.perPage, kAt96, {.titles = true}).cy,
                  belowFrameAt(lastTitledRow, size.u, 0, kAt96).y);
        EXPECT_GT(chordDisplayExtent(size.u, size.perPage, kAt96, {.titles = true}).cy,
                  chordDisplayExtent(size.u, size.perPage, kAt96).cy);
    }
}

// The clear diagrams' legend stands below the names of the last row, and below its titles
// where they stand under the frames; the page is high enough for it.
TEST(PageExtent, HoldsTheLegendBelowTheLastRowsNamesAndTitles) {
    for (const Size& size : kSizes) {
        const PageLayout pad = pageLayout(size.u, true);
        const LPoint lastRow = cellOrigin(35, pad);
        const int rows = (36 + size.perRow - 1) / size.perRow;
        const int namesTop = belowFrameAt(lastRow, size.u, 0, kAt96).y;
        const int titlesBottom = titleBand(lastRow, size.u, false, 0, 0, kAt96).bottom;
        EXPECT_GT(legendAt(pad, rows, false, kAt96).y, namesTop) << "u " << size.u;
        EXPECT_LT(legendAt(pad, rows, false, kAt96).y, titlesBottom) << "u " << size.u;
        const LPoint belowTitles = legendAt(pad, rows, true, kAt96);
        EXPECT_GT(belowTitles.y, titlesBottom) << "u " << size.u;
        EXPECT_GT(scratchPadExtent(size.u, 36, false, kAt96, true).cy, belowTitles.y);
        EXPECT_GT(scratchPadExtent(size.u, 36, true, kAt96, true).cy,
                  legendAt(pad, rows, false, kAt96).y);
    }
}

TEST(FretboardGeometry, StringsRunAcrossWithTheFirstOnTop) {
    for (const int u : {40, 50, 60, 80}) {
        for (const bool left : {false, true}) {
            for (int string = 0; string < kStringCount; ++string) {
                const LLine line = fretboardString(u, string, left, kAt96);
                EXPECT_EQ(line.from.y, line.to.y) << "horizontal";
                EXPECT_EQ(line.from.x, fretboardNut(u, left, kAt96).from.x) << "from the nut";
                if (string > 0) {
                    EXPECT_EQ(line.from.y - fretboardString(u, string - 1, left, kAt96).from.y,
                              8 * u);
                }
            }
            const LLine nut = fretboardNut(u, left, kAt96);
            EXPECT_EQ(nut.from.y, fretboardString(u, 0, left, kAt96).from.y);
            EXPECT_EQ(nut.to.y, fretboardString(u, 5, left, kAt96).from.y);
            // The board, its fret numbers and its labels fit the extent the view scrolls over.
            const LSize extent = fretboardExtent(u, kAt96);
            const LLine string = fretboardString(u, 0, left, kAt96);
            EXPECT_LT(std::max(string.from.x, string.to.x), extent.cx);
            EXPECT_GT(std::min(string.from.x, string.to.x), 0);
            EXPECT_LT(fretNumberAt(u, fretboardLastFret(u), left, kAt96).x + 3 * u, extent.cx);
            EXPECT_LT(stringLabelAt(u, 5, left, kAt96).at.y + 6 * u, extent.cy);
            EXPECT_LE(stringLabelAt(u, 5, left, kAt96).at.x, extent.cx);
        }
    }
}

// Mirrored within the same width, from the labels' left end to the strings' far end, with the
// texts centred where the mirrored ones are: each placed as if 4u wide.
TEST(FretboardGeometry, ALeftHandedBoardIsTheRightHandedOneMirrored) {
    for (const int u : {40, 80}) {
        const TextPlace label = stringLabelAt(u, 0, false, kAt96);
        const int right = fretboardString(u, 0, false, kAt96).to.x;
        const auto mirrored = [&](int x) { return label.at.x + right - x; };
        const auto mirroredLine = [&](const LLine& line) {
            return LLine{{mirrored(line.from.x), line.from.y}, {mirrored(line.to.x), line.to.y}};
        };
        EXPECT_EQ(fretboardNut(u, true, kAt96), mirroredLine(fretboardNut(u, false, kAt96)));
        for (int string = 0; string < kStringCount; ++string) {
            EXPECT_EQ(fretboardString(u, string, true, kAt96),
                      mirroredLine(fretboardString(u, string, false, kAt96)));
            EXPECT_EQ(stringLabelAt(u, string, true, kAt96),
                      (TextPlace{{right, stringLabelAt(u, string, false, kAt96).at.y}, true}));
        }
        for (int line = 0; line < fretboardFretLines(u); ++line) {
            EXPECT_EQ(fretboardFretLine(u, line, true, kAt96),
                      mirroredLine(fretboardFretLine(u, line, false, kAt96)));
            EXPECT_LT(fretboardFretLine(u, line, true, kAt96).from.x,
                      fretboardNut(u, true, kAt96).from.x);
        }
        for (int fret = 0; fret <= fretboardLastFret(u); ++fret) {
            const LPoint note = fretboardNoteAt(u, 1, fret, false, kAt96);
            EXPECT_EQ(fretboardNoteAt(u, 1, fret, true, kAt96),
                      (LPoint{mirrored(note.x + 4 * u), note.y}));
            EXPECT_EQ(fretNumberAt(u, fret, true, kAt96).x,
                      mirrored(fretNumberAt(u, fret, false, kAt96).x + 4 * u));
        }
        EXPECT_GT(fretboardNoteAt(u, 0, 0, true, kAt96).x, fretboardNut(u, true, kAt96).from.x)
            << "open strings right of the nut";
    }
}

TEST(FretboardGeometry, EachNoteStandsInItsFretSpace) {
    for (const int u : {40, 80}) {
        const int nutX = fretboardNut(u, false, kAt96).from.x;
        const int lastFret = fretboardLastFret(u);
        EXPECT_EQ(lastFret, u == 80 ? 14 : 15);
        EXPECT_LT(fretboardNoteAt(u, 0, 0, false, kAt96).x, nutX) << "open strings left of the nut";
        for (int fret = 1; fret <= lastFret; ++fret) {
            const int left = fret == 1 ? nutX : fretboardFretLine(u, fret - 2, false, kAt96).from.x;
            const int noteX = fretboardNoteAt(u, 3, fret, false, kAt96).x;
            EXPECT_GT(noteX, left) << "fret " << fret;
            EXPECT_LT(noteX, left + 12 * u);
            EXPECT_EQ(fretNumberAt(u, fret, false, kAt96).x, noteX);
            EXPECT_LT(fretNumberAt(u, fret, false, kAt96).y,
                      fretboardString(u, 0, false, kAt96).from.y);
        }
        // Every fret line crosses all strings; the last one only where the board is long.
        const int lines = fretboardFretLines(u);
        EXPECT_EQ(lines, u == 80 ? 14 : 15);
        const LLine last = fretboardFretLine(u, lines - 1, false, kAt96);
        EXPECT_LE(last.from.x, fretboardString(u, 0, false, kAt96).to.x);
        EXPECT_EQ(last.from.y, fretboardString(u, 0, false, kAt96).from.y);
        EXPECT_EQ(last.to.y, fretboardString(u, 5, false, kAt96).from.y);
    }
    EXPECT_EQ(fretNumberText(15), "15.");
    EXPECT_EQ(stringLabel(0), "1st");
    EXPECT_EQ(stringLabel(2), "3rd");
    EXPECT_EQ(stringLabel(5), "6th");
    // The tuning line on paper stands below the board.
    EXPECT_GT(tuningLineAt(40, kAt96).y, fretboardString(40, 5, false, kAt96).from.y);
}

}  // namespace
}  // namespace melvore
