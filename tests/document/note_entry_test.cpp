/*
 * Tests how the document takes the result of the note entry sheet. acceptNoteEntry applies the
 * chosen page's note mask and spelling, and it stores that page's clear-previous option in the
 * settings. It also records what each page held in noteEntryMemory, so the sheet can reopen as it
 * was left. acceptNotes sets up an earlier Notes selection, and nameCurrentChord, chooseUserChord
 * and changeUserDirectory cover chords the user names and keeps.
 */
#include <gtest/gtest.h>

#include "document_fixture.h"

namespace melvore {
namespace {

// Bits for Bb, D and F; together 2 + 32 + 256 make the 290 the first test expects.
constexpr NoteMask kBbDF = 2 | 32 | 256;

TEST_F(DocumentTest, TheNotesPageSetsTheChordItsSpellingAndWhatTheSheetRemembers) {
    NoteEntryResult notes;
    notes.page = kNotesPage;
    notes.mask = kBbDF;
    notes.flatFlags = kFlatBb;
    notes.clearPrevious = true;
    // A value read back from the memory to show that the diagram marks are stored.
    notes.diagramMarks.strings[0] = 0x43;
    notes.fretNumber = 5;
    doc.acceptNoteEntry(notes);
    EXPECT_EQ(doc.noteMask(), 290);
    EXPECT_EQ(doc.flatFlags(), 2);
    EXPECT_TRUE(settings->notesClearPrevious);
    const NoteEntryMemory& memory = doc.noteEntryMemory();
    EXPECT_EQ(memory.notesMask, 290);
    EXPECT_EQ(memory.notesFlatFlags, 2);
    EXPECT_EQ(memory.pageIndex, kNotesPage);
    // The Diagram page's marks are kept whichever page was active.
    EXPECT_EQ(memory.diagramMarks.strings[0], 0x43);
    EXPECT_EQ(memory.fretNumber, 5);
}

TEST_F(DocumentTest, TheDiagramPageSpellsWithSharpsAndKeepsTheNotesSelection) {
    doc.acceptNotes(kBbDF, kFlatBb, false);
    NoteEntryResult diagram;
    diagram.page = kDiagramPage;
    diagram.mask = 1160;
    diagram.flatFlags = kFlatBb;  // the Diagram page has no flats to give
    diagram.clearPrevious = true;
    doc.acceptNoteEntry(diagram);
    // 1160 is 8 + 128 + 1024, the bits of C, E and G, which is why the caption reads C major.
    EXPECT_EQ(doc.noteMask(), 1160);
    EXPECT_EQ(doc.flatFlags(), 0);
    EXPECT_TRUE(settings->diagramClearPrevious);
    EXPECT_FALSE(settings->notesClearPrevious);
    // The Notes page's selection, set by acceptNotes, survives an entry made on the Diagram page.
    EXPECT_EQ(doc.noteEntryMemory().notesMask, kBbDF);
    EXPECT_EQ(doc.noteEntryMemory().pageIndex, kDiagramPage);
    EXPECT_EQ(caption.title, "C major");
    diagram.page = 7;  // a page the sheet does not have
    doc.acceptNoteEntry(diagram);
    // A page index outside the sheet is remembered as the Notes page.
    EXPECT_EQ(doc.noteEntryMemory().pageIndex, kNotesPage);
}

TEST_F(DocumentTest, UserChordsNameTheirNotesAndCanBeChosen) {
    constexpr NoteMask kCDFSharp = 8 | 32 | 512;
    doc.acceptNotes(kCDFSharp, 0, false);
    // With no directory match the chord takes this text until the user names it.
    EXPECT_EQ(doc.chordName(), "No chord id found");
    doc.nameCurrentChord("Mystery", kCDFSharp, 0);
    EXPECT_EQ(caption.title, "Mystery");
    ASSERT_EQ(doc.userDirectory().entries().size(), 1u);
    // 552 is the mask 8 + 32 + 512, stored as the entry's value.
    EXPECT_EQ(doc.userDirectory().entries()[0].value, 552u);
    EXPECT_TRUE(doc.userDirectory().changed());

    doc.chooseDirectoryChord(8, 0, false);
    doc.chooseUserChord(0);
    EXPECT_EQ(doc.noteMask(), kCDFSharp);
    EXPECT_EQ(caption.title, "Mystery");
    EXPECT_EQ(doc.history().size(), 3);
    doc.chooseUserChord(1);  // no such entry
    // An index past the end of the directory changes nothing, not even the history.
    EXPECT_EQ(doc.history().size(), 3);

    doc.changeUserDirectory([](UserDirectory& directory) { directory.remove(0); });
    EXPECT_TRUE(doc.userDirectory().entries().empty());
    EXPECT_TRUE(any(changes.back(), Change::UserDirectory));
}

}  // namespace
}  // namespace melvore
