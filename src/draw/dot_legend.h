#pragma once

#include <QFont>

#include "layout/page_layout.h"

namespace melvore {

class Surface;
struct PaintContext;

// The clear diagrams' legend of the marks: one line at the foot of a page of `rows` rows of
// frames (below their titles where they stand below the frames), in `font`, saying what the
// dots, rings and marks stand for and, unless the page is drawn in black only, what the
// colours of the note names mean.
void drawDotLegend(Surface& surface, const PaintContext& context, const PageLayout& layout,
                   int rows, bool titlesBelow, const QFont& font);

}  // namespace melvore
