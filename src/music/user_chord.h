#pragma once

#include <cstdint>
#include <string>

#include "music/notes.h"

namespace melvore {

// A chord of the user's own directory.
// value (32 bits):  31..23 unused | 22..16 FlatFlags | 15..12 zero | 11..0 NoteMask
struct UserChord {
    std::string name;  // at most 35 characters
    std::uint32_t value = 0;

    // All sixteen low bits: the directory compares them whole.
    NoteMask noteMask() const { return static_cast<NoteMask>(value & 0xFFFF); }
    FlatFlags flatFlags() const { return static_cast<FlatFlags>((value >> 16) & 0x7F); }
};

constexpr std::uint32_t userChordValue(NoteMask mask, FlatFlags flatFlags) {
    return (static_cast<std::uint32_t>(flatFlags) << 16) | mask;
}

}  // namespace melvore
