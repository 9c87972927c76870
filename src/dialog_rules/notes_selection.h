#pragma once

#include <string>

#include "music/notes.h"
#include "music/spelled_notes.h"

namespace melvore {

// The ticked boxes of the Notes page, one per spelled note in the order of kSpelledNotes, and
// what follows from them: which boxes may be clicked, the notes and their spelling. A black
// key's sharp and flat boxes are partners: at most one of the two can be ticked.
class NotesSelection {
public:
    NotesSelection() = default;
    explicit NotesSelection(const SpelledTicks& ticks);

    bool ticked(int box) const { return m_ticks[box]; }
    // A box can be clicked unless its partner is ticked, or six others are.
    bool enabled(int box) const;
    int count() const;
    NoteMask mask() const { return maskOf(m_ticks); }
    FlatFlags flatFlags() const { return flatFlagsOf(m_ticks); }
    const SpelledTicks& ticks() const { return m_ticks; }

    // Ticks or unticks a box; false, and nothing changes, for a box that is not enabled or
    // outside the table.
    bool toggle(int box);
    void clear() { m_ticks = {}; }

private:
    SpelledTicks m_ticks{};
};

// The label of a box in English or German.
std::string noteBoxLabel(int box, bool german);

}  // namespace melvore
