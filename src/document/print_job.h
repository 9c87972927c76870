#pragma once

#include <string>

#include "music/notes.h"

namespace melvore {

class ChordDocument;

// What printing the document takes: its number of pages and whether they go on paper turned
// to landscape. The scratch pad and the chord display print K chords to a page, K by the chord
// size; the fretboard is one landscape page.
struct PrintJob {
    int pageCount = 0;
    bool landscape = false;

    bool operator==(const PrintJob&) const = default;
};

// (chords + K - 1) div K: no page for no chords.
int printedPageCount(int chords, int chordsPerPage);

PrintJob printJobOf(const ChordDocument& doc);

// The tuning line a printed page of chords carries when the tuning is not the standard one or
// a capo is on: the open strings from the 6th to the 1st, each spelled with `flatFlags` and
// padded to two characters, after the tuning's name when it has one, and "  Capo N" with a
// capo. Empty in standard tuning without a capo. A line with a capo is as long as a named one.
struct PageTuningLine {
    std::string text;
    bool named = false;

    bool operator==(const PageTuningLine&) const = default;
};
PageTuningLine pageTuningLine(const ChordDocument& doc, FlatFlags flatFlags);

}  // namespace melvore
