/*
 * Checks the lowest sounding note of a fingering and the filter that keeps fingerings over a given
 * bass, all in the standard tuning.
 */
#include "music/slash_bass.h"

#include <gtest/gtest.h>

namespace melvore {
namespace {

constexpr std::uint8_t X = kNotPlayed;
constexpr NoteBit kA = 1, kB = 4, kC = 8, kE = 128;

// Frets from the 6th string to the 1st, as guitarists write them.
Voicing fingering(std::array<std::uint8_t, kStringCount> sixthFirst) {
    Voicing voicing{{}, 0};
    for (int string = 0; string < kStringCount; ++string) {
        // The order is reversed: index 0 of a voicing is the 1st string, so the 6th string's fret
        // lands at index 5.
        voicing.frets[string] = sixthFirst[kStringCount - 1 - string];
    }
    return voicing;
}

TEST(SlashBass, TheLowestNoteIsTheLowestPitchNotTheLowestString) {
    struct Case {
        std::array<std::uint8_t, kStringCount> frets;
        NoteBit lowest;
    };
    // In the third case the 6th string at fret 7 sounds pitch 47, while the open 5th string sounds
    // 45, so A is lowest.
    for (const Case& c : {
             Case{{X, 3, 2, 0, 1, 0}, kC},  // C
             Case{{0, 3, 2, 0, 1, 0}, kE},  // C/E
             Case{{7, 0, X, X, X, X}, kA},  // the open A sounds below the B at the 7th fret
             Case{{7, X, X, X, X, X}, kB},
             Case{{X, X, X, X, X, X}, 0},
         }) {
        EXPECT_EQ(lowestSoundingNote(fingering(c.frets), kStandardTuning), c.lowest);
    }
}

TEST(SlashBass, KeepsTheFingeringsOverTheBassInTheirOrder) {
    VoicingList list;
    list.rows[0] = fingering({0, 3, 2, 0, 1, 0});
    list.rows[1] = fingering({X, 3, 2, 0, 1, 0});
    list.rows[2] = fingering({X, 7, 5, 5, 5, 8});
    list.rows[3] = fingering({X, X, 10, 9, 8, 8});
    list.count = 4;
    // Rows 1 and 3 drop out because their lowest notes are Cs, at the 5th string's 3rd fret and
    // the 4th string's 10th fret; the rows that remain close up in their old order.
    keepFingeringsOverBass(list, kE, kStandardTuning);
    ASSERT_EQ(list.count, 2);
    EXPECT_EQ(list.rows[0], fingering({0, 3, 2, 0, 1, 0}));
    EXPECT_EQ(list.rows[1], fingering({X, 7, 5, 5, 5, 8}));
}

}  // namespace
}  // namespace melvore
