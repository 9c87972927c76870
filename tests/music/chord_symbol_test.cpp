/*
 * Checks parseChordSymbol, which turns a written symbol such as Am7/G into a note mask, a root
 * bit, an optional bass bit and the flat spelling of root and bass. Also checks
 * nearestChordSymbols, which offers parsable symbols close to text that does not parse. Expected
 * notes are built from their names through chordFromNoteNames, so each case reads as a chord book
 * spells it.
 */
#include "music/chord_symbol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "music/chord_names.h"
#include "music/spelled_notes.h"

namespace melvore {
namespace {

// Relies on every name listed in these tests being accepted; the error text is never looked at.
NoteMask notesNamed(const std::vector<std::string>& names) {
    std::string error;
    return chordFromNoteNames(names, error).value().mask;
}

struct Reading {
    const char* symbol;
    std::vector<std::string> notes;
    const char* bass;  // or nullptr
};

// Symbols as guitarists write them, with their notes as a chord book spells them.
TEST(ChordSymbol, GivesTheNotesOfTheRootQualityAndBass) {
    // Each symbol's root is its first listed note, and a slash bass outside the chord, as Bb in
    // C/Bb, is added to the notes. C6/9/E shows that 6/9 is read as part of the quality before the
    // bass.
    const std::vector<Reading> readings = {
        {"C", {"C", "E", "G"}, nullptr},
        {"C#5", {"C#", "G#"}, nullptr},
        {"Bb7", {"Bb", "D", "F", "Ab"}, nullptr},
        {"F#m7b5", {"F#", "A", "C", "E"}, nullptr},
        {"Am7(b5)", {"A", "C", "Eb", "G"}, nullptr},
        {"Gø", {"G", "Bb", "Db", "F"}, nullptr},
        {"E7(b9)", {"E", "F", "G#", "B", "D"}, nullptr},
        {"Dm(maj7)", {"D", "F", "A", "C#"}, nullptr},
        {"DmM7", {"D", "F", "A", "C#"}, nullptr},
        {"CΔ7", {"C", "E", "G", "B"}, nullptr},
        {"B°7", {"B", "D", "F", "Ab"}, nullptr},
        {"C6/9", {"C", "D", "E", "G", "A"}, nullptr},
        {"Dsus2", {"D", "E", "A"}, nullptr},
        {"G-5", {"G", "B", "Db"}, nullptr},
        {"A-", {"A", "C", "E"}, nullptr},
        {"Ab13b9b5", {"Ab", "A", "C", "D", "F", "Gb"}, nullptr},
        {"E9#11", {"E", "F#", "G#", "A#", "B", "D"}, nullptr},
        {"C/E", {"C", "E", "G"}, "E"},
        {"C/Bb", {"C", "E", "G", "Bb"}, "Bb"},
        {"C6/9/E", {"C", "D", "E", "G", "A"}, "E"},
        {"Am7/G", {"A", "C", "E", "G"}, "G"},
    };
    for (const Reading& reading : readings) {
        SCOPED_TRACE(reading.symbol);
        const std::optional<ChordSymbol> symbol = parseChordSymbol(reading.symbol);
        ASSERT_TRUE(symbol);
        EXPECT_EQ(symbol->notes, notesNamed(reading.notes));
        EXPECT_EQ(symbol->root, notesNamed({reading.notes.front()}));
        EXPECT_EQ(symbol->bass, reading.bass == nullptr
                                    ? std::nullopt
                                    : std::optional<NoteBit>(notesNamed({reading.bass})));
    }
}

TEST(ChordSymbol, KeepsTheSpellingOfRootAndBass) {
    // A Bb root sets kFlatBb while the sharp spelling A# leaves the flags at 0, and a flat bass
    // such as Eb sets its own flag.
    EXPECT_EQ(parseChordSymbol("Bbm")->flatFlags, kFlatBb);
    EXPECT_EQ(parseChordSymbol("A#m")->flatFlags, 0);
    EXPECT_EQ(parseChordSymbol("C/Eb")->flatFlags, kFlatEb);
    EXPECT_EQ(parseChordSymbol("A#/Bb")->flatFlags, 0);
}

// The directory knows the sets of the common symbols, so they are named as it names them.
TEST(ChordSymbol, CommonSymbolsAreDirectoryChords) {
    for (const char* text :
         {"C", "Cm", "C7", "Cmaj7", "Cm7", "Cm7b5", "Cdim7", "Csus4", "C9", "C6", "Caug", "C13"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(builtInChordName(parseChordSymbol(text)->notes));
    }
}

TEST(ChordSymbol, RefusesWhatItDoesNotKnow) {
    // The list covers empty text, lowercase and unknown letters, Cb, an unlisted extension,
    // unbalanced or doubled brackets, a missing or unknown bass, a second slash bass and spaces at
    // either end.
    for (const char* text : {"", "c", "H7", "Cb", "C7b13", "C(7", "C7)", "C((b9))", "C/", "C/H",
                             "C/E/G", " C", "C ", "Cmaj7 ", "C#/", "X"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parseChordSymbol(text));
    }
}

TEST(ChordSymbol, SuggestsTheNearestKnownSymbols) {
    EXPECT_EQ(nearestChordSymbols("F#m7b6").front(), "F#m7b5");
    EXPECT_EQ(nearestChordSymbols("Csus3").front(), "Csus");
    // A pasted page of text is compared by its start only.
    EXPECT_EQ(nearestChordSymbols("Cmaj7" + std::string(100000, ' ')).size(), 3u);
    for (const char* text : {"", "H7", "Cmaj13", "C/H", "nonsense at length"}) {
        SCOPED_TRACE(text);
        const std::vector<std::string> nearest = nearestChordSymbols(text);
        // Exactly three suggestions come even for empty text or nonsense, and every one of them
        // parses.
        EXPECT_EQ(nearest.size(), 3u);
        for (const std::string& symbol : nearest) {
            EXPECT_TRUE(parseChordSymbol(symbol)) << symbol;
        }
    }
}

}  // namespace
}  // namespace melvore
