#pragma once

#include <vector>

#include "layout/logical_units.h"
#include "layout/page_layout.h"
#include "layout/screen_dpi.h"

namespace melvore {

// A mark is kept in the window's pixels of the whole page (the scroll position added), 96 of
// them to the reference inch; a rubber band no more than this many pixels wide and high marks
// nothing.
inline constexpr int kMarkThresholdPixels = 14;

// The mark normalised (left <= right, top <= bottom); empty when it is no more than
// kMarkThresholdPixels wide and high.
LRect normalisedMark(const LRect& pixels);
bool emptyMark(const LRect& pixels);

// The mark in the drawing's logical units, which the screen's DPI scaling has reached already.
LRect markToUnits(const LRect& pixels);

// The frames wholly inside a mark: a frame counts when its top line, its string ends and its
// outer strings all lie inside the mark, with the frame geometry scaled for the screen.
struct MarkedFrames {
    // Some row and some column were marked, whether or not a chord stands there.
    bool wholeFrame = false;
    // The page positions (row x N + column) marked, row by row, that hold a chord.
    std::vector<int> positions;
};

// `rows` is the number of rows a mark is looked for in, `chords` the number of chords on the
// page; `mark` is in logical units (markToUnits).
MarkedFrames markedFrames(const LRect& mark, const PageLayout& layout, const ScreenDpi& scale,
                          int rows, int chords);

// A block of frames, from the first row and column to the last, both included.
struct FrameBlock {
    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = 0;
    int lastColumn = 0;

    bool operator==(const FrameBlock&) const = default;
};

// A mark in window pixels that holds exactly the frames of `block`, for marking by keyboard.
LRect frameBlockMark(const FrameBlock& block, const PageLayout& layout, const ScreenDpi& scale);

// The block an arrow key leaves on a page of `rows` rows and `columns` columns: it moves the
// one-frame block by a row or a column, or, when `grow` is set, moves the block's last row or
// column (never above its first), staying on the page.
FrameBlock stepFrameBlock(const FrameBlock& block, int rowStep, int columnStep, bool grow, int rows,
                          int columns);

}  // namespace melvore
