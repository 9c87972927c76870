#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "music/notes.h"

namespace melvore {

inline constexpr int kChordTypeCount = 37;

// How the directory names the roots C#/Db, F#/Gb and G#/Ab for a chord type.
enum class RootSpelling : std::uint8_t { Flat = 0, Both = 1, Sharp = 2 };

struct ChordType {
    const char* longTemplate;   // written for root A: "A", a space, then " quality"
    const char* shortTemplate;  // written for root A: "A" then the quality symbol
    NoteMask intervalMask;      // the chord on root A
    std::array<std::uint8_t, 3> rootSpelling;
};

const ChordType& chordTypeAt(int type);

NoteMask chordTypeMask(int type);

// The chord of a type on a root given by its note index.
NoteMask chordMask(int rootIndex, int type);

RootSpelling rootSpellingPreference(int type, int rootIndex);

// The name the chord directory lists for a type on a root, in long or short form.
std::string chordTypeName(int type, int rootIndex, bool shortForm);

}  // namespace melvore
