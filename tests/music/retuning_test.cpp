#include "music/retuning.h"

#include <gtest/gtest.h>

namespace melvore {
namespace {

constexpr NoteBit kA = 1;
constexpr NoteBit kASharp = 2;
constexpr NoteBit kB = 4;
constexpr NoteBit kD = 32;
constexpr NoteBit kGSharp = 2048;

// A tuning with one string at a given note and pitch, the others standard.
Tuning withString(int string, NoteBit note, std::uint8_t pitch) {
    Tuning tuning = kStandardTuning;
    tuning.notes[string] = note;
    tuning.pitches[string] = pitch;
    return tuning;
}

TEST(RetuneString, StepsASemitoneAndWrapsAtTheEndsOfTheStringsRange) {
    struct Case {
        int string;
        NoteBit note;
        std::uint8_t pitch;
        int step;
        NoteBit wantNote;
        std::uint8_t wantPitch;
    };
    const Case cases[] = {
        {5, 128, 40, +1, 256, 41},     // E up to F
        {5, 128, 40, -1, 64, 39},      // E down to D#
        {5, kB, 35, -1, kASharp, 46},  // the 6th string's lowest wraps to its highest
        {5, kASharp, 46, +1, kB, 35},  // and back
        {0, kASharp, 70, +1, kB, 59},  // the 1st string's highest wraps to its lowest
        {0, kB, 59, -1, kASharp, 70}, {4, kGSharp, 44, +1, kA, 45},  // after G# comes A
        {4, kA, 45, -1, kGSharp, 44}, {1, 512, 54, -1, 256, 65},     // 2nd string: 54..65
        {2, kA, 57, +1, kASharp, 58},                                // 3rd string: 50..61
        {3, kGSharp, 56, +1, kA, 45},                                // 4th string: 45..56
    };
    for (const Case& c : cases) {
        const Tuning retuned =
            retuneString(withString(c.string, c.note, c.pitch), c.string, c.step);
        EXPECT_EQ(retuned, withString(c.string, c.wantNote, c.wantPitch))
            << "string " << c.string << " at " << int(c.pitch) << " step " << c.step;
    }
}

TEST(RetuneString, TwelveStepsComeBackAndNoteAndPitchKeepAgreeing) {
    for (int string = 0; string < kStringCount; ++string) {
        for (const int step : {+1, -1}) {
            Tuning tuning = kStandardTuning;
            for (int i = 0; i < 12; ++i) {
                tuning = retuneString(tuning, string, step);
                EXPECT_EQ(tuning.pitches[string], pitchForNote(string, tuning.notes[string]));
            }
            EXPECT_EQ(tuning, kStandardTuning);
        }
    }
}

TEST(RetuneString, LeavesTheTuningForAStringOutsideTheSixOrNoStep) {
    EXPECT_EQ(retuneString(kStandardTuning, 6, 1), kStandardTuning);
    EXPECT_EQ(retuneString(kStandardTuning, -1, -1), kStandardTuning);
    EXPECT_EQ(retuneString(kStandardTuning, 0, 0), kStandardTuning);
}

TEST(OpenTuningCycle, NamesEachOpenTuningAndTheOneAfterIt) {
    const char* const names[] = {"Open A", "Open C", "Open D", "Open E", "Open G"};
    for (int number = 1; number <= kOpenTuningCount; ++number) {
        EXPECT_EQ(openTuning(number).name, std::string(names[number - 1]));
        const OpenTuningCycle cycle = recognizeOpenTuning(openTuning(number).tuning);
        EXPECT_EQ(cycle.current, number);
        EXPECT_EQ(cycle.next, number == 5 ? 1 : number + 1);
    }
}

TEST(OpenTuningCycle, AnyOtherTuningIsNoneWithOpenANext) {
    EXPECT_EQ(recognizeOpenTuning(kStandardTuning), (OpenTuningCycle{0, 1}));
    EXPECT_TRUE(hasStandardPitches(kStandardTuning));

    // Drop D: only the 6th string lowered by two semitones.
    const Tuning dropD = retuneString(retuneString(kStandardTuning, 5, -1), 5, -1);
    EXPECT_EQ(dropD.notes[5], kD);
    EXPECT_EQ(recognizeOpenTuning(dropD), (OpenTuningCycle{0, 1}));
    EXPECT_FALSE(hasStandardPitches(dropD));
}

TEST(OpenTuningCycle, OpenGReachedWithTheArrowsIsRecognised) {
    // D G D G B D from the standard tuning: 6th and 1st down two, 5th down two.
    Tuning tuning = kStandardTuning;
    for (const int string : {5, 5, 4, 4, 0, 0}) {
        tuning = retuneString(tuning, string, -1);
    }
    EXPECT_EQ(tuning.pitches, (std::array<std::uint8_t, kStringCount>{62, 59, 55, 50, 43, 38}));
    EXPECT_EQ(recognizeOpenTuning(tuning), (OpenTuningCycle{5, 1}));
}

}  // namespace
}  // namespace melvore
