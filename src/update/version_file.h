#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace melvore {

// A version as one number: (major * 65536) + minor, so 1.40 is 0x00010028.
using VersionNumber = std::uint32_t;

constexpr VersionNumber makeVersion(std::uint32_t major, std::uint32_t minor) {
    return (major << 16) + minor;
}
constexpr std::uint32_t majorOf(VersionNumber version) {
    return version >> 16;
}
constexpr std::uint32_t minorOf(VersionNumber version) {
    return version & 0xFFFF;
}

// Only this much of the published version file is read; the rest is ignored.
inline constexpr std::size_t kVersionFileLimit = 511;

// The published version file: "major|minor|download page|..." in plain text.
struct VersionFile {
    VersionNumber published = 0;
    std::string downloadPage;  // without the white space around it
};

// Reads the first kVersionFileLimit bytes of a version file. A field without leading digits
// counts as 0, a missing one too; each number is cut to 16 bits.
VersionFile parseVersionFile(std::string_view text);

}  // namespace melvore
