/*
 * Steps one string of a tuning up or down a semitone within its range, and finds where a tuning
 * stands in the cycle of named open tunings by comparing MIDI pitches.
 */
#include "music/retuning.h"

namespace melvore {

Tuning retuneString(const Tuning& tuning, int string, int step) {
    if (string < 0 || string >= kStringCount || step == 0) {
        return tuning;
    }
    // The caller's tuning is never changed; the result is a modified copy.
    Tuning retuned = tuning;
    const PitchRange range = pitchRangeOf(string);
    std::uint8_t& pitch = retuned.pitches[string];
    if (step > 0) {
        // Wrapping from the top of the range to the bottom drops 11 semitones (on the 1st string,
        // 70 to 59), which is the same note as one semitone up, so the note still follows the
        // pitch.
        pitch = pitch >= range.highest ? range.lowest : static_cast<std::uint8_t>(pitch + 1);
        retuned.notes[string] = transpose(tuning.notes[string], 1);
    } else {
        pitch = pitch <= range.lowest ? range.highest : static_cast<std::uint8_t>(pitch - 1);
        // Moving the note up 11 semitones lands on the note one semitone down, matching a pitch
        // that drops by one or wraps up by 11.
        retuned.notes[string] = transpose(tuning.notes[string], kNoteCount - 1);
    }
    return retuned;
}

const NamedTuning& openTuning(int number) {
    // The named tunings list the standard tuning first, then the open ones in cycle order.
    return kNamedTunings.at(static_cast<std::size_t>(number));
}

OpenTuningCycle recognizeOpenTuning(const Tuning& tuning) {
    for (int number = 1; number <= kOpenTuningCount; ++number) {
        if (openTuning(number).tuning.pitches == tuning.pitches) {
            // The remainder closes the cycle: number 5 gives 5 % 5 + 1 = 1, and 2 gives 3.
            return {number, number % kOpenTuningCount + 1};
        }
    }
    // No match gives the defaults: current 0, next 1.
    return {};
}

bool hasStandardPitches(const Tuning& tuning) {
    return tuning.pitches == kStandardTuning.pitches;
}

}  // namespace melvore
