#pragma once

#include <array>
#include <string>

#include "music/notes.h"

namespace melvore {

// One note box of the Notes page. A black key has two boxes, its sharp and its flat, which
// are each other's partners: at most one of the two can be ticked.
struct NoteBox {
    const char* label;
    const char* germanLabel;
    NoteBit bit;
    int partner;     // the index of the partner box, or -1 for a natural note
    FlatFlags flat;  // the FlatFlags bit a ticked flat box sets, else 0
};

inline constexpr int kNoteBoxCount = 17;
inline constexpr int kMostTickedNotes = 6;

// The boxes in the page's order, which is the order every operation visits them in.
extern const std::array<NoteBox, kNoteBoxCount> kNoteBoxes;

using NoteTicks = std::array<bool, kNoteBoxCount>;

// The ticks that show a remembered selection: a natural note's box, a black key's flat box
// when its FlatFlags bit is set and its sharp box otherwise.
NoteTicks ticksFor(NoteMask mask, FlatFlags flatFlags);

// The ticked boxes of the Notes page and what follows from them: which boxes may be clicked,
// the notes and their spelling.
class NotesSelection {
public:
    NotesSelection() = default;
    explicit NotesSelection(const NoteTicks& ticks);

    bool ticked(int box) const { return m_ticks[box]; }
    // A box can be clicked unless its partner is ticked, or six others are.
    bool enabled(int box) const;
    int count() const;
    NoteMask mask() const;
    FlatFlags flatFlags() const;
    const NoteTicks& ticks() const { return m_ticks; }

    // Ticks or unticks a box; false, and nothing changes, for a box that is not enabled or
    // outside the table.
    bool toggle(int box);
    void clear() { m_ticks = {}; }

private:
    NoteTicks m_ticks{};
};

// The label of a box in English or German.
std::string noteBoxLabel(int box, bool german);

}  // namespace melvore
