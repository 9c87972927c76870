/*
 * Holds the rules of the user-directory entry dialog without any widgets. UserChordTicks is a
 * small state machine over the ticked and enabled arrays and a running count; refuseEntry checks
 * the name and notes before OK is taken; the remaining functions give the notes as text and order
 * and find directory entries by name.
 */
#include "dialog_rules/user_chord_entry.h"

#include <algorithm>
#include <cctype>
#include <numeric>

#include "resources/strings.h"

namespace melvore {

namespace {

bool caseInsensitiveLess(const std::string& a, const std::string& b) {
    // Each character goes through unsigned char before tolower, which std::tolower needs for
    // characters above 127; names that differ only in case compare equal, so neither sorts before
    // the other.
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [](unsigned char x, unsigned char y) { return std::tolower(x) < std::tolower(y); });
}

}  // namespace

UserChordTicks::UserChordTicks(TickForm form, NoteMask mask, FlatFlags flatFlags) : m_form(form) {
    m_ticked = ticksFor(mask, flatFlags);
    switch (form) {
        // m_enabled is value-initialised to all false, so in the locked form no box reacts to a
        // click.
        case TickForm::Locked:
            break;
        case TickForm::Chord:
            // Only the chord's own notes can be clicked, and only to untick them; m_count stays 0.
            m_enabled = m_ticked;
            break;
        case TickForm::Free:
            m_enabled.fill(true);
            m_count = static_cast<int>(std::count(m_ticked.begin(), m_ticked.end(), true));
            // A restored set that already has the maximum disables every unticked box at once.
            if (m_count >= kMaxEnteredNotes) {
                enableUnticked(false);
            }
            break;
    }
}

void UserChordTicks::enableUnticked(bool enable) {
    for (int box = 0; box < kSpelledNoteCount; ++box) {
        if (!m_ticked[box]) {
            m_enabled[box] = enable;
        }
    }
}

void UserChordTicks::click(int box) {
    if (box < 0 || box >= kSpelledNoteCount || !m_enabled[box]) {
        return;
    }
    m_ticked[box] = !m_ticked[box];
    if (m_ticked[box]) {
        // With a maximum of six, ticking the sixth note (count 5 before it) disables the rest
        // before the count reaches 6.
        if (m_count >= kMaxEnteredNotes - 1) {
            enableUnticked(false);
        }
        ++m_count;
    } else if (m_count == kMaxEnteredNotes) {
        // enableUnticked knows nothing of partners, so the loop after it disables again the
        // partner of each box still ticked.
        m_count = kMaxEnteredNotes - 1;
        enableUnticked(true);
        for (int ticked = 0; ticked < kSpelledNoteCount; ++ticked) {
            const int partner = partnerOf(ticked);
            if (m_ticked[ticked] && partner >= 0) {
                m_enabled[partner] = false;
            }
        }
    } else if (m_count > 0) {
        --m_count;
    }
    if (const int partner = partnerOf(box); partner >= 0) {
        // A box's partner stays disabled while the box is ticked.
        m_enabled[partner] = !m_ticked[box];
    }
}

void UserChordTicks::clear() {
    m_ticked.fill(false);
    m_enabled.fill(true);
    m_count = 0;
}

std::optional<EntryRefusal> refuseEntry(std::string_view name, const UserChordTicks& ticks) {
    // The name is checked before the notes, and its refusals set nameAtFault so that the dialog
    // moves the focus to the name box.
    if (name.empty()) {
        return EntryRefusal{translated(kTextNoChordName), true};
    }
    if (name.find('~') != std::string_view::npos) {
        return EntryRefusal{translated(kTextChordNameWithTilde), true};
    }
    // Only the free form can refuse an empty set, since the other forms never raise the count
    // above 0.
    if (ticks.form() == TickForm::Free && ticks.count() == 0) {
        return EntryRefusal{translated(kTextNoNotesSelected), false};
    }
    return std::nullopt;
}

std::string userChordNotesText(NoteMask mask, FlatFlags flatFlags) {
    const NoteNameTable english;
    std::string text;
    // The notes are walked by index, so the text follows the order of noteBitOf, not the order of
    // ticking.
    for (int index = 0; index < kNoteCount; ++index) {
        const NoteBit bit = noteBitOf(index);
        if ((mask & bit) != 0) {
            text += noteName(english, bit, flatFlags, false, true).name;
        }
    }
    return text;
}

std::vector<std::size_t> userChordListOrder(const std::vector<UserChord>& entries) {
    std::vector<std::size_t> order(entries.size());
    // The list starts as 0, 1, 2 ... and is sorted by name; stable_sort keeps entries of equal
    // names, ignoring case, in directory order.
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&entries](std::size_t a, std::size_t b) {
        return caseInsensitiveLess(entries[a].name, entries[b].name);
    });
    return order;
}

std::optional<std::size_t> findUserChord(const std::vector<UserChord>& entries,
                                         std::string_view name) {
    if (entries.empty()) {
        return std::nullopt;
    }
    // The match is exact and case-sensitive, even though the list is ordered without regard to
    // case.
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [name](const UserChord& entry) { return entry.name == name; });
    return found == entries.end() ? entries.size() - 1
                                  : static_cast<std::size_t>(found - entries.begin());
}

}  // namespace melvore
