/*
 * Checks the note naming table and the helpers around it. noteName gives a note bit's name in
 * English or German and its colour, and noteBitFromName reads a name back. noteCode and
 * flatFlagsFromCodes store each note's sharp or flat spelling as one character, and transpose
 * rotates a mask. A valid note bit has exactly one of the twelve low bits set, bit 0 being A.
 */
#include "music/notes.h"

#include <gtest/gtest.h>

namespace melvore {
namespace {

struct NamingCase {
    std::uint16_t noteBit;
    FlatFlags flatFlags;
    // Pads a one-letter name with a space to two characters.
    bool pad;
    const char* english;
    const char* german;
};

TEST(NoteName, SpellsEveryNoteInBothLanguages) {
    // A flat flag changes only a note that has a flat spelling, and anything but a single bit
    // among the twelve is named ZZ.
    const NamingCase cases[] = {
        {1, 0, false, "A", "A"},
        {2, 0, false, "A#", "Ais"},
        {2, 2, false, "Bb", "B"},
        {4, 0, true, "B ", "H "},
        {8, 0, false, "C", "C"},
        {16, 0, true, "C#", "Cis"},
        {16, 8, false, "Db", "Des"},
        {32, 0, false, "D", "D"},
        {64, 16, false, "Eb", "Es"},
        {128, 0, true, "E ", "E "},
        {256, 0, false, "F", "F"},
        {512, 64, false, "Gb", "Ges"},
        {1024, 0, false, "G", "G"},
        {2048, 1, false, "Ab", "As"},
        {2048, 0, false, "G#", "Gis"},
        {2, 0x102, false, "Bb", "B"},
        // Bits 2 and 5 name no flat; bits above 7 are not looked at.
        {2048, 0x24, false, "G#", "Gis"},
        {2048, 0x100, false, "G#", "Gis"},
        {0, 0, false, "ZZ", "ZZ"},
        {3, 0, true, "ZZ", "ZZ"},
        {4096, 0, false, "ZZ", "ZZ"},
    };
    NoteNameTable english;
    NoteNameTable german;
    // German spells B as H and Bb as B, adds is to sharps, and adds es or s to flats.
    german.setNoteNameLanguage(true);
    for (const NamingCase& c : cases) {
        SCOPED_TRACE(c.noteBit);
        EXPECT_EQ(noteName(english, c.noteBit, c.flatFlags, c.pad, false).name, c.english);
        EXPECT_EQ(noteName(german, c.noteBit, c.flatFlags, c.pad, false).name, c.german);
    }
}

TEST(NoteName, GivesEachNoteItsColourUnlessColourIsOff) {
    const NoteNameTable table;
    EXPECT_EQ(noteName(table, 1, 0, false, false).colour, 0x800000u);
    EXPECT_EQ(noteName(table, 2, 0, false, false).colour, 0xFF0000u);
    EXPECT_EQ(noteName(table, 8, 0, false, false).colour, 0x800080u);
    EXPECT_EQ(noteName(table, 2048, 0, false, false).colour, 0xC0C0C0u);
    EXPECT_EQ(noteName(table, 3, 0, false, false).colour, 0u);
    // The last argument turns colour off, giving 0 even for a valid note.
    EXPECT_EQ(noteName(table, 2, 0, false, true).colour, 0u);
}

TEST(NoteName, SwitchingBackToEnglishRestoresTheTable) {
    NoteNameTable table;
    table.setNoteNameLanguage(true);
    table.setNoteNameLanguage(false);
    EXPECT_EQ(noteName(table, 4, 0, false, false).name, "B");
    EXPECT_EQ(noteName(table, 2, 2, false, false).name, "Bb");
}

TEST(NoteBitFromName, MatchesOnlyTheTableSpellingExactly) {
    NoteNameTable table;
    EXPECT_EQ(noteBitFromName(table, "F#"), 512);
    EXPECT_EQ(noteBitFromName(table, "A"), 1);
    // Matching is case-sensitive and counts only the table's own spelling, so Gb is not read as
    // F#.
    EXPECT_EQ(noteBitFromName(table, "f#"), 0);
    EXPECT_EQ(noteBitFromName(table, "Gb"), 0);
    table.setNoteNameLanguage(true);
    EXPECT_EQ(noteBitFromName(table, "Fis"), 512);
    EXPECT_EQ(noteBitFromName(table, "F#"), 0);
}

TEST(NoteCode, RecordsTheSpellingOfEachNote) {
    EXPECT_EQ(noteCode(1, 0), '1');
    EXPECT_EQ(noteCode(2, 0), '2');
    EXPECT_EQ(noteCode(2, kFlatBb), '3');
    // Flags for a note without a flat spelling are ignored, so B with every flag set is still 4.
    EXPECT_EQ(noteCode(4, 0xFF), '4');
    EXPECT_EQ(noteCode(16, kFlatDb), '7');
    EXPECT_EQ(noteCode(64, kFlatEb), 'A');
    EXPECT_EQ(noteCode(128, 0), 'B');
    EXPECT_EQ(noteCode(512, kFlatGb), 'E');
    EXPECT_EQ(noteCode(1024, 0), 'F');
    EXPECT_EQ(noteCode(2048, 0), 'G');
    EXPECT_EQ(noteCode(2048, kFlatAb), '0');
    EXPECT_EQ(noteCode(0, 0), 'H');
    EXPECT_EQ(noteCode(6, 0), 'H');
}

TEST(FlatFlagsFromCodes, ReadsFlatsFromTheFirstSixCodes) {
    // 3, A and 0 are the flat codes of Bb, Eb and Ab, so the flags sum to 2 + 16 + 1 = 19.
    EXPECT_EQ(flatFlagsFromCodes("3A0"), 19);
    EXPECT_EQ(flatFlagsFromCodes("7E"), kFlatDb | kFlatGb);
    EXPECT_EQ(flatFlagsFromCodes("125689"), 0);
    // Only the first six characters are read, so the flat code in seventh place is dropped.
    EXPECT_EQ(flatFlagsFromCodes("HHHHHH3"), 0);
    EXPECT_EQ(flatFlagsFromCodes(""), 0);
}

TEST(Transpose, RotatesWithinTwelveNotes) {
    EXPECT_EQ(transpose(145, 0), 145);
    EXPECT_EQ(transpose(145, 3), 1160);  // A major up to C major
    // G# is bit 11, and one step up wraps round to bit 0, A.
    EXPECT_EQ(transpose(2048, 1), 1);    // G# up to A
    EXPECT_EQ(transpose(4095, 5), 4095);
}

}  // namespace
}  // namespace melvore
