#pragma once

class QFont;

namespace melvore {

class Surface;
struct ChordPage;
struct PaintContext;

// What only paper carries on a page of chord frames: the tuning line when the tuning is not
// the standard one, and the page number "- m -" in `noteFont` (page m is `page` + 1).
void drawPrintedLines(Surface& surface, const PaintContext& context, const ChordPage& chords,
                      int page, const QFont& noteFont);

}  // namespace melvore
