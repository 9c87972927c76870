#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "music/notes.h"

namespace melvore {

// One of the seventeen spelled notes a user can tick: the seven naturals and each black
// key once as a sharp and once as a flat, in the order the note-entry page shows them.
struct SpelledNote {
    const char* english;
    const char* german;
    NoteBit noteBit;
    FlatFlags flatFlag;  // set only for the flat spellings
};

inline constexpr int kSpelledNoteCount = 17;
extern const std::array<SpelledNote, kSpelledNoteCount> kSpelledNotes;

// The other spelling of a black key (its sharp for its flat and the other way round), or -1
// for a natural note.
int partnerOf(int index);

// Which spelled notes are ticked, in the order of kSpelledNotes.
using SpelledTicks = std::array<bool, kSpelledNoteCount>;

// The ticks that spell a chord: a natural note's one box, a black key's flat box when its
// FlatFlags bit is set and its sharp box otherwise.
SpelledTicks ticksFor(NoteMask mask, FlatFlags flatFlags);
// The notes and the FlatFlags of the ticked spellings.
NoteMask maskOf(const SpelledTicks& ticks);
FlatFlags flatFlagsOf(const SpelledTicks& ticks);

// The spelled note with this English name ("A", "A#", "Bb", ...), if any.
const SpelledNote* findSpelledNote(std::string_view englishName);
// The spelled note that `text` starts with: a letter and, when one follows, its accidental;
// `length` is how many characters name it.
const SpelledNote* leadingSpelledNote(std::string_view text, std::size_t& length);

struct SpelledChord {
    NoteMask mask = 0;
    FlatFlags flatFlags = 0;
};

inline constexpr int kMaxEnteredNotes = 6;

// Builds a chord from English note names as the note-entry page does: at most six notes,
// each note once, a black key either as a sharp or as a flat. On failure `error` says why.
std::optional<SpelledChord> chordFromNoteNames(const std::vector<std::string>& names,
                                               std::string& error);

}  // namespace melvore
