#pragma once

#include "music/tuning.h"

namespace melvore {

// Raises (step > 0) or lowers (step < 0) one string by a semitone within its range
// (pitchRangeOf): from the top of the range the pitch wraps to the bottom and back, and the
// open note moves by one semitone with it, so note and pitch keep agreeing. A string outside
// 0..5 or a step of 0 leaves the tuning as it is.
Tuning retuneString(const Tuning& tuning, int string, int step);

// The open tunings a button steps through are numbered 1 (Open A), 2 (Open C), 3 (Open D),
// 4 (Open E) and 5 (Open G); 0 stands for none.
inline constexpr int kOpenTuningCount = 5;

// The named open tuning with number 1..5.
const NamedTuning& openTuning(int number);

// The open tuning a tuning's pitches are (current, 0 when none) and the one that follows it
// in the cycle A, C, D, E, G, A, ... (next; Open A when there is no current one).
struct OpenTuningCycle {
    int current = 0;
    int next = 1;

    bool operator==(const OpenTuningCycle&) const = default;
};
OpenTuningCycle recognizeOpenTuning(const Tuning& tuning);

// Whether the pitches are those of the standard tuning.
bool hasStandardPitches(const Tuning& tuning);

}  // namespace melvore
