#include "music/capo.h"

#include <gtest/gtest.h>

namespace melvore {
namespace {

TEST(Capo, RaisesEveryOpenNoteAndPitch) {
    EXPECT_EQ(tuningAtCapo(kStandardTuning, 0), kStandardTuning);
    // Standard tuning at the 2nd fret sounds F# B E A C# F#.
    const Tuning second = tuningAtCapo(kStandardTuning, 2);
    for (int string = 0; string < kStringCount; ++string) {
        EXPECT_EQ(second.notes[string], transpose(kStandardTuning.notes[string], 2)) << string;
        EXPECT_EQ(second.pitches[string], kStandardTuning.pitches[string] + 2) << string;
    }
    // At the 12th fret the notes are the open ones, an octave up.
    const Tuning twelfth = tuningAtCapo(kStandardTuning, kHighestCapoFret);
    EXPECT_EQ(twelfth.notes, kStandardTuning.notes);
    EXPECT_EQ(twelfth.pitches[5], 52);
}

TEST(Capo, NamesTheShapeByTheSoundingChordLowered) {
    constexpr NoteMask kCMajor = 1160;
    struct Case {
        int capo;
        std::optional<std::string> shape;
    };
    const Case cases[] = {
        {0, "C major"}, {3, "A major"}, {5, "G major"}, {12, "C major"}, {1, "B major"}};
    for (const Case& c : cases) {
        EXPECT_EQ(shapeChordName(kCMajor, c.capo), c.shape) << c.capo;
    }
    // C D E F# has no built-in reading.
    EXPECT_EQ(shapeChordName(noteBitOf(3) | noteBitOf(5) | noteBitOf(7) | noteBitOf(9), 2),
              std::nullopt);
}

}  // namespace
}  // namespace melvore
