#pragma once

#include <string>

#include "dialog_rules/diagram_entry.h"
#include "dialog_rules/note_entry.h"
#include "dialog_rules/notes_selection.h"
#include "music/tuning.h"

namespace melvore {

// How the note-entry sheet opens: its start page, the Notes page's ticks and the Diagram
// page's marks (both empty when their page clears its previous selection), the language and
// the tuning texts.
struct NoteEntrySetup {
    int startPage = kNotesPage;
    SpelledTicks ticks{};
    bool notesClearPrevious = false;
    bool german = false;
    DiagramMarks diagramMarks;
    int fretNumber = kLowestFretNumber;
    bool diagramClearPrevious = false;
    bool leftHanded = false;  // the diagram drawn mirrored, the 6th string on the right
    std::string tuningLine;
    std::string tuningName;
};

struct NoteEntryFlags {
    bool notesClearPrevious = false;
    bool diagramClearPrevious = false;
    bool leftHanded = false;
};

NoteEntrySetup makeNoteEntrySetup(const NoteEntryMemory& memory, NoteEntryFlags flags,
                                  const Tuning& tuning, const NoteNameTable& names);

// The sheet's caption and whether Add is offered, for the notes of the active page.
struct NoteEntryLookup {
    std::string caption;  // "Melvore", or "Melvore - " and the chord's names
    bool addEnabled = false;
};

inline constexpr const char* kNoteEntryCaption = "Melvore";

// `nameOf` gives the names of a note set and whether it is a known chord (ChordNameOf).
template <typename NameOf>
NoteEntryLookup lookUpNoteEntry(NoteMask mask, NameOf&& nameOf) {
    std::string name;
    const bool found = nameOf(mask, name);
    if (found) {
        return {std::string(kNoteEntryCaption) + " - " + name, false};
    }
    return {kNoteEntryCaption, mask != 0};
}

}  // namespace melvore
