/*
 * Parses a WAV held in memory into its format fields and the samples of its first channel, and
 * measures how strongly one frequency sounds in those samples, so a test can check what was
 * played. readWav reads a file whole and passes the bytes to wavContents, which assumes a 16-bit
 * PCM layout with a fixed 44-byte header. goertzelPower and midiFrequency together let a test
 * compare a stretch of samples with the pitch of a MIDI note.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

namespace melvore {

// A 16-bit PCM WAV file as made by wavFile: its format and its first channel.
struct WavContents {
    std::uint16_t format = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t bitsPerSample = 0;
    std::vector<double> left;
};

// Reads `size` bytes from `at` as an unsigned little-endian number, taking the last byte first so
// it ends up highest; e.g. 0x44 0xAC with size 2 gives 0xAC44, 44100. The caller keeps at + size
// within the bytes.
inline std::uint32_t littleEndian(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

inline WavContents wavContents(const std::string& bytes) {
    WavContents wav;
    // Anything shorter than the 44-byte header, or without the RIFF and WAVE tags, comes back with
    // every field zero and no samples.
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        return wav;
    }
    wav.format = static_cast<std::uint16_t>(littleEndian(bytes, 20, 2));
    wav.channels = static_cast<std::uint16_t>(littleEndian(bytes, 22, 2));
    wav.sampleRate = littleEndian(bytes, 24, 4);
    wav.bitsPerSample = static_cast<std::uint16_t>(littleEndian(bytes, 34, 2));
    // The data size is taken from offset 40 and the samples from 44, which holds only when fmt and
    // data are the only chunks.
    const std::uint32_t dataBytes = littleEndian(bytes, 40, 4);
    // Two bytes per channel, so stereo gives 4 and each step skips the other channel; zero
    // channels gives 0 and the loop never runs.
    const std::size_t frameBytes = 2U * wav.channels;
    for (std::size_t at = 44;
         frameBytes > 0 && at + frameBytes <= 44 + dataBytes && at + frameBytes <= bytes.size();
         at += frameBytes) {
        const auto sample = static_cast<std::int16_t>(littleEndian(bytes, at, 2));
        // Dividing the signed value by 32768 maps -32768..32767 onto -1 up to just under 1.
        wav.left.push_back(sample / 32768.0);
    }
    return wav;
}

inline WavContents readWav(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // A path that cannot be opened yields no bytes, and so an empty WavContents.
    return wavContents(std::string((std::istreambuf_iterator<char>(file)), {}));
}

// The power of one frequency in samples [from, from + length), by the Goertzel filter,
// normalised by the length.
inline double goertzelPower(const std::vector<double>& samples, std::size_t from,
                            std::size_t length, double frequency, double sampleRate) {
    // For 440 Hz at 44100 Hz this is 2cos(0.0627), about 1.996.
    const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * frequency / sampleRate);
    double previous = 0.0;
    double beforePrevious = 0.0;
    // A range running past the end stops early but is still divided by the full `length`, which
    // lowers the power.
    for (std::size_t i = from; i < from + length && i < samples.size(); ++i) {
        const double current = samples[i] + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    const double power = previous * previous + beforePrevious * beforePrevious -
                         coefficient * previous * beforePrevious;
    return power / (static_cast<double>(length) * static_cast<double>(length));
}

inline double midiFrequency(int note) {
    // Equal temperament with note 69 at 440 Hz; e.g. note 81 gives 880 and note 57 gives 220.
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

}  // namespace melvore
