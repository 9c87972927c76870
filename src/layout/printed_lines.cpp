/*
 * Computes where the tuning line and the page number sit on a printed page of chord frames, from
 * the frame unit and the row size that chordSizeForUnit gives for it.
 */
#include "layout/printed_lines.h"

#include "layout/chord_size.h"

namespace melvore {

namespace {

constexpr int kPageNumberX = 4960;

}  // namespace

LPoint pageTuningLineAt(int u, bool named) {
    const int perRow = chordSizeForUnit(u).chordsPerRow;
    // Frames step 44 units apart, so a named line ends one frame earlier but 30 units further
    // right: 14 units left of where an unnamed line ends.
    const int x = named ? ((perRow - 2) * 44 + 6) * u + 30 * u : ((perRow - 1) * 44 + 6) * u;
    return {x, 2 * u};
}

LPoint pageNumberAt(int u, bool titledRows) {
    const ChordSize size = chordSizeForUnit(u);
    const int perRow = size.chordsPerRow;
    const int y = titledRows ? perRow * size.frameUnit * 62 : size.frameUnit * (perRow * 52 + 30);
    return {kPageNumberX, y};
}

}  // namespace melvore
