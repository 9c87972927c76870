#pragma once

#include <string>

#include <QFont>

#include "layout/logical_units.h"
#include "music/notes.h"

namespace melvore {

class Surface;

// The selected font, made just small enough for `lines` of its lines to fit `height` units.
// The surface keeps its selection.
QFont fontForLines(Surface& surface, int lines, int height);

// Writes a text in a colour with the selected font, or where the text is wider than `width`
// units, with that font made just small enough, on the baseline the text would have had.
void writeTextWithin(Surface& surface, LPoint at, const std::string& text, Colour colour,
                     int width);

}  // namespace melvore
