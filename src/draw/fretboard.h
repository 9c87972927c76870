#pragma once

#include <string>

namespace melvore {

class ChordDocument;
class Surface;
struct PaintContext;

// Draws the whole fretboard with the name of every note on it, or only of the current
// chord's notes when it has fingerings, and the chord's name above; on paper a tuning other
// than the standard one is written below.
void drawFretboard(Surface& surface, const PaintContext& context);

// "Tuning: " and the open strings from the 6th to the 1st, inside the tuning's name and
// brackets when it has one, then "  Capo N" while a capo is on.
std::string tuningLineText(const ChordDocument& doc);

}  // namespace melvore
