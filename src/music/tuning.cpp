/*
 * Defines the named tunings and the per-string facts built from them: the note at every fret,
 * recognition of a tuning by its open notes, and each string's pitch range. Each Tuning pairs open
 * notes with MIDI pitches. Recognition here matches by notes, while retuning's open-tuning cycle
 * matches by pitches.
 */
#include "music/tuning.h"

namespace melvore {

// openTuning indexes this array with the open tunings at 1..5 in cycle order, so the standard
// tuning must stay first and the order must not change.
const std::array<NamedTuning, kNamedTuningCount> kNamedTunings = {{
    {"Standard", kStandardTuning, 8000},
    {"Open A", {{128, 16, 1, 128, 1, 128}, {64, 61, 57, 52, 45, 40}}, 16},
    {"Open C", {{128, 8, 1024, 8, 1024, 8}, {64, 60, 55, 48, 43, 36}}, 32},
    {"Open D", {{32, 1, 512, 32, 1, 32}, {62, 57, 54, 50, 45, 38}}, 64},
    {"Open E", {{128, 4, 2048, 128, 4, 128}, {64, 59, 56, 52, 47, 40}}, 128},
    {"Open G", {{32, 4, 1024, 32, 1024, 32}, {62, 59, 55, 50, 43, 38}}, 256},
}};

void FretNoteGrid::rebuildFretNoteGrid(const std::array<NoteBit, kStringCount>& openNotes) {
    for (int string = 0; string < kStringCount; ++string) {
        for (int fret = 0; fret < 12; ++fret) {
            m_cells[string][fret] = transpose(openNotes[string], fret);
        }
        // Frets 12..16 repeat the notes an octave lower, so fret 14 holds the note of fret 2.
        for (int fret = 12; fret < kGridFrets; ++fret) {
            m_cells[string][fret] = m_cells[string][fret - 12];
        }
    }
}

bool isStandardTuning(const std::array<NoteBit, kStringCount>& openNotes) {
    // Compares open notes only, not pitches.
    return openNotes == kStandardTuning.notes;
}

int recognizeTuning(const std::array<NoteBit, kStringCount>& openNotes, std::string& name) {
    for (const NamedTuning& named : kNamedTunings) {
        // The first match wins. Only notes are compared, so the same notes at other octaves are
        // recognized as well.
        if (named.tuning.notes == openNotes) {
            name = named.name;
            return named.recognitionCode;
        }
    }
    name.clear();
    return 0;
}

PitchRange pitchRangeOf(int string) {
    // The 1st string's range starts at 59, the 6th string's at 35.
    constexpr std::array<std::uint8_t, kStringCount> kLowest = {59, 54, 50, 45, 40, 35};
    // Each range spans 12 pitches (6th string 35..46), so every note appears exactly once in it.
    return {kLowest[string], static_cast<std::uint8_t>(kLowest[string] + 11)};
}

std::uint8_t pitchForNote(int string, NoteBit note) {
    const PitchRange range = pitchRangeOf(string);
    // MIDI note 57 is an A, so a pitch p has note index (p - 57) mod 12 = (p + 3) mod 12.
    for (std::uint8_t pitch = range.lowest; pitch <= range.highest; ++pitch) {
        // For example, pitch 45 gives (45 + 3) % 12 = 0, the index of A.
        if (noteBitOf((pitch + 3) % 12) == note) {
            return pitch;
        }
    }
    // Reached only when `note` is not a single note bit, such as 0, since the range covers all
    // twelve notes.
    return range.lowest;
}

}  // namespace melvore
