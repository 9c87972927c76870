#pragma once

namespace melvore {

// Drawing positions in logical units with y growing downward, as the layouts are measured;
// the surface turns them into device pixels (where a y-up surface would take (x, -y)).
struct LPoint {
    int x = 0;
    int y = 0;

    bool operator==(const LPoint&) const = default;
};

struct LSize {
    int cx = 0;
    int cy = 0;

    bool operator==(const LSize&) const = default;
};

// Edges as GDI keeps them: right and bottom lie one unit past the inside.
struct LRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const LRect&) const = default;
};

}  // namespace melvore
