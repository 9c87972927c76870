#include "layout/frame_hit_test.h"

#include "layout/frame_geometry.h"

namespace melvore {

namespace {

constexpr int kMaxRowSteps = 11;
constexpr int kMaxColumn = 5;

// The zone of a press at `x` units into the frame, u = 1; -1 left of the 5th string's zone.
int stringZone(int x, int u, bool rightButton) {
    struct Zone {
        int above;  // the zone starts right of this many units
        int left;
        int right;
    };
    constexpr Zone kZones[] = {{30, 5, 1}, {24, 4, 2}, {18, 3, 3}, {12, 2, 4}, {6, 1, 5}};
    for (const Zone& zone : kZones) {
        if (x > zone.above * u) {
            return rightButton ? zone.right : zone.left;
        }
    }
    return -1;
}

// Where a point of the page is looked for. A press or a double click on a left-handed page is
// looked for on the page's right-handed mirror image, whose columns run the other way; a drop
// only takes away the frames' shift, so that it still finds the frame after the gap it falls
// in, in reading order.
struct PlaceOnPage {
    int x;
    bool flippedColumns;
};

PlaceOnPage rightHandedPlace(int x, const PageLayout& layout, bool drop) {
    const int u = layout.u;
    if (!layout.leftHanded) {
        return {x, false};
    }
    if (drop) {
        return {x - kLeftHandShift * u, false};
    }
    // Each frame is mirrored in its cell, and the row's columns are taken in turn from its end.
    const int axis = layout.cellPitch() * (layout.chordsPerRow - 1) + kLeftHandMirror * u;
    return {axis - x, true};
}

}  // namespace

std::optional<FrameHit> hitTestFrame(LPoint page, const PageLayout& layout,
                                     const FrameHitQuery& query) {
    const int u = layout.u;
    const int n = layout.chordsPerRow;
    const PlaceOnPage place =
        rightHandedPlace(page.x, layout, !query.wantZone && !query.doubleClick);
    const LPoint point{place.x, page.y};
    const bool aboveFrame = query.scratchPad && query.doubleClick;
    const int bandBottom = (aboveFrame ? 19 : 59) * u;
    const int bandTop = (aboveFrame ? 8 : 20) * u;
    const int rows = query.scratchPad ? (query.entryCount + n - 1) / n : n;

    int row = 0;
    while (row < kMaxRowSteps && point.y > bandBottom + row * layout.rowPitch) {
        ++row;
    }
    const int rowTop = bandTop + row * layout.rowPitch;
    if (point.y > bandBottom + row * layout.rowPitch || point.y < rowTop || row >= rows) {
        return std::nullopt;
    }

    int column = 0;
    while (column < kMaxColumn && 36 * u + layout.cellPitch() * column < point.x) {
        ++column;
    }

    // Only a drop takes the gap beside a frame, and the place right of a row, as its target:
    // a press or a double click there is on no frame.
    if ((query.wantZone || query.doubleClick) &&
        (point.x < 5 * u + layout.cellPitch() * column || column >= n)) {
        return std::nullopt;
    }
    FrameHit hit{row * n + (place.flippedColumns ? n - 1 - column : column), 0};
    if (query.wantZone) {
        if (point.y > rowTop && point.y < rowTop + 8 * u) {
            hit.zone = stringZone(point.x - layout.cellPitch() * column, u, query.rightButton);
            if (hit.zone < 0) {
                return std::nullopt;
            }
        }
    }
    if (query.scratchPad) {
        if (hit.index > query.entryCount) {
            return std::nullopt;
        }
    } else {
        hit.index += query.page * layout.chordsPerPage;
    }
    return hit;
}

}  // namespace melvore
