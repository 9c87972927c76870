#pragma once

#include <string>

#include "music/chord_symbol.h"
#include "music/notes.h"

namespace melvore {

// The name of a typed symbol's chord: the chord-name directory's name of its notes where it
// has one ("F#m7b5" is "Am6:F#m7th dim 5th:C maj 6th dim 5th"), else the symbol as typed.
std::string symbolChordName(const std::string& typed, NoteMask notes);

// How a symbol's chord spells its notes: a black root's chord in its accidentals ("Bb7" with
// flats, "F#7" with sharps), a natural root's as the chord directory spells the set, and the
// bass as typed ("C/Bb").
FlatFlags symbolSpelling(const ChordSymbol& symbol);

}  // namespace melvore
