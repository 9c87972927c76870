#pragma once

#include <cstdint>

namespace melvore {

inline constexpr int kFirstInstrument = 3000;        // the number of the first instrument's name
inline constexpr std::uint8_t kDefaultProgram = 25;  // Acoustic Steel Guitar

// How fingerings sound.
struct SoundSettings {
    int instrument = kFirstInstrument + kDefaultProgram;  // 3000 + General MIDI program
    int velocity = 64;                                    // 0..127
    int duration = 2500;                                  // ms a note sounds, 1..9999
    int separation = 30;                                  // ms between strings, 0..2000

    bool operator==(const SoundSettings&) const = default;
};

// The General MIDI program of an instrument number; the default program for a number that
// names no instrument.
inline std::uint8_t programForInstrument(int instrument) {
    const int program = instrument - kFirstInstrument;
    return program >= 0 && program <= 127 ? static_cast<std::uint8_t>(program) : kDefaultProgram;
}

}  // namespace melvore
