#pragma once

#include <cstdint>

#include "settings/settings_record.h"

namespace melvore {

inline constexpr int kProgramCount = 128;  // General MIDI

// How fingerings sound: the sound settings of a record, whose defaults and ranges the settings
// table holds.
struct SoundSettings {
    SoundSettings(int instrumentNumber, int noteVelocity, int durationMs, int separationMs)
        : instrument(instrumentNumber),
          velocity(noteVelocity),
          duration(durationMs),
          separation(separationMs) {}
    explicit SoundSettings(const SettingsRecord& record)
        : SoundSettings(record.instrument, record.velocity, record.duration, record.separation) {}

    int instrument;  // kFirstInstrument + General MIDI program
    int velocity;
    int duration;    // ms a note sounds
    int separation;  // ms between strings

    bool operator==(const SoundSettings&) const = default;
};

// The General MIDI program of an instrument number; the default program for a number that
// names no instrument.
inline std::uint8_t programForInstrument(int instrument) {
    const int program = instrument - kFirstInstrument;
    return program >= 0 && program < kProgramCount ? static_cast<std::uint8_t>(program)
                                                   : kDefaultProgram;
}

}  // namespace melvore
