/*
 * Checks chordMask, which rotates a chord type's twelve-bit mask from A up to a root, and
 * chordTypeName, which writes the root's spelling into a long or short template. Roots are note
 * indices counted in semitones from A, as the constants below show.
 */
#include "music/chord_types.h"

#include <gtest/gtest.h>

namespace melvore {
namespace {

constexpr int kC = 3, kCSharp = 4, kEb = 6, kFSharp = 9, kGSharp = 11, kBb = 1;

TEST(ChordMask, TransposesTheTypeToTheRoot) {
    // Type 0 is A major, 145; rotating it up eleven semitones to G# gives G#, C and D#, which is
    // 2048 + 8 + 64 = 2120.
    EXPECT_EQ(chordMask(kGSharp, 0), 2120);
    EXPECT_EQ(chordMask(0, 4), 129);
    EXPECT_EQ(chordMask(kC, 0), 1160);
    EXPECT_EQ(chordMask(kCSharp, 1), 2192);
}

struct NameCase {
    int type;
    int root;
    bool shortForm;
    const char* name;
};

TEST(ChordTypeName, SubstitutesAndSpellsTheRoot) {
    // The spelling depends on root and type together: C# is written Db in a major chord but C# in
    // a minor one, and the long F# form shows both names except in the major seventh.
    const NameCase cases[] = {
        {0, 0, false, "A  major"},
        {0, kC, false, "C  major"},
        {1, kC, false, "C  minor"},
        {1, kBb, false, "Bb minor"},
        {0, kFSharp, false, "F#/Gb major"},
        {1, kFSharp, false, "F#/Gb minor"},
        {20, kFSharp, false, "Gb major seventh"},
        {0, kCSharp, false, "Db major"},
        {1, kCSharp, false, "C# minor"},
        {0, kGSharp, false, "Ab major"},
        {1, kGSharp, false, "G# minor"},
        {1, kC, true, "Cm "},
        {1, kEb, true, "Ebm "},
        {1, kBb, true, "Bbm "},
        {0, kGSharp, true, "Ab "},
        {1, kGSharp, true, "G#m "},
        {20, kGSharp, true, "Abmaj7"},
        {20, kFSharp, true, "Gbmaj7"},
        {1, kFSharp, true, "F#/Gbm "},
        {0, kFSharp, true, "F#/Gb "},
        {15, 0, true, "Am7-5"},
        {36, kC, false, "C  thirteenth minor ninth diminished 5th"},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(chordTypeName(c.type, c.root, c.shortForm), c.name)
            << "type " << c.type << " root " << c.root;
    }
}

TEST(ChordTypeTable, TemplatesKeepTheirSpacing) {
    for (int type = 0; type < kChordTypeCount; ++type) {
        const std::string longName = chordTypeAt(type).longTemplate;
        const std::string shortName = chordTypeAt(type).shortTemplate;
        // Every long template starts with A and two spaces, which the cases above show replaced by
        // the root's name.
        EXPECT_EQ(longName.substr(0, 3), "A  ") << type;
        EXPECT_EQ(shortName.back() == ' ', type <= 14) << type;
        EXPECT_LE(std::popcount(chordTypeMask(type)), 6) << type;
        EXPECT_TRUE(chordTypeMask(type) & 1) << "every type contains its root";
    }
}

}  // namespace
}  // namespace melvore
