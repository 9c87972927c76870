#pragma once

#include <cstdint>
#include <span>

#include "display/logical_units.h"

namespace melvore {

class Surface;

// The flag word given with each dot: bits 0..23 its colour (0x00BBGGRR), bit 30 filled
// (clear: outline only).
inline constexpr std::uint32_t kDotFilled = 0x40000000;

// The dot drawing modes ("graphx"): plain pixels, or smoothed edges.
inline constexpr int kDotModeDef = 0x10;
inline constexpr int kDotModeSmooth = 0x20;

// The rows within which a smoothed dot's top must lie to be drawn.
struct DotBand {
    int top = 0;
    int bottom = 0;

    bool contains(int y) const { return y >= top && y <= bottom; }
};

// Draws the dots of one chord frame.
class EllipseBatch {
public:
    // `mode` as "graphx"; bits 0..2 of a smoothed mode pick the smoothing, 0 the default.
    EllipseBatch(int mode, bool screen);

    // Nothing is drawn unless both lists have the same, non-zero length.
    void draw(Surface& surface, std::span<const LRect> rects, std::span<const std::uint32_t> flags,
              const DotBand& band) const;

    bool smoothed() const { return (m_mode & kDotModeSmooth) != 0; }

private:
    int m_mode;
    bool m_screen;
};

}  // namespace melvore
