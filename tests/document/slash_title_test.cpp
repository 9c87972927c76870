#include <gtest/gtest.h>

#include "document/document_fixture.h"
#include "document/slash_title.h"

namespace melvore {
namespace {

constexpr std::uint8_t X = kNotPlayed;

// A fingering written as guitarists write it, 6th string first: "x32010".
Voicing fingering(std::array<std::uint8_t, kStringCount> sixthFirst, std::uint8_t window = 0) {
    Voicing voicing{};
    for (int string = 0; string < kStringCount; ++string) {
        voicing.frets[static_cast<std::size_t>(string)] =
            sixthFirst[static_cast<std::size_t>(kStringCount - 1 - string)];
    }
    voicing.window = window;
    return voicing;
}

const Voicing kCOverC = fingering({X, 3, 2, 0, 1, 0});
const Voicing kCOverE = fingering({0, 3, 2, 0, 1, 0});
const Voicing kCOverG = fingering({3, 3, 2, 0, 1, 0});

TEST_F(DocumentTest, ADirectoryChordIsSlashedByItsShortNameOverAnyBassButItsRoot) {
    doc.chooseDirectoryChord(noteBitOf(3), 0, false);  // C major
    EXPECT_EQ(slashTitle(doc, kCOverC), "");
    EXPECT_EQ(slashTitle(doc, kCOverE), "C/E");
    EXPECT_EQ(slashTitle(doc, kCOverG), "C/G");
    EXPECT_EQ(slashTitle(doc, fingering({X, X, X, X, X, X})), "");

    // Bb major spells its root and bass with flats, as its header does: x5333x over D.
    doc.chooseDirectoryChord(noteBitOf(1), 0, false);
    EXPECT_EQ(slashTitle(doc, fingering({X, 5, 3, 3, 3, X}, 3)), "Bb/D");
}

TEST_F(DocumentTest, ATypedSymbolIsSlashedAsTypedWithoutItsOwnBass) {
    ASSERT_TRUE(doc.chooseChordSymbol("Am7"));
    EXPECT_EQ(slashTitle(doc, fingering({3, 0, 2, 0, 1, 0})), "Am7/G");
    EXPECT_EQ(slashTitle(doc, fingering({X, 0, 2, 0, 1, 0})), "");

    ASSERT_TRUE(doc.chooseChordSymbol("C/E"));
    EXPECT_EQ(slashTitle(doc, kCOverE), "C/E");
    // The slash of 6/9 belongs to the quality.
    ASSERT_TRUE(doc.chooseChordSymbol("C6/9"));
    EXPECT_EQ(slashTitle(doc, fingering({0, 3, 2, 2, 3, 3})), "C6/9/E");
}

TEST_F(DocumentTest, TheRootOfAnyReadingTakesNoTitle) {
    doc.acceptNotes(8 | 128 | 1024 | 1, 0, false);                  // C E G A: C6 and Am7
    EXPECT_EQ(slashTitle(doc, fingering({X, 3, 2, 2, 1, 3})), "");  // over C
    EXPECT_EQ(slashTitle(doc, fingering({X, 0, 2, 2, 1, 3})), "");  // over A
    EXPECT_NE(slashTitle(doc, fingering({0, 0, 2, 2, 1, 3})), "");  // over E
    doc.acceptNotes(8 | 16 | 32, 0, false);  // C C# D: no chord the directory knows
    EXPECT_EQ(slashTitle(doc, fingering({X, 3, 0, 6, X, X})), "");
}

TEST_F(DocumentTest, WithACapoTheSoundingBassIsNamed) {
    doc.setCapo(2);
    doc.chooseDirectoryChord(noteBitOf(5), 0, false);  // D major, played with C shapes
    EXPECT_EQ(slashTitle(doc, kCOverC), "");
    EXPECT_EQ(slashTitle(doc, kCOverE), "D/F#");
}

}  // namespace
}  // namespace melvore
