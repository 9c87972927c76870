#pragma once

#include <cstdint>
#include <span>

#include "layout/dot_marks.h"
#include "layout/logical_units.h"

namespace melvore {

class Surface;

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
