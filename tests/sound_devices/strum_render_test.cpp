/*
 * Renders the open E strum through FluidSynth with renderNotes, writes it out with wavFile and
 * reads it back with wavContents. The checks cover the format, that the strum can be heard, that
 * it decays to silence, when each string starts, and that the chord's six fundamentals stand out.
 * Spectral checks use goertzelPower at single frequencies on the left channel. SetUp fails each
 * fixture test when no soundfont is found.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "sound/timed_notes.h"
#include "sound_devices/fluid_synth_out.h"
#include "sound_devices/wav_reading.h"

namespace melvore {
namespace {

// The open E major chord, frets of the 1st string first.
constexpr std::array<std::uint8_t, kStringCount> kOpenE = {0, 0, 1, 2, 2, 0};
constexpr std::array<int, kStringCount> kOpenENotes = {40, 47, 52, 56, 59, 64};  // lowest first

class StrumRender : public ::testing::Test {
protected:
    void SetUp() override {
        const std::optional<std::string> soundFont = findSoundFont();
        ASSERT_TRUE(soundFont.has_value()) << "no General MIDI soundfont is installed";
        m_soundFont = *soundFont;
    }

    // Renders the strum as a WAV file and reads it.
    WavContents renderStrum(const SoundSettings& sound) {
        // LowestFirst makes slot i sound kOpenENotes[i], which the timing test relies on.
        const auto notes = strumFingering(kOpenE, kStandardTuning, sound, StrumOrder::LowestFirst);
        const Result<StereoAudio> audio = renderNotes(notes, kDefaultProgram, m_soundFont);
        EXPECT_TRUE(audio.ok());
        return wavContents(wavFile(audio.value()));
    }

    std::string m_soundFont;
};

TEST_F(StrumRender, WritesA44kHz16BitStereoPcmFileHoldingTheStrumAndItsDecay) {
    SoundSettings sound{defaultSettings()};
    sound.duration = 500;
    const WavContents wav = renderStrum(sound);
    // Format 1 is uncompressed PCM in a WAV header.
    EXPECT_EQ(wav.format, 1);
    EXPECT_EQ(wav.channels, 2);
    EXPECT_EQ(wav.sampleRate, 44100U);
    EXPECT_EQ(wav.bitsPerSample, 16);
    // The last note ends 5 separations and one duration in; the decay follows, then silence.
    const std::size_t lastEnd = (5 * 30 + 500) * 44100 / 1000;
    ASSERT_GT(wav.left.size(), lastEnd);
    double peak = 0.0;
    for (const double sample : wav.left) {
        peak = std::max(peak, std::abs(sample));
    }
    EXPECT_GT(peak, 0.05) << "the strum is audible";
    // The final sample must be close to zero, meaning the file runs past the decay.
    EXPECT_LT(std::abs(wav.left.back()), 1e-3) << "the file ends after the decay";
}

TEST_F(StrumRender, EachStringStartsOneSeparationAfterThePrevious) {
    SoundSettings sound{defaultSettings()};
    sound.separation = 250;
    sound.duration = 2000;
    const WavContents wav = renderStrum(sound);
    constexpr double kRate = 44100.0;
    const std::size_t window = 2205;  // 50 ms
    for (int slot = 0; slot < kStringCount; ++slot) {
        const double frequency = midiFrequency(kOpenENotes[static_cast<std::size_t>(slot)]);
        // Each slot starts 250 ms after the previous one; slot 2, for example, starts at 500 ms,
        // which is 22 050 samples.
        const auto onset = static_cast<std::size_t>(slot * sound.separation * kRate / 1000);
        // The after window starts 441 samples (10 ms) past the onset, and the before window ends
        // 10 ms ahead of it. Slot 0's onset lies below 2646 samples, so its before power is 0, and
        // after then only has to exceed 1e-9.
        const double after = goertzelPower(wav.left, onset + 441, window, frequency, kRate);
        const double before = onset < window + 441 ? 0.0
                                                   : goertzelPower(wav.left, onset - window - 441,
                                                                   window, frequency, kRate);
        EXPECT_GT(after, 4.0 * before + 1e-9)
            << "note " << kOpenENotes[static_cast<std::size_t>(slot)] << " starts at "
            << slot * sound.separation << " ms";
    }
}

TEST_F(StrumRender, TheSoundingChordHoldsTheSixFundamentals) {
    const WavContents wav = renderStrum(SoundSettings{defaultSettings()});
    constexpr double kRate = 44100.0;
    // Half a second once every string sounds.
    const std::size_t from = 300 * 44100 / 1000;
    const std::size_t length = 22050;
    for (const int note : kOpenENotes) {
        const double frequency = midiFrequency(note);
        const double atNote = goertzelPower(wav.left, from, length, frequency, kRate);
        // A quarter tone off the note, where no string of the chord sounds.
        const double offNote =
            goertzelPower(wav.left, from, length, frequency * std::pow(2.0, 0.5 / 12), kRate);
        EXPECT_GT(atNote, 10.0 * offNote) << "note " << note;
    }
}

TEST(StrumRenderErrors, AMissingSoundFontIsAnErrorNotACrash) {
    const Result<StereoAudio> audio =
        renderNotes({{40, 64, 0, 100}}, kDefaultProgram, "/nonexistent/none.sf2");
    ASSERT_FALSE(audio.ok());
    EXPECT_EQ(audio.error().kind, EdgeErrorKind::MidiFailed);
}

}  // namespace
}  // namespace melvore
