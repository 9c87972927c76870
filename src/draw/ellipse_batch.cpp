#include "draw/ellipse_batch.h"

#include <QPen>

#include "draw/surface.h"

namespace melvore {

namespace {

// The smoothing modes that leave edges unsmoothed: "high speed" and "none".
bool smoothingAntialiases(int smoothing) {
    return smoothing != 1 && smoothing != 3;
}

}  // namespace

EllipseBatch::EllipseBatch(int mode, bool screen) : m_mode(mode), m_screen(screen) {}

void EllipseBatch::draw(Surface& surface, std::span<const LRect> rects,
                        std::span<const std::uint32_t> flags, const DotBand& band) const {
    if (rects.empty() || rects.size() != flags.size()) {
        return;
    }
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const QColor colour = toQColor(flags[i] & 0xFFFFFF);
        const bool filled = (flags[i] & kDotFilled) != 0;
        if (smoothed()) {
            if (!band.contains(rects[i].top)) {
                continue;
            }
            const bool antialias = smoothingAntialiases(m_mode & 7);
            if (filled) {
                surface.ellipse(rects[i], Qt::NoPen, colour, antialias);
            } else {
                surface.ellipse(rects[i], QPen(colour, surface.devicePerPixel()), Qt::NoBrush,
                                antialias);
            }
        } else if (m_screen) {
            // The one-pixel pen of the device context, in the dot's colour.
            surface.ellipse(rects[i], QPen(colour, surface.devicePerPixel()),
                            filled ? QBrush(colour) : Qt::NoBrush, false);
        } else {
            // On paper the page's pen stays and a filled dot takes the black of the device
            // context's own pen.
            surface.ellipse(rects[i], filled ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
        }
    }
}

}  // namespace melvore
