#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "music/notes.h"

namespace melvore {

// The marks of the Diagram page: one byte per string, index 0 the 6th (lowest) string at the
// left to index 5 the 1st string at the right.
//   mark byte: bits 7..6 marker (0x40 dot, 0 erased) | bits 5..3 zero | bits 2..0 row 1..5
//              (0: nothing marked)
//   fret byte: bits 7..5 untouched | bits 4..0 the fret number 1..20
struct DiagramMarks {
    std::array<std::uint8_t, 6> strings{};
    std::uint8_t fret = 0;

    bool operator==(const DiagramMarks&) const = default;
};

inline constexpr int kNotesPage = 0;
inline constexpr int kDiagramPage = 1;
inline constexpr int kNoteEntryPages = 2;

// What the note-entry sheet keeps between uses, in the document.
struct NoteEntryMemory {
    NoteMask notesMask = 0;
    FlatFlags notesFlatFlags = 0;
    DiagramMarks diagramMarks;
    int fretNumber = 1;
    int pageIndex = kNotesPage;

    bool operator==(const NoteEntryMemory&) const = default;
};

// What the sheet hands back when the user presses OK.
struct NoteEntryResult {
    int page = kNotesPage;  // the page that was active
    NoteMask mask = 0;
    FlatFlags flatFlags = 0;     // from the Notes page only
    std::string symbol;          // the Notes page's chord symbol, when its notes are ticked
    bool clearPrevious = false;  // the active page's "Clear previous selection" box
    DiagramMarks diagramMarks;   // the Diagram page's, whichever page was active
    int fretNumber = 1;
};

}  // namespace melvore
