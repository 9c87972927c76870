#pragma once

#include <cstdint>

namespace melvore {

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

}  // namespace melvore
