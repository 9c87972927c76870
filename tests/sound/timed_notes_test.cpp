/*
 * Tests how strumFingering, fingeringSlots, strumNotes, singleNote and programForInstrument turn
 * frets, a tuning and SoundSettings into TimedNote lists, compared as whole vectors. The notes
 * helper builds expected lists with velocity 64 and duration 2500. The strum table relies on
 * defaultSettings giving those values, since it changes only the separation.
 */
#include "sound/timed_notes.h"

#include <gtest/gtest.h>

#include <vector>

#include "music/voicing_finder.h"

namespace melvore {
namespace {

using Frets = std::array<std::uint8_t, kStringCount>;  // 1st string first
using Notes = std::vector<TimedNote>;

// Frets of the 1st string first, so index 5 is the 6th string. 255 (kNotPlayed) and any fret above
// 20 are silent.
constexpr Frets kOpenE = {0, 0, 1, 2, 2, 0};
constexpr Frets kOpenC = {0, 1, 0, 2, 3, kNotPlayed};
constexpr Frets kOpenEWithout6th = {0, 0, 1, 2, 2, kNotPlayed};

// Notes with velocity 64 and duration 2500; `starts` gives note and delay pairs.
Notes notes(std::initializer_list<std::pair<int, int>> starts) {
    Notes result;
    for (const auto& [note, delay] : starts) {
        // The fields go in the order note, velocity, delay, duration, as in the TimedNote{35, 90,
        // 0, 700} check below.
        result.push_back({static_cast<std::uint8_t>(note), 64, delay, 2500});
    }
    return result;
}

struct StrumCase {
    const char* what;
    Frets frets;
    StrumOrder order;
    int startSlot;
    int separation;
    Notes expected;
};

TEST(StrumFingeringTest, PlaysTheStringsInSlotsOfOneSeparation) {
    using enum StrumOrder;
    // Each string keeps its own slot, whether or not it sounds. In standard tuning, E lowest first
    // gives the 6th string 40 at 0 and the 5th string 45+2 = 47 at 30, and so on. Without the 6th
    // string, 47 still starts at 30. Start slot 3 with separation 100 skips three strings, so the
    // 3rd string, 55+1 = 56, starts at 300. A negative start acts as 0. In the last row, only the
    // 1st string's fret 20 sounds: 64+20 = 84.
    const StrumCase cases[] = {
        {"E major, lowest first", kOpenE, LowestFirst, 0, 30,
         notes({{40, 0}, {47, 30}, {52, 60}, {56, 90}, {59, 120}, {64, 150}})},
        {"E major, highest first", kOpenE, HighestFirst, 0, 30,
         notes({{64, 0}, {59, 30}, {56, 60}, {52, 90}, {47, 120}, {40, 150}})},
        {"6th string not played leaves a gap", kOpenEWithout6th, LowestFirst, 0, 30,
         notes({{47, 30}, {52, 60}, {56, 90}, {59, 120}, {64, 150}})},
        {"C major, highest first", kOpenC, HighestFirst, 0, 30,
         notes({{64, 0}, {60, 30}, {55, 60}, {52, 90}, {48, 120}})},
        {"separation 0 starts all together", kOpenC, LowestFirst, 0, 0,
         notes({{48, 0}, {52, 0}, {55, 0}, {60, 0}, {64, 0}})},
        {"a later start slot delays the first note", kOpenE, LowestFirst, 3, 100,
         notes({{56, 300}, {59, 400}, {64, 500}})},
        {"a start slot past the last plays nothing", kOpenE, HighestFirst, 6, 30, {}},
        {"a negative start slot starts at the first", kOpenE, HighestFirst, -2, 10,
         notes({{64, 0}, {59, 10}, {56, 20}, {52, 30}, {47, 40}, {40, 50}})},
        {"nothing played", Frets{21, 21, 21, 21, 21, 21}, LowestFirst, 0, 30, {}},
        {"any fret above 20 is silent", Frets{20, 22, 255, 21, 21, 21}, HighestFirst, 0, 30,
         notes({{84, 0}})},
    };
    for (const StrumCase& c : cases) {
        SoundSettings sound{defaultSettings()};
        sound.separation = c.separation;
        EXPECT_EQ(strumFingering(c.frets, kStandardTuning, sound, c.order, c.startSlot), c.expected)
            << c.what;
    }
}

TEST(StrumFingeringTest, FollowsTheTuningAndTheSoundSettings) {
    // The name check on the next line makes the test fail clearly if index 3 ever holds a
    // different tuning.
    const Tuning openD = kNamedTunings[3].tuning;  // D A D F# A D
    ASSERT_STREQ(kNamedTunings[3].name, "Open D");
    SoundSettings sound{defaultSettings()};
    sound.velocity = 100;
    sound.duration = 1;
    sound.separation = 2000;
    // The 6th string is muted, so the 5th string, A at 45, leads in slot 1 at 1 × 2000. Each later
    // string starts 2000 after the one before it.
    const Notes expected = {
        {45, 100, 2000, 1}, {50, 100, 4000, 1},  {54, 100, 6000, 1},
        {57, 100, 8000, 1}, {62, 100, 10000, 1},
    };
    EXPECT_EQ(strumFingering({0, 0, 0, 0, 0, kNotPlayed}, openD, sound, StrumOrder::LowestFirst),
              expected);
}

TEST(StrumFingeringTest, KeepsTheVelocityInTheMidiRange) {
    SoundSettings sound{defaultSettings()};
    // Velocity is clamped into MIDI's 0 to 127: 300 becomes 127 here, and -5 becomes 0 below.
    sound.velocity = 300;
    EXPECT_EQ(strumFingering(kOpenC, kStandardTuning, sound, StrumOrder::HighestFirst)[0].velocity,
              127);
    sound.velocity = -5;
    EXPECT_EQ(singleNote(40, sound).velocity, 0);
}

// The Sound page's test plays notes given 6th string first, through the same slots.
TEST(StrumNotesTest, PlaysSlotsGivenLowestFirst) {
    const StrumSlots lowestFirst = fingeringSlots(kOpenE, kStandardTuning, StrumOrder::LowestFirst);
    EXPECT_EQ(lowestFirst, (StrumSlots{40, 47, 52, 56, 59, 64}));
    SoundSettings sound{defaultSettings()};
    sound.separation = 10;
    // strumNotes takes one note per slot, lowest first, where 0 is silent. So 45 in slot 1 starts
    // at 10, and 57 in slot 4 starts at 40.
    EXPECT_EQ(strumNotes({0, 45, 0, 0, 57, 0}, 0, sound), notes({{45, 10}, {57, 40}}));
}

TEST(SingleNoteTest, SoundsAtOnceForTheSetDuration) {
    SoundSettings sound{defaultSettings()};
    sound.velocity = 90;
    sound.duration = 700;
    // The separation is set only to show that a single note ignores it and still starts at delay
    // 0.
    sound.separation = 500;
    EXPECT_EQ(singleNote(35, sound), (TimedNote{35, 90, 0, 700}));
}

TEST(ProgramForInstrumentTest, NamesAProgramOrFallsBackToSteelGuitar) {
    // Instruments 3000 to 3127 map to program instrument − 3000, for example 3125 → 125. Every
    // other value, and the default instrument, gives 25.
    const std::pair<int, int> cases[] = {
        {3000, 0}, {3025, 25}, {3125, 125}, {3127, 127}, {3128, 25}, {2999, 25}, {0, 25},
    };
    for (const auto& [instrument, program] : cases) {
        EXPECT_EQ(programForInstrument(instrument), program) << instrument;
    }
    EXPECT_EQ(programForInstrument(defaultSettings().instrument), 25);
}

}  // namespace
}  // namespace melvore
