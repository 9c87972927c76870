/*
 * Tests choosing a chord by a typed symbol: the note mask and name it yields, the caption, the
 * history entry, the fingering lists and how notes are spelled. fingeringsOf copies the document's
 * current voicings so two lists can be compared after the document changes. lowestPitchClass works
 * out a fingering's bass from the tuning alone, so the slash-chord tests check the bass without
 * relying on the document's own filtering.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document_fixture.h"

namespace melvore {
namespace {

// Copies rows 0 to voicingCount() - 1 in the document's order.
std::vector<Voicing> fingeringsOf(const ChordDocument& doc) {
    std::vector<Voicing> list;
    for (int row = 0; row < doc.voicingCount(); ++row) {
        list.push_back(doc.voicing(row));
    }
    return list;
}

// The pitch class (MIDI note modulo 12) of the lowest note a fingering sounds in standard
// tuning, worked out from the strings' pitches alone.
int lowestPitchClass(const Voicing& voicing) {
    // Starts above any string pitch plus fret, so the first sounding string always lowers it.
    int lowest = 1000;
    for (int string = 0; string < kStringCount; ++string) {
        if (voicing.frets[string] != kNotPlayed) {
            // A sounding string's pitch is its open pitch plus the fret. For example, 40 + 0 = 40
            // gives 40 % 12 = 4, kPitchClassE.
            lowest = std::min(lowest, kStandardTuning.pitches[string] + voicing.frets[string]);
        }
    }
    return lowest % 12;
}

// Pitch classes counted from C as 0.
constexpr int kPitchClassC = 0, kPitchClassE = 4;

TEST_F(DocumentTest, ASymbolIsNamedByTheChordNameDirectoryAndTitledAsTyped) {
    // The title is the symbol followed by the directory's name in parentheses, and the chord pane
    // shows the same text. The history entry keeps both the mask and the symbol.
    ASSERT_TRUE(doc.chooseChordSymbol("F#m7b5"));
    EXPECT_EQ(doc.noteMask(), 649);  // F# A C E
    EXPECT_EQ(doc.chordSymbol(), "F#m7b5");
    EXPECT_EQ(doc.chordName(), "Am6:F#m7th dim 5th:C maj 6th dim 5th");
    EXPECT_EQ(caption.title, "F#m7b5 (Am6:F#m7th dim 5th:C maj 6th dim 5th)");
    EXPECT_EQ(caption.chordPane, caption.title);
    EXPECT_EQ(doc.history().entries(), (std::vector<HistoryEntry>{{649, "F#m7b5"}}));
}

TEST_F(DocumentTest, ASetTheDirectoryDoesNotNameIsNamedByTheSymbol) {
    // The user directory gains this set under "mine", yet the name and title are the typed symbol
    // alone, with no parenthesised name.
    doc.changeUserDirectory([](UserDirectory& dir) { dir.add("mine", 8 | 32 | 128 | 1024, 0); });
    ASSERT_TRUE(doc.chooseChordSymbol("Cadd9"));
    EXPECT_EQ(doc.noteMask(), 8 | 32 | 128 | 1024);
    EXPECT_GT(doc.voicingCount(), 0);
    EXPECT_EQ(doc.chordName(), "Cadd9");
    EXPECT_EQ(caption.title, "Cadd9");
}

// Without a slash a symbol lists what its notes list, in either kind of list.
TEST_F(DocumentTest, ASymbolWithoutSlashListsWhatItsNotesList) {
    // Both the complete list and the player shapes are checked, toggling only when the mode
    // differs.
    for (const bool player : {false, true}) {
        if (doc.playerShapes() != player) {
            doc.togglePlayerShapes();
        }
        for (const char* symbol : {"C", "F#m7b5", "Bb13", "Ebsus2", "G7(b9)"}) {
            SCOPED_TRACE(std::string(symbol) + (player ? " player" : " complete"));
            ASSERT_TRUE(doc.chooseChordSymbol(symbol));
            const std::vector<Voicing> typed = fingeringsOf(doc);
            // Entering the same notes and flats directly must give the identical list and drop the
            // symbol.
            doc.acceptNotes(doc.noteMask(), doc.flatFlags(), false);
            EXPECT_EQ(typed, fingeringsOf(doc));
            EXPECT_EQ(doc.chordSymbol(), "");
        }
    }
}

TEST_F(DocumentTest, ASlashChordKeepsTheFingeringsOverItsBassInOrder) {
    doc.acceptNotes(8 | 128 | 1024, 0, false);  // C E G
    std::vector<Voicing> overE;
    // Collects the fingerings with E in the bass, keeping the document's order.
    for (const Voicing& voicing : fingeringsOf(doc)) {
        if (lowestPitchClass(voicing) == kPitchClassE) {
            overE.push_back(voicing);
        }
    }
    ASSERT_FALSE(overE.empty());
    // The filter must drop some fingerings, so the equality below shows that C/E filters the list
    // rather than listing everything.
    ASSERT_LT(overE.size(), static_cast<std::size_t>(doc.voicingCount()));

    ASSERT_TRUE(doc.chooseChordSymbol("C/E"));
    EXPECT_EQ(fingeringsOf(doc), overE);
    // The chord name stays the notes' name; only the title carries "C/E".
    EXPECT_EQ(doc.chordName(), "C major");
    EXPECT_EQ(caption.title, "C/E (C major)");
}

TEST_F(DocumentTest, ASlashChordsBassTakesTheRootsPlaceAmongThePlayerShapes) {
    // Among player shapes, plain C puts C in the bass of every shape. C/E must put E there
    // instead.
    doc.togglePlayerShapes();
    ASSERT_TRUE(doc.chooseChordSymbol("C"));
    for (const Voicing& shape : fingeringsOf(doc)) {
        EXPECT_EQ(lowestPitchClass(shape), kPitchClassC);
    }
    ASSERT_TRUE(doc.chooseChordSymbol("C/E"));
    ASSERT_GT(doc.voicingCount(), 0);
    for (const Voicing& shape : fingeringsOf(doc)) {
        EXPECT_EQ(lowestPitchClass(shape), kPitchClassE);
    }
}

// The Notes page hands its symbol on with the ticked notes; the Diagram page has none.
TEST_F(DocumentTest, TheNotesPagesSymbolComesWithItsNotes) {
    // The result carries the ticked notes with the symbol, and the page is left at its default.
    NoteEntryResult result;
    result.mask = 1160;
    result.symbol = "C/E";
    doc.acceptNoteEntry(result);
    EXPECT_EQ(caption.title, "C/E (C major)");
    for (const Voicing& voicing : fingeringsOf(doc)) {
        EXPECT_EQ(lowestPitchClass(voicing), kPitchClassE);
    }
    // From the Diagram page the symbol is dropped, and the title is the chord name alone.
    result.page = kDiagramPage;
    doc.acceptNoteEntry(result);
    EXPECT_EQ(doc.chordSymbol(), "");
    EXPECT_EQ(caption.title, "C major");
}

TEST_F(DocumentTest, AnUnknownSymbolChangesNothing) {
    doc.chooseDirectoryChord(8, 0, false);
    // Cleared after the first choice, so any change told by the failed symbols would show up here.
    changes.clear();
    // An unknown symbol and an empty one both return false. The mask stays, the history keeps one
    // entry and no message appears.
    EXPECT_FALSE(doc.chooseChordSymbol("Cmaj8"));
    EXPECT_FALSE(doc.chooseChordSymbol(""));
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(doc.noteMask(), 1160);
    EXPECT_EQ(doc.history().size(), 1);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DocumentTest, TheHistoryReturnsToATypedSymbol) {
    ASSERT_TRUE(doc.chooseChordSymbol("C/E"));
    const std::vector<Voicing> slash = fingeringsOf(doc);
    // Entering the notes directly drops the symbol and lists more fingerings than the slash chord
    // did.
    doc.acceptNotes(8 | 128 | 1024, 0, false);
    EXPECT_EQ(doc.chordSymbol(), "");
    EXPECT_EQ(caption.title, "C major");
    EXPECT_GT(doc.voicingCount(), static_cast<int>(slash.size()));

    // The history entry holds the symbol, so going back restores C/E with its filtered list and
    // title.
    doc.showPreviousChord();
    EXPECT_EQ(doc.chordSymbol(), "C/E");
    EXPECT_EQ(fingeringsOf(doc), slash);
    EXPECT_EQ(caption.title, "C/E (C major)");
    doc.showNextChord();
    EXPECT_EQ(doc.chordSymbol(), "");
    // After clear() the typed symbol's entry is the one shown again.
    doc.clear();
    EXPECT_EQ(doc.chordSymbol(), "C/E");
}

TEST_F(DocumentTest, ASymbolStaysOverATuningOrSpanChange) {
    ASSERT_TRUE(doc.chooseChordSymbol("C/E"));
    // The fingerings are recomputed for the reduced span, but the symbol and its bass filter stay.
    doc.toggleReducedSpan();
    EXPECT_EQ(doc.chordSymbol(), "C/E");
    for (const Voicing& voicing : fingeringsOf(doc)) {
        EXPECT_EQ(lowestPitchClass(voicing), kPitchClassE);
    }
}

TEST_F(DocumentTest, ASymbolIsSpelledAsTyped) {
    ASSERT_TRUE(doc.chooseChordSymbol("Bb7"));
    // The same note is spelled Ab under Bb7 and G# under A#7. Under C7/A# the bass follows the
    // typed A#, whereas C7 spells it Bb.
    EXPECT_EQ(doc.noteName(2048, 2048, false).name, "Ab");
    EXPECT_EQ(doc.noteName(2, 2048, false).name, "Bb");
    ASSERT_TRUE(doc.chooseChordSymbol("A#7"));
    EXPECT_EQ(doc.noteName(2048, 2048, false).name, "G#");
    ASSERT_TRUE(doc.chooseChordSymbol("C7"));
    EXPECT_EQ(doc.noteName(2, 2048, false).name, "Bb");
    ASSERT_TRUE(doc.chooseChordSymbol("C7/A#"));
    EXPECT_EQ(doc.noteName(2, 2048, false).name, "A#");
}

}  // namespace
}  // namespace melvore
