/*
 * Tests which frames a marked rectangle in layout units encloses and how keyboard frame blocks
 * become marks. markedFrames reports wholeFrame and the positions of frames wholly inside the
 * mark. normalisedMark and markToUnits prepare a raw pixel mark, frameBlockMark turns a block back
 * into pixels, and stepFrameBlock moves or grows a block within a page.
 */
#include "layout/marked_frames.h"

#include <gtest/gtest.h>

namespace melvore {
namespace {

// At u 40 a frame's strings run from 240 to 1440 units across its cell and its lines from
// 800 to 2360 down its row; cells are 1760 wide, rows 2080 high (2400 on the scratch pad).
TEST(MarkedFrames, CountsOnlyFramesWhollyInsideTheMark) {
    const PageLayout display = pageLayout(40, false);
    const ScreenDpi screen{};
    struct Case {
        const char* what;
        LRect mark;
        int chords;
        bool wholeFrame;
        std::vector<int> positions;
    };
    const Case cases[] = {
        {"just beyond the first frame", {0, 0, 1441, 2361}, 36, true, {0}},
        {"ends exactly at the right string", {0, 0, 1440, 2361}, 36, false, {}},
        {"ends exactly at the string ends", {0, 0, 1441, 2360}, 36, false, {}},
        {"starts on the top line and left string", {240, 800, 1441, 2361}, 36, true, {0}},
        {"starts just inside the top line", {240, 801, 1441, 2361}, 36, false, {}},
        {"the first row of a page with 3 chords", {0, 0, 10560, 2361}, 3, true, {0, 1, 2}},
        {"a block of two by two", {1800, 2500, 5000, 6600}, 36, true, {7, 8, 13, 14}},
        {"frames without chords", {1800, 2500, 5000, 6600}, 3, true, {}},
        {"the header band only", {0, 0, 10560, 700}, 36, false, {}},
    };
    for (const Case& c : cases) {
        const MarkedFrames marked = markedFrames(c.mark, display, screen, 6, c.chords);
        EXPECT_EQ(marked.wholeFrame, c.wholeFrame) << c.what;
        EXPECT_EQ(marked.positions, c.positions) << c.what;
    }
}

TEST(MarkedFrames, ScalesTheFramesForTheScreen) {
    ScreenDpi screen{.read = true, .dpiX = 144, .dpiY = 144, .enabled = true};
    const PageLayout display = pageLayout(40, false);
    // The first frame's right string and string ends lie at 2160 and 3540 scaled units.
    EXPECT_TRUE(markedFrames({0, 0, 2161, 3541}, display, screen, 6, 36).wholeFrame);
    // The mark that held the first frame unscaled now ends inside the scaled frame.
    EXPECT_FALSE(markedFrames({0, 0, 1441, 2361}, display, screen, 6, 36).wholeFrame);
}

TEST(MarkedFrames, ScratchPadRowsStopAtTheLastEntry) {
    const PageLayout pad = pageLayout(40, true);
    // Seven entries fill two rows: a mark down the first column finds entries 0 and 6 only.
    const MarkedFrames marked = markedFrames({0, 0, 1500, 20000}, pad, ScreenDpi{}, 2, 7);
    EXPECT_EQ(marked.positions, (std::vector<int>{0, 6}));
}

TEST(MarkedFrames, MarksAreNormalisedAndSmallOnesMarkNothing) {
    // normalisedMark swaps corners into left <= right and top <= bottom, and a mark under 15 both
    // across and down becomes empty; 15 in either direction keeps it.
    EXPECT_EQ(normalisedMark({100, 80, 20, 10}), (LRect{20, 10, 100, 80}));
    EXPECT_EQ(normalisedMark({0, 0, 14, 14}), LRect{});
    EXPECT_EQ(normalisedMark({0, 0, 15, 3}), (LRect{0, 0, 15, 3}));
    EXPECT_EQ(normalisedMark({0, 20, 3, 5}), (LRect{0, 5, 3, 20}));
    EXPECT_TRUE(emptyMark(LRect{}));
    EXPECT_FALSE(emptyMark({0, 0, 15, 3}));
    // markToUnits scales pixels by 1000/96: 96 becomes 1000, 192 becomes 2000 and 10 becomes 104.
    EXPECT_EQ(markToUnits({0, 96, 192, 10}), (LRect{0, 1000, 2000, 104}));
}

// A left-handed frame's strings run from 360 to 1560 units across its cell at u 40.
TEST(MarkedFrames, ALeftHandedFrameIsMarkedWhereItStands) {
    const ScreenDpi screen{};
    const LRect aroundLeftHanded{300, 0, 1561, 2361};
    const LRect aroundRightHanded{0, 0, 1441, 2361};
    // Each mark holds only its own hand's frame: the left-handed mark starts at 300, right of the
    // right-handed left string at 240, and the right-handed mark ends at 1441, short of the
    // left-handed right string at 1560.
    EXPECT_EQ(markedFrames(aroundLeftHanded, pageLayout(40, false, true), screen, 6, 36).positions,
              std::vector<int>{0});
    EXPECT_TRUE(
        markedFrames(aroundLeftHanded, pageLayout(40, false), screen, 6, 36).positions.empty());
    EXPECT_TRUE(markedFrames(aroundRightHanded, pageLayout(40, false, true), screen, 6, 36)
                    .positions.empty());
}

// A block marked by keyboard holds its frames and no neighbour, at every size and scale.
TEST(MarkedFrames, AFrameBlockMarkHoldsExactlyItsFrames) {
    const ScreenDpi screens[] = {ScreenDpi{},
                                 {.read = true, .dpiX = 120, .dpiY = 144, .enabled = true}};
    for (const ScreenDpi& screen : screens) {
        for (const int u : {40, 50, 60, 80}) {
            for (const bool scratchPad : {false, true}) {
                for (const bool leftHanded : {false, true}) {
                    const PageLayout layout = pageLayout(u, scratchPad, leftHanded);
                    const int n = layout.chordsPerRow;
                    // The second screen has unequal DPI across and down, and the blocks are the
                    // top-left frame, a 2x2 block and the whole last column, so both scale axes
                    // and the last column are exercised.
                    const FrameBlock blocks[] = {
                        {0, 0, 0, 0}, {1, 1, 2, 2}, {0, n - 1, n - 1, n - 1}};
                    for (const FrameBlock& block : blocks) {
                        std::vector<int> expected;
                        for (int row = block.firstRow; row <= block.lastRow; ++row) {
                            for (int column = block.firstColumn; column <= block.lastColumn;
                                 ++column) {
                                expected.push_back(row * n + column);
                            }
                        }
                        const LRect mark = markToUnits(frameBlockMark(block, layout, screen));
                        // Passing n * n chords keeps every frame of a square page present.
                        EXPECT_EQ(markedFrames(mark, layout, screen, n, n * n).positions, expected)
                            << "u " << u << " pad " << scratchPad << " dpi " << screen.dpiX
                            << " left-handed " << leftHanded;
                    }
                }
            }
        }
    }
}

TEST(MarkedFrames, ArrowKeysMoveAndGrowABlockOnThePage) {
    const FrameBlock one{1, 1, 1, 1};
    const FrameBlock block{1, 1, 2, 3};
    // With 3 and 6, a move shifts a single frame, collapsing a larger block to its moved first
    // corner and clamping as in {2, 5}. Growing moves only the last row and column, never below
    // the first nor past the page.
    EXPECT_EQ(stepFrameBlock(one, 0, 1, false, 3, 6), (FrameBlock{1, 2, 1, 2}));
    EXPECT_EQ(stepFrameBlock(block, -1, 0, false, 3, 6), (FrameBlock{0, 1, 0, 1}));
    EXPECT_EQ(stepFrameBlock(one, 5, 9, false, 3, 6), (FrameBlock{2, 5, 2, 5}));
    EXPECT_EQ(stepFrameBlock(one, 1, 1, true, 3, 6), (FrameBlock{1, 1, 2, 2}));
    EXPECT_EQ(stepFrameBlock(block, 0, -3, true, 3, 6), (FrameBlock{1, 1, 2, 1}));
    EXPECT_EQ(stepFrameBlock(block, 1, 0, true, 3, 6), block);
}

}  // namespace
}  // namespace melvore
