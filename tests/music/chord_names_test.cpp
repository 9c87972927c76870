/*
 * Checks chord naming on twelve-bit note masks, where bit 0 is A and each higher bit is a semitone
 * up, so 145 sets A, C# and E. chordNameOf joins every built-in reading of a set with colons. It
 * falls back to user chords only when there is none, and otherwise reports an unknown set. The
 * remaining tests tie builtInChordRoots, firstChordReading and spellingOf to the sets that
 * chordMask makes over every root and type.
 */
#include "music/chord_names.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "music/chord_types.h"

namespace melvore {
namespace {

// Returns whatever chordNameOf left in the string, ignoring its bool, and passes no user chords
// unless given.
std::string nameOf(NoteMask mask, const std::vector<UserChord>& user = {}) {
    std::string name;
    chordNameOf(mask, user, name);
    return name;
}

TEST(ChordNameOf, GivesEveryReadingOfABuiltInSet) {
    EXPECT_EQ(nameOf(145), "A major");
    EXPECT_EQ(nameOf(1160), "C major");
    EXPECT_EQ(nameOf(273), "A augmented:Db aug:F aug");
    EXPECT_EQ(nameOf(546), "Bb augmented:D aug:F#/Gb aug");
    EXPECT_EQ(nameOf(1092), "B augmented:Ebaug:G aug");
    EXPECT_EQ(nameOf(2184), "C augmented:E aug:Ab aug");
    EXPECT_EQ(nameOf(585), "A dim:C dim:Eb dim:F# dim");
    EXPECT_EQ(nameOf(657), "F# minor seventh:A maj sixth");
    EXPECT_EQ(nameOf(1683), "A 13th minor 9th ");
    EXPECT_EQ(nameOf(3492), "G 13th minor 9th");
    EXPECT_EQ(nameOf(33), "D fifth");
}

TEST(ChordNameOf, ReportsAnUnknownSet) {
    // Starts non-empty to show that a failed lookup replaces the text rather than keeping it.
    std::string name = "stale";
    EXPECT_FALSE(chordNameOf(1, {}, name));
    EXPECT_EQ(name, "No chord id found");
    EXPECT_FALSE(chordNameOf(0, {}, name));
    EXPECT_EQ(name, "No chord id found");
}

TEST(ChordNameOf, FallsBackToAtMostThreeUserChords) {
    // Four entries match mask 7, U2 even with bit 17 set beyond the twelve notes, yet the full
    // list names only the first three. The built-in name of 145 wins over the user entry Amaj.
    const std::vector<UserChord> user = {{"U1", 7}, {"other", 9}, {"U2", 7 | (2u << 16)},
                                         {"U3", 7}, {"U4", 7},    {"Amaj", 145}};
    std::string name;
    EXPECT_TRUE(chordNameOf(7, std::vector<UserChord>(user.begin(), user.begin() + 3), name));
    EXPECT_EQ(name, "U1:U2");
    EXPECT_EQ(nameOf(7, user), "U1:U2:U3");
    EXPECT_EQ(nameOf(145, user), "A major");
    // Mask 0 has no built-in name, so a user chord of mask 0 is used instead of the unknown-set
    // text.
    EXPECT_EQ(nameOf(0, {{"empty", 0}}), "empty");
}

TEST(ChordNameOf, NamesExactlyTheSetsTheChordTypesMake) {
    // The set merges root and type pairs that give the same notes, such as A minor seventh and C
    // major sixth, so its size counts distinct sets.
    std::set<NoteMask> chords;
    for (int root = 0; root < kNoteCount; ++root) {
        for (int type = 0; type < kChordTypeCount; ++type) {
            chords.insert(chordMask(root, type));
        }
    }
    ASSERT_EQ(chords.size(), std::size_t{kBuiltInChordNameCount});
    int named = 0;
    // Walks every mask up to kAllNotes, so no built-in name may exist outside the chord-type sets.
    for (int mask = 0; mask <= kAllNotes; ++mask) {
        const bool builtIn = builtInChordName(static_cast<NoteMask>(mask)).has_value();
        EXPECT_EQ(builtIn, chords.count(static_cast<NoteMask>(mask)) == 1) << mask;
        named += builtIn ? 1 : 0;
    }
    EXPECT_EQ(named, kBuiltInChordNameCount);
}

TEST(BuiltInChordRoots, GivesTheRootOfEveryReading) {
    EXPECT_EQ(builtInChordRoots(1160), noteBitOf(3));                               // C major
    EXPECT_EQ(builtInChordRoots(274), noteBitOf(1));                                // Bb minor
    EXPECT_EQ(builtInChordRoots(1161), noteBitOf(0) | noteBitOf(3));                // Am7, C6
    EXPECT_EQ(builtInChordRoots(273), noteBitOf(0) | noteBitOf(4) | noteBitOf(8));  // aug
    EXPECT_EQ(builtInChordRoots(0), 0);
    EXPECT_EQ(builtInChordRoots(4095), 0);
    // Every directory chord's own root is among its set's roots.
    for (int root = 0; root < kNoteCount; ++root) {
        for (int type = 0; type < kChordTypeCount; ++type) {
            const NoteMask mask = chordMask(root, type);
            EXPECT_NE(builtInChordRoots(mask) & noteBitOf(root), 0) << root << " " << type;
            // A root is never a note outside the set.
            EXPECT_EQ(builtInChordRoots(mask) & ~mask, 0) << root << " " << type;
        }
    }
}

TEST(FirstChordReading, GivesTheRootAndTypeTheNameBeginsWith) {
    // 1161 has two readings, and the first one named gives root index 0 and type 13.
    EXPECT_EQ(firstChordReading(1161), (ChordReading{0, 13}));  // "A minor seventh:C maj sixth"
    EXPECT_EQ(firstChordReading(297), (ChordReading{5, 13}));   // "D minor seventh:F maj sixth"
    EXPECT_EQ(firstChordReading(2320), (ChordReading{4, 0}));   // Db major
    EXPECT_EQ(firstChordReading(0), std::nullopt);
    EXPECT_EQ(firstChordReading(0x7F), std::nullopt);
    // Every set the directory makes has a first reading, and that reading makes the set.
    for (int root = 0; root < kNoteCount; ++root) {
        for (int type = 0; type < kChordTypeCount; ++type) {
            const NoteMask mask = chordMask(root, type);
            const std::optional<ChordReading> reading = firstChordReading(mask);
            // The round trip through chordMask must hold even when the first reading is a
            // different root and type than the loop's pair.
            ASSERT_TRUE(reading) << root << " " << type;
            EXPECT_EQ(chordMask(reading->rootIndex, reading->type), mask) << root << " " << type;
        }
    }
}

TEST(SpellingOf, SpellsDirectoryChordsWithTheirFlats) {
    EXPECT_EQ(spellingOf(2320), kFlatAb | kFlatDb);  // Db major
    EXPECT_EQ(spellingOf(1171), kFlatBb);            // A7-9
    EXPECT_EQ(spellingOf(81), kFlatEb);              // A major dim fifth
    EXPECT_EQ(spellingOf(2640), 89);
    EXPECT_EQ(spellingOf(1160), 0);  // C major: all sharps
    EXPECT_EQ(spellingOf(7), 0);
    // Counts every mask that spells any note flat; all-sharp and unnamed sets give 0.
    int spelled = 0;
    for (int mask = 0; mask <= kAllNotes; ++mask) {
        spelled += spellingOf(static_cast<NoteMask>(mask)) != 0 ? 1 : 0;
    }
    EXPECT_EQ(spelled, 124);
}

}  // namespace
}  // namespace melvore
