#include "draw/fitted_text.h"

#include <algorithm>
#include <functional>

#include "draw/surface.h"

namespace melvore {

namespace {

// The selected font at the largest pixel size whose `measure` is at most `limit`.
QFont shrunkFont(Surface& surface, int limit, const std::function<int()>& measure) {
    const QFont selected = surface.font();
    const int measured = measure();
    if (measured <= limit || selected.pixelSize() <= 1) {
        return selected;
    }
    // In proportion first, then a pixel at a time for what the rounding of the metrics left.
    QFont font = selected;
    int pixels = std::max(1, selected.pixelSize() * std::max(limit, 0) / measured);
    font.setPixelSize(pixels);
    surface.selectFont(font);
    while (pixels > 1 && measure() > limit) {
        font.setPixelSize(--pixels);
        surface.selectFont(font);
    }
    surface.selectFont(selected);
    return font;
}

}  // namespace

QFont fontForLines(Surface& surface, int lines, int height) {
    return shrunkFont(surface, height, [&] { return lines * surface.lineHeight(); });
}

void writeTextWithin(Surface& surface, LPoint at, const std::string& text, Colour colour,
                     int width) {
    const QFont fitted = shrunkFont(surface, width, [&] { return surface.textExtent(text).cx; });
    if (fitted == surface.font()) {
        writeText(surface, at, text, colour);
        return;
    }
    const int baseline = at.y + surface.ascent();
    const QFont selected = surface.selectFont(fitted);
    writeText(surface, LPoint{at.x, baseline - surface.ascent()}, text, colour);
    surface.selectFont(selected);
}

}  // namespace melvore
