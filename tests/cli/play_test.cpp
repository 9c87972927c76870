/*
 * Runs melvore-cli play and devices as a separate program through ProgramTest's runProgram. With
 * --wav, play writes a WAV file, which readWav then opens, so the sound can be checked without a
 * sound card. The tests check the WAV format and length, and that a symbol's fingering picked by
 * index sounds the same as its frets typed out. They also check that bad arguments or a file that
 * cannot be written end with one error line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>

#include "program_test.h"
#include "sound_devices/wav_reading.h"

namespace melvore::cli {
namespace {

namespace fs = std::filesystem;

using test::ProgramRun;

// melvore-cli play and devices, run as a user would; play renders into WAV files, since this
// machine may have no sound.
using PlayTest = ProgramTest;

TEST_F(PlayTest, RendersTheChordIntoAnAudible16BitWavFile) {
    const ProgramRun run = runProgram("play --chord E 0 --duration 500 --wav " + out("e.wav"));
    ASSERT_EQ(run.status, 0) << run.output;
    // Success prints nothing.
    EXPECT_EQ(run.output, "");
    const WavContents wav = readWav(out("e.wav"));
    EXPECT_EQ(wav.format, 1);  // PCM
    EXPECT_EQ(wav.sampleRate, 44100U);
    EXPECT_EQ(wav.bitsPerSample, 16);
    // Five separations of 30 ms, then the last string's 500 ms, then its decay.
    EXPECT_GT(wav.left.size(), (5 * 30 + 500) * 44100U / 1000);
    const double peak =
        std::ranges::max(wav.left, {}, [](double sample) { return std::abs(sample); });
    EXPECT_GT(std::abs(peak), 0.05) << "the strum is audible";
}

TEST_F(PlayTest, PlaysAFingeringOfASymbolsChord) {
    // The second fingering of C/E, from the third line of what voicings lists.
    const ProgramRun list = runProgram("voicings --symbol C/E");
    ASSERT_EQ(list.status, 0) << list.output;
    std::istringstream lines(list.output);
    std::string line;
    // After three getline calls, line holds the third line: the name line first, then one line per
    // fingering.
    for (int row = 0; row < 3; ++row) {
        std::getline(lines, line);
    }
    // The frets come before "  window"; with the spaces turned into commas they take the form that
    // --frets reads.
    std::string frets = line.substr(0, line.find("  window"));
    std::ranges::replace(frets, ' ', ',');
    const std::string sound = " --duration 100 --separation 10 --wav ";
    // The short duration and separation keep the files small, and both runs get the same sound
    // options, so their samples can be compared.
    ASSERT_EQ(runProgram("play --symbol C/E --index 2" + sound + out("typed.wav")).status, 0);
    ASSERT_EQ(runProgram("play --frets " + frets + sound + out("frets.wav")).status, 0);
    // Identical left channels show that --index 2 picks the fingering printed on the third line.
    EXPECT_EQ(readWav(out("typed.wav")).left, readWav(out("frets.wav")).left) << frets;
}

TEST_F(PlayTest, RefusesBadArgumentsWithOneLineAndNoFile) {
    const std::string wav = " --wav " + out("bad.wav");
    // Each call is refused, among them a velocity of 200, three frets, instrument 5, an unknown
    // device, --index with --frets, no chord, an unknown symbol, and a symbol with frets.
    for (const std::string& arguments : {
             "play --chord E 0 --velocity 200" + wav,
             "play --frets x,3,2" + wav,
             "play --chord E 0 --instrument 5" + wav,
             "play --chord E 0 --device 'No Such Device'" + wav,
             "play --frets x,3,2,0,1,0 --index 2" + wav,
             "play" + wav,
             "play --symbol Cmaj8" + wav,
             "play --symbol C --frets x,3,2,0,1,0" + wav,
         }) {
        const ProgramRun run = runProgram(arguments);
        EXPECT_NE(run.status, 0) << arguments;
        EXPECT_EQ(std::ranges::count(run.output, '\n'), 1) << arguments << ": " << run.output;
        EXPECT_EQ(run.output.rfind("melvore-cli: ", 0), 0U) << run.output;
        // A refused call leaves no WAV file behind.
        EXPECT_FALSE(fs::exists(out("bad.wav"))) << arguments;
    }
}

TEST_F(PlayTest, AWavFileThatCannotBeWrittenEndsWithOneLineAndStatus1) {
    const ProgramRun run =
        runProgram("play --chord E 0 --duration 100 --wav " + out("missing/e.wav"));
    // A missing folder fails with status 1, and the message carries the system's error text.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, "melvore-cli: cannot write '" + out("missing/e.wav") +
                              "': No such file or directory\n");
}

TEST_F(PlayTest, DevicesListTheSoftwareSynthesizerFirst) {
    const ProgramRun run = runProgram("devices");
    ASSERT_EQ(run.status, 0) << run.output;
    // The software synthesizer is device 0, listed with its fields indented beneath it.
    EXPECT_EQ(run.output.rfind("0: Software synthesizer\n"
                               "    technology: Software synthesizer\n"
                               "    voices: 16\n"
                               "    notes: 256\n"
                               "    features: Left/Right Volume Controls, Volume Control\n",
                               0),
              0U)
        << run.output;
}

}  // namespace
}  // namespace melvore::cli
