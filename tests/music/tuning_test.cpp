/*
 * Checks the fret-to-note grid built from a tuning's open notes, the naming of known tunings, the
 * standard-tuning test and the pitch chosen for a note on each string. Note bits run one per
 * semitone, so each fret shifts the open note's bit one place left and twelve frets wrap back to
 * the same bit.
 */
#include "music/tuning.h"

#include <gtest/gtest.h>

namespace melvore {
namespace {

TEST(FretNoteGrid, GivesTheNoteAtEveryStringAndFret) {
    const FretNoteGrid grid(kStandardTuning.notes);
    EXPECT_EQ(grid.noteAt(0, 0), 128);
    // The open 1st string is E (128), and fret 1 shifts it to 256; on the 2nd string, fret 16
    // wraps to the same bit as fret 4.
    EXPECT_EQ(grid.noteAt(0, 1), 256);
    EXPECT_EQ(grid.noteAt(4, 3), 8);
    EXPECT_EQ(grid.noteAt(5, 12), 128);
    EXPECT_EQ(grid.noteAt(1, 16), 64);
    EXPECT_EQ(grid.noteAt(1, 16), grid.noteAt(1, 4));
    // Frets outside the grid, and strings outside 0..5, give 0 rather than failing.
    for (int string = 0; string < kStringCount; ++string) {
        EXPECT_EQ(grid.noteAt(string, 21), 0);
        EXPECT_EQ(grid.noteAt(string, -1), 0);
    }
    for (int fret = 0; fret < kGridFrets; ++fret) {
        EXPECT_EQ(grid.noteAt(6, fret), 0);
        EXPECT_EQ(grid.noteAt(-1, fret), 0);
    }
}

TEST(RecognizeTuning, NamesTheSixKnownTunings) {
    std::string name;
    for (const NamedTuning& named : kNamedTunings) {
        EXPECT_EQ(recognizeTuning(named.tuning.notes, name), named.recognitionCode);
        EXPECT_EQ(name, named.name);
    }
    // A note set outside the named list can still be recognised, here with code 32 and the name
    // Open C.
    EXPECT_EQ(recognizeTuning({128, 8, 1024, 8, 1024, 8}, name), 32);
    EXPECT_EQ(name, "Open C");

    std::array<NoteBit, kStringCount> changed = kStandardTuning.notes;
    changed[5] = 32;  // drop D
    // An unknown tuning returns 0 and also clears the name that the previous call left.
    EXPECT_EQ(recognizeTuning(changed, name), 0);
    EXPECT_EQ(name, "");
}

TEST(Tuning, StandardMeansTheOpenNotesOnly) {
    EXPECT_TRUE(isStandardTuning(kStandardTuning.notes));
    EXPECT_FALSE(isStandardTuning({128, 128, 128, 128, 128, 128}));
}

TEST(Tuning, PitchForNoteStaysInTheStringsRange) {
    // Every result must satisfy (pitch + 3) % 12 == note number: for 38 that is 41 % 12 = 5, the
    // number of D's bit 32.
    EXPECT_EQ(pitchForNote(5, 32), 38);  // D on the 6th string
    EXPECT_EQ(pitchForNote(5, 128), 40);
    EXPECT_EQ(pitchForNote(0, 128), 64);
    EXPECT_EQ(pitchForNote(0, 32), 62);
    for (int string = 0; string < kStringCount; ++string) {
        for (int note = 0; note < kNoteCount; ++note) {
            const int pitch = pitchForNote(string, noteBitOf(note));
            EXPECT_GE(pitch, pitchRangeOf(string).lowest);
            EXPECT_LE(pitch, pitchRangeOf(string).highest);
            EXPECT_EQ((pitch + 3) % 12, note);
        }
    }
}

}  // namespace
}  // namespace melvore
