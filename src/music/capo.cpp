/*
 * Applies a capo to a tuning and names the shape a fingering makes without the capo, using the
 * built-in chord table.
 */
#include "music/capo.h"

#include "music/chord_names.h"

namespace melvore {

Tuning tuningAtCapo(const Tuning& tuning, int capo) {
    Tuning raised = tuning;
    for (int string = 0; string < kStringCount; ++string) {
        // Note names wrap round the note cycle, while pitches rise by the full capo value.
        raised.notes[string] = transpose(tuning.notes[string], capo % kNoteCount);
        raised.pitches[string] = static_cast<std::uint8_t>(tuning.pitches[string] + capo);
    }
    return raised;
}

std::optional<std::string> shapeChordName(NoteMask sounding, int capo) {
    // The outer modulo makes capo 0 a shift of 0 rather than a full kNoteCount.
    const NoteMask shape = transpose(sounding, (kNoteCount - capo % kNoteCount) % kNoteCount);
    const std::optional<std::string_view> readings = builtInChordName(shape);
    if (!readings) {
        return std::nullopt;
    }
    return std::string(readings->substr(0, readings->find(':')));
}

}  // namespace melvore
