#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "music/notes.h"
#include "music/spelled_notes.h"
#include "music/user_chord.h"

namespace melvore {

inline constexpr int kUserChordNameLimit = 35;

// What the entry dialog hands back on OK.
struct NewUserChord {
    std::string name;
    NoteMask mask = 0;
    FlatFlags flatFlags = 0;

    bool operator==(const NewUserChord&) const = default;
};

// How the entry dialog's note boxes start:
//   Free   the user ticks the notes;
//   Locked the notes come from the note-entry sheet and cannot be changed;
//   Chord  the notes of the current chord: they can be unticked, no other can be ticked.
enum class TickForm { Free, Locked, Chord };

// The seventeen note boxes of the entry dialog, in the order of `kSpelledNotes`: which are
// ticked and which can be clicked. At most six notes, and a black key as a sharp or as a
// flat, not both. The count of ticked notes starts at 0 in the locked and chord forms.
class UserChordTicks {
public:
    // Ticks the notes of `mask`, a black key as a flat when `flatFlags` says so.
    UserChordTicks(TickForm form, NoteMask mask, FlatFlags flatFlags);

    TickForm form() const { return m_form; }
    bool ticked(int box) const { return m_ticked[box]; }
    bool enabled(int box) const { return m_enabled[box]; }
    int count() const { return m_count; }

    // A click on an enabled box turns its tick over; a disabled box ignores it.
    void click(int box);
    // Unticks and enables every box.
    void clear();

    NoteMask noteMask() const { return maskOf(m_ticked); }
    FlatFlags flatFlags() const { return flatFlagsOf(m_ticked); }

private:
    void enableUnticked(bool enable);

    TickForm m_form;
    SpelledTicks m_ticked{};
    std::array<bool, kSpelledNoteCount> m_enabled{};
    int m_count = 0;
};

// Why the entry dialog cannot take its name and notes, or nothing when it can. The name may
// hold no "~", which ends a name in the user directory file.
struct EntryRefusal {
    std::string message;
    bool nameAtFault;  // the name box gets the keyboard
};
std::optional<EntryRefusal> refuseEntry(std::string_view name, const UserChordTicks& ticks);

// The notes of a user chord as one word, A first, each black key as its FlatFlags spell it:
// "CEG", "BbDF".
std::string userChordNotesText(NoteMask mask, FlatFlags flatFlags);

// The entries (their indexes) in the order the User Directory dialog lists their names:
// alphabetical without regard to case; entries of one name in directory order.
std::vector<std::size_t> userChordListOrder(const std::vector<UserChord>& entries);

// The entry a line of the list stands for: the first of that name in directory order, the
// last entry when none has it, nothing in an empty directory.
std::optional<std::size_t> findUserChord(const std::vector<UserChord>& entries,
                                         std::string_view name);

}  // namespace melvore
