#pragma once

#include "layout/logical_units.h"

namespace melvore {

// Where the lines only paper carries stand on a printed page of chord frames, in twips
// (y growing downward), for a frame unit u (40, 50, 60 or 80):
// the tuning line one unit below the header, ending near the row's right end: left of the
// last two frames when it names the tuning, left of the last frame otherwise;
LPoint pageTuningLineAt(int u, bool named);
// the page number "- m -" in the middle below the last row.
LPoint pageNumberAt(int u, bool titledRows);  // rows as far apart as the scratch pad's

// The tuning line's font: the chord header's face, 8 points, weight 450.
inline constexpr int kPageTuningFontSize = 80;
inline constexpr int kPageTuningFontWeight = 450;

}  // namespace melvore
