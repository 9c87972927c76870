/*
 * Keeps the Notes page's ticks and derives from them which boxes may be clicked, the note mask and
 * the flat spelling. The constructor trims a restored selection to the page's rules, and toggle
 * then keeps those rules by asking enabled before each change.
 */
#include "dialog_rules/notes_selection.h"

#include <algorithm>

namespace melvore {

NotesSelection::NotesSelection(const SpelledTicks& ticks) : m_ticks(ticks) {
    // A restored selection keeps the first box of a black key's pair and at most six notes.
    int kept = 0;
    for (int box = 0; box < kSpelledNoteCount; ++box) {
        const int partner = partnerOf(box);
        // A box is dropped when the earlier box of its pair is already ticked, or when
        // kMaxEnteredNotes boxes were kept before it, so the earlier box of a doubly ticked pair
        // survives.
        if (m_ticks[box] &&
            ((partner >= 0 && partner < box && m_ticks[partner]) || kept == kMaxEnteredNotes)) {
            m_ticks[box] = false;
        }
        kept += m_ticks[box] ? 1 : 0;
    }
}

bool NotesSelection::enabled(int box) const {
    // A ticked box stays clickable so that it can always be unticked.
    if (m_ticks[box]) {
        return true;
    }
    const int partner = partnerOf(box);
    return (partner < 0 || !m_ticks[partner]) && count() < kMaxEnteredNotes;
}

int NotesSelection::count() const {
    return static_cast<int>(std::count(m_ticks.begin(), m_ticks.end(), true));
}

bool NotesSelection::toggle(int box) {
    // The bounds are checked before enabled because enabled indexes the array without a check.
    if (box < 0 || box >= kSpelledNoteCount || !enabled(box)) {
        return false;
    }
    m_ticks[box] = !m_ticks[box];
    return true;
}

std::string noteBoxLabel(int box, bool german) {
    const SpelledNote& note = kSpelledNotes[box];
    return german ? note.german : note.english;
}

}  // namespace melvore
