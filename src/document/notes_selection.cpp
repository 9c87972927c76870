/*
 * Converts between the Notes page's seventeen boxes and the note mask and FlatFlags spelling the
 * document keeps. kNoteBoxes fixes each box's bit, partner and flat bit. ticksFor builds ticks
 * from a remembered mask, and the NotesSelection constructor prunes them to the page's rules.
 * enabled and toggle keep those rules while clicking, and mask and flatFlags read the result back.
 */
#include "document/notes_selection.h"

#include <algorithm>

namespace melvore {

const std::array<NoteBox, kNoteBoxCount> kNoteBoxes = {{
    {"A", "A", 1, -1, 0},
    {"A#", "Ais", 2, 2, 0},
    {"Bb", "B", 2, 1, kFlatBb},
    {"B", "H", 4, -1, 0},
    {"C", "C", 8, -1, 0},
    {"C#", "Cis", 16, 6, 0},
    {"Db", "Des", 16, 5, kFlatDb},
    {"D", "D", 32, -1, 0},
    {"D#", "Dis", 64, 9, 0},
    {"Eb", "Es", 64, 8, kFlatEb},
    {"E", "E", 128, -1, 0},
    {"F", "F", 256, -1, 0},
    {"F#", "Fis", 512, 13, 0},
    {"Gb", "Ges", 512, 12, kFlatGb},
    {"G", "G", 1024, -1, 0},
    {"G#", "Gis", 2048, 16, 0},
    {"Ab", "As", 2048, 15, kFlatAb},
}};

NoteTicks ticksFor(NoteMask mask, FlatFlags flatFlags) {
    NoteTicks ticks{};
    for (int box = 0; box < kNoteBoxCount; ++box) {
        const NoteBox& note = kNoteBoxes[box];
        if ((mask & note.bit) == 0) {
            continue;
        }
        // Both boxes of a pair share one bit, so the pair's flat bit decides which one shows. For
        // mask 16 with kFlatDb set, box 5 (C#) gets spelledFlat true against its flat of 0 and
        // stays clear, while box 6 (Db) matches and is ticked.
        const FlatFlags pairFlat = note.partner < 0 ? 0 : note.flat | kNoteBoxes[note.partner].flat;
        const bool spelledFlat = (flatFlags & pairFlat) != 0;
        ticks[box] = note.partner < 0 || spelledFlat == (note.flat != 0);
    }
    return ticks;
}

NotesSelection::NotesSelection(const NoteTicks& ticks) : m_ticks(ticks) {
    // A restored selection keeps the first box of a black key's pair and at most six notes.
    int kept = 0;
    for (int box = 0; box < kNoteBoxCount; ++box) {
        const int partner = kNoteBoxes[box].partner;
        // When both boxes of a pair are ticked the later box is dropped, and once six are kept
        // every further tick is dropped.
        if (m_ticks[box] &&
            ((partner >= 0 && partner < box && m_ticks[partner]) || kept == kMostTickedNotes)) {
            m_ticks[box] = false;
        }
        kept += m_ticks[box] ? 1 : 0;
    }
}

bool NotesSelection::enabled(int box) const {
    // A ticked box returns here, so unticking is never refused.
    if (m_ticks[box]) {
        return true;
    }
    const int partner = kNoteBoxes[box].partner;
    return (partner < 0 || !m_ticks[partner]) && count() < kMostTickedNotes;
}

int NotesSelection::count() const {
    return static_cast<int>(std::count(m_ticks.begin(), m_ticks.end(), true));
}

NoteMask NotesSelection::mask() const {
    NoteMask mask = 0;
    for (int box = 0; box < kNoteBoxCount; ++box) {
        mask |= m_ticks[box] ? kNoteBoxes[box].bit : 0;
    }
    return mask;
}

FlatFlags NotesSelection::flatFlags() const {
    FlatFlags flags = 0;
    for (int box = 0; box < kNoteBoxCount; ++box) {
        flags |= m_ticks[box] ? kNoteBoxes[box].flat : 0;
    }
    return flags;
}

bool NotesSelection::toggle(int box) {
    if (box < 0 || box >= kNoteBoxCount || !enabled(box)) {
        return false;
    }
    m_ticks[box] = !m_ticks[box];
    return true;
}

std::string noteBoxLabel(int box, bool german) {
    const NoteBox& note = kNoteBoxes[box];
    return german ? note.germanLabel : note.label;
}

}  // namespace melvore
