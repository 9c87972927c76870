#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace melvore {

// A pitch class is counted in semitones from A: 0 = A, 1 = A#/Bb, ... 11 = G#/Ab.
//
// NoteMask (16 bits): a set of pitch classes.
//   bit:  15..12 | 11  10  9   8   7   6   5   4   3   2   1   0
//         0000   | G#  G   F#  F   E   D#  D   C#  C   B   A#  A
// A note bit is a NoteMask with exactly one bit set.
//
// FlatFlags (16 bits): which black keys are spelled as flats. Bit n stands for the flat of
// the letter with index n in A B C D E F G:
//   bit 0 Ab, bit 1 Bb, bit 3 Db, bit 4 Eb, bit 6 Gb; bits 2, 5 and 7..15 mean nothing.
using NoteMask = std::uint16_t;
using NoteBit = std::uint16_t;
using FlatFlags = std::uint16_t;

// Colours are 0x00BBGGRR words.
using Colour = std::uint32_t;

inline constexpr int kNoteCount = 12;
inline constexpr NoteMask kAllNotes = 0xFFF;

inline constexpr FlatFlags kFlatAb = 1;
inline constexpr FlatFlags kFlatBb = 2;
inline constexpr FlatFlags kFlatDb = 8;
inline constexpr FlatFlags kFlatEb = 16;
inline constexpr FlatFlags kFlatGb = 64;

constexpr NoteBit noteBitOf(int noteIndex) {
    return static_cast<NoteBit>(1u << noteIndex);
}

// The set of the notes 0..11 semitones above a root at note index 0 (A).
constexpr NoteMask notesAbove(std::initializer_list<int> intervals) {
    NoteMask notes = 0;
    for (const int interval : intervals) {
        notes |= noteBitOf(interval);
    }
    return notes;
}

// The index of the single set bit 0..11, or -1 when the value is not a note bit.
int noteIndexOf(std::uint16_t noteBit);

// Moves every note of the set up by 0..11 semitones (a rotation of the twelve bits).
NoteMask transpose(NoteMask mask, int semitones);

// The twelve names by note index, always with sharps, in English or German form.
class NoteNameTable {
public:
    NoteNameTable() { setNoteNameLanguage(false); }

    void setNoteNameLanguage(bool german);
    bool isGerman() const { return m_german; }
    const std::string& operator[](int noteIndex) const { return m_names[noteIndex]; }

private:
    std::array<std::string, kNoteCount> m_names;
    bool m_german = false;
};

struct NamedNote {
    std::string name;
    Colour colour;
};

// The display colour of a note bit; black for a value that is not a note bit.
Colour noteColour(std::uint16_t noteBit);

// Names one note bit spelled with the given FlatFlags (only the low eight bits count).
// Gives "ZZ" in black for a value that is not a note bit.
NamedNote noteName(const NoteNameTable& table, std::uint16_t noteBit, FlatFlags flatFlags,
                   bool padToTwo, bool noColour);

// The note bit whose table name equals the text exactly, or 0.
NoteBit noteBitFromName(const NoteNameTable& table, std::string_view text);

// The one-character code that records a spelled note in saved pages; 'H' for no note.
char noteCode(std::uint16_t noteBit, FlatFlags flatFlags);

// The FlatFlags recorded by a string of note codes (only its first six characters count).
FlatFlags flatFlagsFromCodes(std::string_view codes);

}  // namespace melvore
