/*
 * Turns a device's technology code and feature bits into the translated texts the device page
 * shows. A code with no case, including one outside the enum, falls through the switch to the
 * unrecognised text. Feature lines are sorted after translation, so their order follows the user's
 * language.
 */
#include "sound/device_info.h"

#include <algorithm>

#include "resources/strings.h"

namespace melvore {

std::string technologyText(DeviceTechnology technology) {
    switch (technology) {
        case DeviceTechnology::HardwarePort:
            return translated(kTextTechnologyHardwarePort);
        case DeviceTechnology::Synthesizer:
            return translated(kTextTechnologySynthesizer);
        case DeviceTechnology::SquareWaveSynthesizer:
            return translated(kTextTechnologySquareWave);
        case DeviceTechnology::FmSynthesizer:
            return translated(kTextTechnologyFm);
        case DeviceTechnology::Mapper:
            return translated(kTextTechnologyMapper);
        case DeviceTechnology::WavetableSynthesizer:
            return translated(kTextTechnologyWavetable);
        case DeviceTechnology::SoftwareSynthesizer:
            return translated(kTextTechnologySoftwareSynthesizer);
        case DeviceTechnology::Unknown:
            break;
    }
    return translated(kTextTechnologyUnrecognised);
}

std::vector<std::string> featureTexts(std::uint32_t features) {
    std::vector<std::string> lines;
    if ((features & kFeatureVolume) != 0) {
        lines.push_back(translated(kTextFeatureVolume));
    }
    if ((features & kFeatureLeftRightVolume) != 0) {
        lines.push_back(translated(kTextFeatureLeftRightVolume));
    }
    if ((features & kFeaturePatchCaching) != 0) {
        lines.push_back(translated(kTextFeaturePatchCaching));
    }
    // When none of the three known bits is set, even if other bits are, the list holds only the
    // none text.
    if (lines.empty()) {
        lines.push_back(translated(kTextFeatureNone));
    }
    // std::sort compares the translated strings byte by byte, not by the locale's collation.
    std::sort(lines.begin(), lines.end());
    return lines;
}

}  // namespace melvore
