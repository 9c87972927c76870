#pragma once

namespace melvore {

// The drawing's logical units and the resolutions they are mapped to.
// A screen-like device (window, image, SVG) has 1000 logical units to the inch, before the
// screen's DPI scaling; paper has 1440 (twentieths of a point) and is never scaled.
inline constexpr int kScreenUnitsPerInch = 1000;
inline constexpr int kPaperUnitsPerInch = 1440;
// The pixels per inch a screen scale of 100 % stands for: the DPI scaling is dpi / 96, and
// a window or an image maps 1000 units to 96 of its pixels.
inline constexpr int kReferencePixelsPerInch = 96;
// Points per inch, and the tenths of a point font sizes are given in.
inline constexpr int kPointsPerInch = 72;
inline constexpr int kTenthPointsPerInch = 10 * kPointsPerInch;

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

// Where a text stands: `at` is its top-left corner, or, for a text that ends there, its
// top-right one.
struct TextPlace {
    LPoint at;
    bool endsAt = false;

    bool operator==(const TextPlace&) const = default;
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
