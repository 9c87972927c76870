#pragma once

#include <string>
#include <vector>

namespace melvore {

// Two channels of float samples, nominally within -1..1.
struct StereoAudio {
    int sampleRate = 44100;
    std::vector<float> left;
    std::vector<float> right;
};

// The audio as a 16-bit PCM WAV file's bytes, for a proven write; samples beyond -1..1 are
// clipped.
std::string wavFile(const StereoAudio& audio);

}  // namespace melvore
