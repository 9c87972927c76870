#pragma once

class QPainter;

namespace melvore {

struct PaintContext;

// The one way the document is drawn, on a window, an image, a vector file or paper: the
// scratch pad, page `page` (from 0) of the chord display or the fretboard, whichever the
// document shows. On screen the scratch pad shows all its chords whatever the page.
void paintDocument(QPainter& painter, const PaintContext& context, int page);

// paintDocument for a device whose pixels are `ratio` times finer than the painter's
// coordinates (Qt's device pixel ratio: 1.5 on a screen scaled to 150 %). The drawing is
// made at the device's own resolution, the screen's DPI times the ratio, so that every line
// is a whole number of device pixels wide and lines are evenly spaced. `context.origin` is
// in the painter's coordinates; header extents are recorded at the device's resolution.
void paintAtDevicePixels(QPainter& painter, const PaintContext& context, int page, double ratio);

}  // namespace melvore
