/*
 * Holds the seventeen spelled notes and converts between a chord's NoteMask with its FlatFlags,
 * the tick boxes of the note-entry page and typed English names. Each black key has two rows
 * sharing one NoteBit, and only the flat row carries a FlatFlags bit. partnerOf links the two rows
 * by searching the table, and ticksFor, maskOf and flatFlagsOf use that pairing to turn a mask and
 * its flags into ticks and back. chordFromNoteNames checks typed names against the same table.
 */
#include "music/spelled_notes.h"

#include <algorithm>

namespace melvore {

const std::array<SpelledNote, kSpelledNoteCount> kSpelledNotes = {{
    {"A", "A", 1, 0},
    {"A#", "Ais", 2, 0},
    {"Bb", "B", 2, kFlatBb},
    {"B", "H", 4, 0},
    {"C", "C", 8, 0},
    {"C#", "Cis", 16, 0},
    {"Db", "Des", 16, kFlatDb},
    {"D", "D", 32, 0},
    {"D#", "Dis", 64, 0},
    {"Eb", "Es", 64, kFlatEb},
    {"E", "E", 128, 0},
    {"F", "F", 256, 0},
    {"F#", "Fis", 512, 0},
    {"Gb", "Ges", 512, kFlatGb},
    {"G", "G", 1024, 0},
    {"G#", "Gis", 2048, 0},
    {"Ab", "As", 2048, kFlatAb},
}};

// A linear search for another row with the same NoteBit; natural notes have none, so they give -1.
int partnerOf(int index) {
    for (int other = 0; other < kSpelledNoteCount; ++other) {
        if (other != index && kSpelledNotes[other].noteBit == kSpelledNotes[index].noteBit) {
            return other;
        }
    }
    return -1;
}

SpelledTicks ticksFor(NoteMask mask, FlatFlags flatFlags) {
    SpelledTicks ticks{};
    for (int index = 0; index < kSpelledNoteCount; ++index) {
        const SpelledNote& note = kSpelledNotes[index];
        const int partner = partnerOf(index);
        if ((mask & note.noteBit) == 0) {
            continue;
        }
        // Only flat rows have a flat bit, so this asks whether the flat spelling of this key is
        // chosen, whether the current row is the sharp or the flat one.
        const bool asFlat =
            partner >= 0 && (flatFlags & (note.flatFlag | kSpelledNotes[partner].flatFlag)) != 0;
        // A natural is always ticked; of a key's two rows, the flat one is ticked when asFlat
        // holds and the sharp one otherwise. With the A#/Bb bit in the mask and kFlatBb set, "A#"
        // gets false and "Bb" gets true.
        ticks[index] = partner < 0 || asFlat == (note.flatFlag != 0);
    }
    return ticks;
}

NoteMask maskOf(const SpelledTicks& ticks) {
    NoteMask mask = 0;
    for (int index = 0; index < kSpelledNoteCount; ++index) {
        // Ticking both spellings of one key still adds a single bit.
        mask |= ticks[index] ? kSpelledNotes[index].noteBit : 0;
    }
    return mask;
}

FlatFlags flatFlagsOf(const SpelledTicks& ticks) {
    FlatFlags flags = 0;
    for (int index = 0; index < kSpelledNoteCount; ++index) {
        flags |= ticks[index] ? kSpelledNotes[index].flatFlag : 0;
    }
    return flags;
}

// The comparison is exact and case-sensitive.
const SpelledNote* findSpelledNote(std::string_view englishName) {
    for (const SpelledNote& note : kSpelledNotes) {
        if (englishName == note.english) {
            return &note;
        }
    }
    return nullptr;
}

const SpelledNote* leadingSpelledNote(std::string_view text, std::size_t& length) {
    // Tries two characters before one, so "Bb" wins over "B". When nothing matches, or the text is
    // empty, `length` ends at 0.
    for (length = std::min<std::size_t>(2, text.size()); length > 0; --length) {
        if (const SpelledNote* note = findSpelledNote(text.substr(0, length))) {
            return note;
        }
    }
    return nullptr;
}

std::optional<SpelledChord> chordFromNoteNames(const std::vector<std::string>& names,
                                               std::string& error) {
    // The count is checked before any name is read.
    if (names.size() > kMaxEnteredNotes) {
        error = "at most six notes can be entered";
        return std::nullopt;
    }
    SpelledChord chord;
    std::vector<const SpelledNote*> taken;
    for (const std::string& name : names) {
        const SpelledNote* note = findSpelledNote(name);
        if (note == nullptr) {
            error = "unknown note name '" + name +
                    "' (use A A# Bb B C C# Db D D# Eb E F F# Gb G G# Ab)";
            return std::nullopt;
        }
        // Duplicates are found by NoteBit: the same row twice is reported as given twice, and two
        // spellings of one key ("A#" and "Bb") as the same note.
        for (const SpelledNote* previous : taken) {
            if (previous->noteBit == note->noteBit) {
                error = previous == note ? "note " + name + " is given twice"
                                         : std::string(previous->english) + " and " + name +
                                               " are the same note";
                return std::nullopt;
            }
        }
        taken.push_back(note);
        chord.mask |= note->noteBit;
        // Only flat spellings add bits here, so a sharp entry leaves its key spelled as a sharp.
        chord.flatFlags |= note->flatFlag;
    }
    return chord;
}

}  // namespace melvore
