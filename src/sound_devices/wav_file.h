#pragma once

#include <string>
#include <vector>

#include "core/result.h"

namespace melvore {

// Two channels of float samples, nominally within -1..1.
struct StereoAudio {
    int sampleRate = 44100;
    std::vector<float> left;
    std::vector<float> right;
};

// Writes the audio as a 16-bit PCM WAV file; samples beyond -1..1 are clipped.
Result<void> writeWav(const std::string& path, const StereoAudio& audio);

}  // namespace melvore
