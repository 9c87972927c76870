/*
 * Looks up one of four fixed chord sizes, by chords per row or by frame unit, with each lookup
 * falling back to a fixed end of the table on no match.
 */
#include "layout/chord_size.h"

#include <array>

namespace melvore {

namespace {
// Rows run from the largest frame unit to the smallest, and each row's chords per page is its
// chords per row squared.
constexpr std::array<ChordSize, 4> kChordSizes = {{
    {3, 80, 9},
    {4, 60, 16},
    {5, 50, 25},
    {6, 40, 36},
}};
}  // namespace

ChordSize chordSizeForRow(int chordsPerRow) {
    for (const ChordSize& size : kChordSizes) {
        if (size.chordsPerRow == chordsPerRow) {
            return size;
        }
    }
    return kChordSizes.back();
}

ChordSize chordSizeForUnit(int frameUnit) {
    for (const ChordSize& size : kChordSizes) {
        if (size.frameUnit == frameUnit) {
            return size;
        }
    }
    return kChordSizes.front();
}

}  // namespace melvore
