#pragma once

#include <cstdint>

namespace melvore {

// One note to play: it starts `delayMs` after the call that plays it and sounds for
// `durationMs`.
struct TimedNote {
    std::uint8_t note;  // MIDI note number, never 0
    std::uint8_t velocity;
    int delayMs;
    int durationMs;

    bool operator==(const TimedNote&) const = default;
};

}  // namespace melvore
