#pragma once

#include <QImage>
#include <QRect>

namespace melvore {

struct PaintContext;

// A picture of `area` of the page, in the window's pixels of the whole page, drawn by the
// same code as the window on white: what Copy to Clipboard puts on the clipboard. `ratio` is
// the window's device pixel ratio; the picture has that many pixels to each of the window's.
QImage areaImage(const PaintContext& context, int page, const QRect& area, double ratio);

}  // namespace melvore
