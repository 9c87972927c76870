#pragma once

#include "music/spelled_notes.h"

namespace melvore {

// Where a spelled note's check box stands in a grid of note boxes: the naturals in the middle
// row two columns apart from A to G, each sharp above and each flat below the gap after its
// natural.
struct NoteBoxPlace {
    int row;
    int column;
};

inline NoteBoxPlace noteBoxPlace(int box) {
    int naturalsBefore = 0;
    for (int before = 0; before < box; ++before) {
        naturalsBefore += partnerOf(before) < 0 ? 1 : 0;
    }
    if (partnerOf(box) < 0) {
        return {1, 2 * naturalsBefore};
    }
    return {kSpelledNotes[box].flatFlag != 0 ? 2 : 0, 2 * naturalsBefore - 1};
}

}  // namespace melvore
