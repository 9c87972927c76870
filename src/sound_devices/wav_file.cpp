/*
 * Turns two float channels into the bytes of a 16-bit stereo PCM WAV file: a RIFF header with a
 * format chunk and a data chunk, then the frames interleaved left then right, each sample
 * little-endian.
 */
#include "sound_devices/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace melvore {

namespace {

// Appends the low `size` bytes of the value, least significant first; 0x12345678 with size 2
// appends 0x78, then 0x56.
void putLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFFU));
    }
}

// Clamps, then scales by 32767, so 1.0 gives 32767 and -1.0 gives -32767; 0.5 gives 16383.5, which
// lround takes away from zero to 16384.
std::int16_t pcm16(float sample) {
    return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0F, 1.0F) * 32767.0F));
}

}  // namespace

std::string wavFile(const StereoAudio& audio) {
    constexpr int kChannels = 2;
    constexpr int kBytesPerSample = 2;
    // Only as many frames as the shorter channel holds; the longer channel's extra samples are
    // dropped.
    const std::size_t frames = std::min(audio.left.size(), audio.right.size());
    const auto dataBytes = static_cast<std::uint32_t>(frames * kChannels * kBytesPerSample);
    const auto rate = static_cast<std::uint32_t>(audio.sampleRate);

    std::string bytes = "RIFF";
    // The RIFF size counts all that follows this field: the 36 bytes of "WAVE", the format chunk
    // and the data chunk's header, plus the data.
    putLittleEndian(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    putLittleEndian(bytes, 16, 4);  // size of the format chunk
    putLittleEndian(bytes, 1, 2);   // PCM
    putLittleEndian(bytes, kChannels, 2);
    putLittleEndian(bytes, rate, 4);
    // Bytes per second: at 44100 Hz, 44100 * 2 * 2 = 176400.
    putLittleEndian(bytes, rate * kChannels * kBytesPerSample, 4);
    putLittleEndian(bytes, kChannels * kBytesPerSample, 2);
    putLittleEndian(bytes, 8 * kBytesPerSample, 2);
    bytes += "data";
    putLittleEndian(bytes, dataBytes, 4);
    bytes.reserve(bytes.size() + dataBytes);
    for (std::size_t i = 0; i < frames; ++i) {
        // The cast to 16 unsigned bits keeps a negative sample's two's-complement pattern, which
        // is what the file stores.
        putLittleEndian(bytes, static_cast<std::uint16_t>(pcm16(audio.left[i])), 2);
        putLittleEndian(bytes, static_cast<std::uint16_t>(pcm16(audio.right[i])), 2);
    }
    return bytes;
}

}  // namespace melvore
