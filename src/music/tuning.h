#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "music/notes.h"

namespace melvore {

// Strings are counted from the 1st (highest, index 0) to the 6th (lowest, index 5).
inline constexpr int kStringCount = 6;
inline constexpr int kGridFrets = 17;  // frets 0..16

struct Tuning {
    std::array<NoteBit, kStringCount> notes;         // open-string notes
    std::array<std::uint8_t, kStringCount> pitches;  // open-string MIDI note numbers

    bool operator==(const Tuning&) const = default;
};

inline constexpr Tuning kStandardTuning = {{128, 4, 1024, 32, 1, 128}, {64, 59, 55, 50, 45, 40}};

struct NamedTuning {
    const char* name;
    Tuning tuning;
    int recognitionCode;
};

// The standard tuning first, then the five open tunings.
inline constexpr int kNamedTuningCount = 6;
extern const std::array<NamedTuning, kNamedTuningCount> kNamedTunings;

// The note at every string and fret of a tuning.
class FretNoteGrid {
public:
    explicit FretNoteGrid(const std::array<NoteBit, kStringCount>& openNotes) {
        rebuildFretNoteGrid(openNotes);
    }

    void rebuildFretNoteGrid(const std::array<NoteBit, kStringCount>& openNotes);

    // The note bit at a string and fret; 0 outside strings 0..5 and frets 0..16.
    NoteBit noteAt(int string, int fret) const {
        if (string < 0 || string >= kStringCount || fret < 0 || fret >= kGridFrets) {
            return 0;
        }
        return m_cells[string][fret];
    }

private:
    std::array<std::array<NoteBit, kGridFrets>, kStringCount> m_cells{};
};

bool isStandardTuning(const std::array<NoteBit, kStringCount>& openNotes);

// Compares the open-string notes with the named tunings; gives the tuning's recognition code
// and name, or 0 and an empty name.
int recognizeTuning(const std::array<NoteBit, kStringCount>& openNotes, std::string& name);

// The lowest and highest MIDI note each string may be tuned to.
struct PitchRange {
    std::uint8_t lowest;
    std::uint8_t highest;
};
PitchRange pitchRangeOf(int string);

// The pitch within the string's range that sounds the given note.
std::uint8_t pitchForNote(int string, NoteBit note);

}  // namespace melvore
