#include "layout/marked_frames.h"

#include <algorithm>

#include "layout/frame_geometry.h"

namespace melvore {

namespace {

// The frame's lines a mark must hold, in units of u from its cell's top left corner.
constexpr int kTopLine = 20;
constexpr int kStringEnds = 59;
constexpr int kLeftString = 6;
constexpr int kRightString = 36;
// A keyboard mark's left and right edges in a right-handed cell.
constexpr int kMarkLeft = 2;
constexpr int kMarkRight = 42;

// The first and last of `count` places whose start line (`first` + i x `pitch`, scaled) is at
// or past `low` and whose end line (`last` + i x `pitch`, scaled) is before `high`.
struct Span {
    int first;
    int last;  // below first when no place is marked
};

template <typename Scale>
Span markedSpan(int low, int high, int first, int last, int pitch, int count, Scale scale) {
    Span span{count, -1};
    for (int i = 0; i < count; ++i) {
        if (scale(first + i * pitch) >= low) {
            span.first = std::min(span.first, i);
        }
        if (scale(last + i * pitch) < high) {
            span.last = i;
        }
    }
    return span;
}

int toPixels(int units) {
    return scaleRounded(units, kReferencePixelsPerInch, kScreenUnitsPerInch);
}

}  // namespace

LRect normalisedMark(const LRect& pixels) {
    const LRect mark{std::min(pixels.left, pixels.right), std::min(pixels.top, pixels.bottom),
                     std::max(pixels.left, pixels.right), std::max(pixels.top, pixels.bottom)};
    const bool large = mark.right - mark.left > kMarkThresholdPixels ||
                       mark.bottom - mark.top > kMarkThresholdPixels;
    return large ? mark : LRect{};
}

bool emptyMark(const LRect& pixels) {
    return pixels.right <= pixels.left || pixels.bottom <= pixels.top;
}

LRect markToUnits(const LRect& pixels) {
    const auto units = [](int pixel) {
        return scaleRounded(pixel, kScreenUnitsPerInch, kReferencePixelsPerInch);
    };
    return {units(pixels.left), units(pixels.top), units(pixels.right), units(pixels.bottom)};
}

MarkedFrames markedFrames(const LRect& mark, const PageLayout& layout, const ScreenDpi& scale,
                          int rows, int chords) {
    const int u = layout.u;
    const int n = layout.chordsPerRow;
    const Span rowSpan =
        markedSpan(mark.top, mark.bottom, kTopLine * u, kStringEnds * u, layout.rowPitch, rows,
                   [&scale](int units) { return scale.scaleY(units); });
    const int shift = frameOrigin({}, u, layout.leftHanded).x;
    const Span columnSpan =
        markedSpan(mark.left, mark.right, kLeftString * u + shift, kRightString * u + shift,
                   layout.cellPitch(), n, [&scale](int units) { return scale.scaleX(units); });
    MarkedFrames marked;
    if (rowSpan.first > rowSpan.last || columnSpan.first > columnSpan.last) {
        return marked;
    }
    marked.wholeFrame = true;
    for (int row = rowSpan.first; row <= rowSpan.last; ++row) {
        for (int column = columnSpan.first; column <= columnSpan.last; ++column) {
            const int position = row * n + column;
            if (position < chords) {
                marked.positions.push_back(position);
            }
        }
    }
    return marked;
}

LRect frameBlockMark(const FrameBlock& block, const PageLayout& layout, const ScreenDpi& scale) {
    const int u = layout.u;
    // From just inside the cell's left edge to past the fret number, and from above the
    // frame to below its string ends, but never into a neighbour's frame lines. Around a
    // left-handed frame the same band mirrored as the frame is.
    const int left = layout.leftHanded ? kLeftHandMirror - kMarkRight : kMarkLeft;
    const int right = layout.leftHanded ? kLeftHandMirror - kMarkLeft : kMarkRight;
    const LRect units{block.firstColumn * layout.cellPitch() + left * u,
                      block.firstRow * layout.rowPitch + (kTopLine - 2) * u,
                      block.lastColumn * layout.cellPitch() + right * u,
                      block.lastRow * layout.rowPitch + (kStringEnds + 1) * u};
    const LRect scaled = scale.scale(units);
    return {toPixels(scaled.left), toPixels(scaled.top), toPixels(scaled.right),
            toPixels(scaled.bottom)};
}

FrameBlock stepFrameBlock(const FrameBlock& block, int rowStep, int columnStep, bool grow, int rows,
                          int columns) {
    const int lastRow = std::max(0, rows - 1);
    const int lastColumn = std::max(0, columns - 1);
    if (grow) {
        FrameBlock grown = block;
        grown.lastRow = std::clamp(block.lastRow + rowStep, block.firstRow, lastRow);
        grown.lastColumn = std::clamp(block.lastColumn + columnStep, block.firstColumn, lastColumn);
        return grown;
    }
    const int row = std::clamp(block.firstRow + rowStep, 0, lastRow);
    const int column = std::clamp(block.firstColumn + columnStep, 0, lastColumn);
    return {row, column, row, column};
}

}  // namespace melvore
