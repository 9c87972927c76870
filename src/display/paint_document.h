#pragma once

class QPainter;

namespace melvore {

struct PaintContext;

// The one way the document is drawn, on a window, an image, a vector file or paper: the
// scratch pad, the current page of the chord display or the fretboard, whichever the
// document shows.
void paintDocument(QPainter& painter, const PaintContext& context);

}  // namespace melvore
