/*
 * Names a typed chord symbol from the built-in chord directory and works out the FlatFlags its
 * chord is spelled with, from its root, its notes and its bass.
 */
#include "music/symbol_chord.h"

#include "music/chord_names.h"
#include "music/spelled_notes.h"

namespace melvore {

namespace {

// The flat bit of a black key; 0 for a natural note.
FlatFlags flatBitOf(NoteBit note) {
    // Returns the flat bit of the flat row that shares this NoteBit.
    for (const SpelledNote& spelled : kSpelledNotes) {
        if (spelled.noteBit == note && spelled.flatFlag != 0) {
            return spelled.flatFlag;
        }
    }
    return 0;
}

}  // namespace

std::string symbolChordName(const std::string& typed, NoteMask notes) {
    const std::optional<std::string_view> named = builtInChordName(notes);
    return named ? std::string(*named) : typed;
}

FlatFlags symbolSpelling(const ChordSymbol& symbol) {
    // A natural root keeps the directory's spelling of the note set.
    FlatFlags spelling = spellingOf(symbol.notes);
    if (const FlatFlags root = flatBitOf(symbol.root); root != 0) {
        // A black root replaces that spelling: every black key in the chord is spelled flat when
        // the root was typed flat, and all are spelled sharp otherwise.
        spelling = 0;
        if ((symbol.flatFlags & root) != 0) {
            for (int index = 0; index < kNoteCount; ++index) {
                spelling |=
                    (symbol.notes & noteBitOf(index)) != 0 ? flatBitOf(noteBitOf(index)) : 0;
            }
        }
    }
    if (symbol.bass) {
        const FlatFlags bass = flatBitOf(*symbol.bass);
        // Only the bass's own bit is replaced with how it was typed, so "C/Bb" spells Bb flat
        // whatever the chord does. A natural bass has bit 0 and changes nothing.
        spelling = static_cast<FlatFlags>((spelling & ~bass) | (symbol.flatFlags & bass));
    }
    return spelling;
}

}  // namespace melvore
