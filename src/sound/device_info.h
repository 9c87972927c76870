#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace melvore {

// How a MIDI output device makes its sound, by the codes device lists report.
enum class DeviceTechnology : std::uint16_t {
    Unknown = 0,
    HardwarePort = 1,
    Synthesizer = 2,
    SquareWaveSynthesizer = 3,
    FmSynthesizer = 4,
    Mapper = 5,
    WavetableSynthesizer = 6,
    SoftwareSynthesizer = 7,
};

// Feature bits of a device.
inline constexpr std::uint32_t kFeatureVolume = 1U << 0;
inline constexpr std::uint32_t kFeatureLeftRightVolume = 1U << 1;
inline constexpr std::uint32_t kFeaturePatchCaching = 1U << 2;

// One output device as the device page shows it.
struct DeviceInfo {
    std::string name;
    DeviceTechnology technology = DeviceTechnology::Unknown;
    std::uint16_t voices = 0;  // instruments it plays at once
    std::uint16_t notes = 0;   // notes it sounds at once
    std::uint32_t features = 0;

    bool operator==(const DeviceInfo&) const = default;
};

// The name of a technology; "Unrecognised Technology" for a code without one.
std::string technologyText(DeviceTechnology technology);

// One line per feature bit set, in alphabetical order; "None" alone when no bit is set.
std::vector<std::string> featureTexts(std::uint32_t features);

}  // namespace melvore
