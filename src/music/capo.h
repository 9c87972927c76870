#pragma once

#include <optional>
#include <string>

#include "music/notes.h"
#include "music/tuning.h"

namespace melvore {

// A capo clamps every string at one fret, 0 (none) to 12. Fingerings are counted from the
// capo: fret 0 is the capo, and each string sounds as if it were tuned that many semitones
// higher.
inline constexpr int kHighestCapoFret = 12;

// The tuning the strings sound in with a capo at `capo`: every open note and pitch raised by
// that many semitones.
Tuning tuningAtCapo(const Tuning& tuning, int capo);

// The name of the chord a fingering's shape makes without the capo: the first built-in
// reading of the sounding notes lowered by `capo` semitones ("A major" for C major at capo
// 3); nothing for a set without a built-in name.
std::optional<std::string> shapeChordName(NoteMask sounding, int capo);

}  // namespace melvore
