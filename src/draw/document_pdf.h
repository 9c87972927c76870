#pragma once

#include <QByteArray>
#include <QSize>

namespace melvore {

struct PaintContext;

// The whole extent the window scrolls over for what the document shows, in pixels at 96 DPI.
QSize documentPixelSize(const PaintContext& context);

// Draws page `page` (from 0) of what the document shows as a PDF file of one page the size of
// the window's whole extent, as on screen; the file's bytes, for a proven write. Empty when it
// cannot be drawn.
QByteArray documentPdf(const PaintContext& context, int page);

}  // namespace melvore
