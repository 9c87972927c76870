#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "music/notes.h"
#include "music/user_chord.h"

namespace melvore {

inline constexpr int kBuiltInChordNameCount = 325;

// The built-in readings of a set of notes, joined by ':', if the set is a known chord.
std::optional<std::string_view> builtInChordName(NoteMask mask);

// The roots of the built-in readings of a set of notes; 0 for a set no reading knows.
NoteMask builtInChordRoots(NoteMask mask);

// The root (a note index) and chord type (0..36) of the reading a set's built-in name begins
// with; nothing for a set no reading knows.
struct ChordReading {
    int rootIndex;
    int type;

    bool operator==(const ChordReading&) const = default;
};
std::optional<ChordReading> firstChordReading(NoteMask mask);

// Names a set of notes: the built-in readings, or else the names of up to three user chords
// with exactly these notes. When neither knows the set, `names` becomes "No chord id found"
// and the result is false.
bool chordNameOf(NoteMask mask, std::span<const UserChord> userChords, std::string& names);

// The FlatFlags with which the chord directory spells the notes of a set.
FlatFlags spellingOf(NoteMask mask);

}  // namespace melvore
