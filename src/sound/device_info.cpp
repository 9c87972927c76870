#include "sound/device_info.h"

#include <algorithm>

#include "resources/strings.h"

namespace melvore {

std::string technologyText(DeviceTechnology technology) {
    switch (technology) {
        case DeviceTechnology::HardwarePort:
            return kTextTechnologyHardwarePort;
        case DeviceTechnology::Synthesizer:
            return kTextTechnologySynthesizer;
        case DeviceTechnology::SquareWaveSynthesizer:
            return kTextTechnologySquareWave;
        case DeviceTechnology::FmSynthesizer:
            return kTextTechnologyFm;
        case DeviceTechnology::Mapper:
            return kTextTechnologyMapper;
        case DeviceTechnology::WavetableSynthesizer:
            return kTextTechnologyWavetable;
        case DeviceTechnology::SoftwareSynthesizer:
            return kTextTechnologySoftwareSynthesizer;
        case DeviceTechnology::Unknown:
            break;
    }
    return kTextTechnologyUnrecognised;
}

std::vector<std::string> featureTexts(std::uint32_t features) {
    std::vector<std::string> lines;
    if ((features & kFeatureVolume) != 0) {
        lines.emplace_back(kTextFeatureVolume);
    }
    if ((features & kFeatureLeftRightVolume) != 0) {
        lines.emplace_back(kTextFeatureLeftRightVolume);
    }
    if ((features & kFeaturePatchCaching) != 0) {
        lines.emplace_back(kTextFeaturePatchCaching);
    }
    if (lines.empty()) {
        lines.emplace_back(kTextFeatureNone);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

}  // namespace melvore
