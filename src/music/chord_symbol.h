#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "music/notes.h"

namespace melvore {

// A chord symbol as guitarists write it: a root of the seventeen spelled notes ("F#", "Bb",
// ...), a quality ("m7b5", "maj7", "sus2", ...; parentheses around an alteration may be left
// out, so "7(b9)" is "7b9") and an optional "/" with a bass note ("C/E").
struct ChordSymbol {
    NoteBit root = 0;
    NoteMask notes = 0;  // the quality's notes on the root, and the bass when it is not one
    std::optional<NoteBit> bass;
    FlatFlags flatFlags = 0;  // how the root and the bass are spelled

    bool operator==(const ChordSymbol&) const = default;
};

// The chord of a symbol, or nothing when the symbol is not one the program knows.
std::optional<ChordSymbol> parseChordSymbol(std::string_view text);

// Up to three known symbols nearest to `text`, nearest first, for a symbol that is unknown.
std::vector<std::string> nearestChordSymbols(std::string_view text);

}  // namespace melvore
