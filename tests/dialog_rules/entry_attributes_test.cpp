/*
 * Checks the entry attribute helpers. They pack finger and X marks into a 32-bit word and map
 * frets to rows of a frame that starts at a base fret. FrameEdit chooses rows, moves the frame and
 * flips accidentals. Further helpers clean chord and page titles, and applyAttributes writes an
 * EntryAttributes back into a ScratchPad and reports which parts changed. Several checks run in
 * both directions, so the packing and the row mapping are shown to be exact inverses.
 */
#include "dialog_rules/entry_attributes.h"

#include <gtest/gtest.h>

namespace melvore {
namespace {

// The same note bits the other tests use, doubling per semitone from A.
constexpr NoteBit kCSharp = 16;
constexpr NoteBit kC = 8;

TEST(FingerWord, PacksFingersAndXMarksAsTheSavedPagesHoldThem) {
    FingerMarks thumbAndX;
    thumbAndX.fingers[0] = 5;
    thumbAndX.xMarks[5] = true;
    // The cases fit X marks in bits 0..5 and string i's finger in bits 6+3i..8+3i. Finger 5 on
    // string 0 gives 5 << 6 = 0x140, and the X on string 5 adds 0x20, for 0x160.
    EXPECT_EQ(buildFingerWord(thumbAndX), 0x00000160u);

    FingerMarks third;
    third.fingers[5] = 3;
    // Finger 3 on string 5 starts at bit 21: 3 << 21 = 0x600000.
    EXPECT_EQ(buildFingerWord(third), 0x00600000u);

    // Every bit 0..23 stands for one mark, so taking apart and rebuilding is exact.
    for (std::uint32_t word : {0x00000160u, 0x00600000u, 0x00FFFFFFu, 0x00A4923Fu, 0u}) {
        EXPECT_EQ(buildFingerWord(splitFingerWord(word)), word) << std::hex << word;
    }
    // Bits 24..31 never hold anything, and a finger keeps only its three bits.
    EXPECT_EQ(splitFingerWord(0xFF000000u), FingerMarks{});
    FingerMarks tooBig;
    tooBig.fingers[1] = 9;
    // 9 keeps only its low three bits, 1, placed at bit 9 for string 1.
    EXPECT_EQ(buildFingerWord(tooBig), 1u << 9);
}

struct RowCase {
    int fret;
    int base;
    int row;
};

TEST(AttributeGrid, RowsFollowTheFrameFromItsBaseFret) {
    // Base 0 gives row = fret + 1 for frets 0..4. A base b of 1 or more gives row = fret − b + 2
    // for rows 1..6, so base 5 puts fret 4 on row 1 and fret 9 on row 6. Any other fret, including
    // 21, is row 0.
    const RowCase cases[] = {
        {0, 0, 1}, {3, 0, 4},  {4, 0, 5},   {5, 0, 0},   {21, 0, 0}, {20, 0, 0},
        {0, 1, 1}, {5, 1, 6},  {6, 1, 0},   {4, 5, 1},   {9, 5, 6},  {10, 5, 0},
        {3, 5, 0}, {21, 5, 0}, {15, 15, 2}, {14, 15, 1},
    };
    for (const RowCase& c : cases) {
        EXPECT_EQ(rowOfFret(c.fret, c.base), c.row) << "fret " << c.fret << " base " << c.base;
        // Row 0 has no fret, so only rows 1 and up are checked in the other direction.
        if (c.row != 0) {
            EXPECT_EQ(fretOfRow(c.row, c.base), c.fret) << "row " << c.row << " base " << c.base;
        }
    }
    EXPECT_EQ(fretOfRow(0, 3), kNotPlayedFret);
    EXPECT_EQ(fretOfRow(7, 3), kNotPlayedFret);
}

TEST(AttributeGrid, ChosenRowsSetFrets) {
    FrameEdit edit({3, 21, 21, 21, 21, 21}, 0, 0);
    // Fret 3 on base 0 is row 4; choosing row 5 gives fret 4, and row 0 unplays the string.
    EXPECT_EQ(edit.row(0), 4);
    edit.chooseRow(0, 5);
    EXPECT_EQ(edit.frets()[0], 4);
    edit.chooseRow(0, 0);
    EXPECT_EQ(edit.frets()[0], kNotPlayedFret);
}

TEST(AttributeGrid, FretNumberMovesThePlayedStringsWithTheFrame) {
    // Played frets shift by the base change while 21 entries stay. Between nonzero bases, such as
    // 3 to 5, every row stays the same.
    FrameEdit edit({0, 2, 3, 21, 21, 21}, 0, 0);
    EXPECT_TRUE(edit.changeBaseFret(1));
    EXPECT_EQ(edit.frets(), (std::array<std::uint16_t, 6>{1, 3, 4, 21, 21, 21}));
    EXPECT_EQ(edit.row(0), 2);  // one row further down: row 1 now stands for the nut
    EXPECT_TRUE(edit.changeBaseFret(0));
    EXPECT_EQ(edit.frets(), (std::array<std::uint16_t, 6>{0, 2, 3, 21, 21, 21}));
    EXPECT_EQ(edit.row(0), 1);

    FrameEdit high({3, 4, 5, 21, 6, 21}, 3, 0);
    const int rowsBefore[] = {high.row(0), high.row(1), high.row(2), high.row(4)};
    EXPECT_TRUE(high.changeBaseFret(5));
    EXPECT_EQ(high.frets(), (std::array<std::uint16_t, 6>{5, 6, 7, 21, 8, 21}));
    const int rowsAfter[] = {high.row(0), high.row(1), high.row(2), high.row(4)};
    EXPECT_TRUE(std::equal(std::begin(rowsBefore), std::end(rowsBefore), rowsAfter));
    // Asking for the base the frame already has reports no change.
    EXPECT_FALSE(high.changeBaseFret(5));

    // A fret pushed off the neck is no longer played rather than wrapping round.
    FrameEdit low({0, 18, 21, 21, 21, 21}, 1, 0);
    EXPECT_TRUE(low.changeBaseFret(0));
    EXPECT_EQ(low.frets()[0], kNotPlayedFret);
    EXPECT_TRUE(low.changeBaseFret(5));
    EXPECT_EQ(low.frets()[1], kNotPlayedFret);

    FrameEdit silent({21, 21, 21, 21, 21, 21}, 0, 0);
    // The result says whether a played fret moved, not whether the base did: with nothing played
    // it is false, yet the base is now 4.
    EXPECT_FALSE(silent.changeBaseFret(4));
    EXPECT_EQ(silent.baseFret(), 4);
}

TEST(AttributeGrid, AccidentalFlipsTheSpellingOfBlackKeysOnly) {
    const FretNoteGrid grid(kStandardTuning.notes);
    // A string on C# (2nd string, fret 2) and one on C (2nd string, fret 1 is C; 5th, fret 3).
    FrameEdit edit({21, 2, 21, 21, 3, 21}, 0, 0);
    ASSERT_EQ(edit.noteOf(1, grid), kCSharp);
    ASSERT_EQ(edit.noteOf(4, grid), kC);
    // accidentalText gives the sign of the other spelling: an unflagged C# shows "b", and after
    // the flip it shows "#".
    EXPECT_STREQ(accidentalText(kCSharp, edit.flatFlags()), "b");

    // flipAccidental returns the note it respelled and toggles its flat flag. A white key or an
    // unplayed string returns 0 and leaves the flags as they were.
    EXPECT_EQ(edit.flipAccidental(1, grid), kCSharp);
    EXPECT_EQ(edit.flatFlags(), kFlatDb);
    EXPECT_STREQ(accidentalText(kCSharp, edit.flatFlags()), "#");
    EXPECT_STREQ(respelledAccidentalText(kCSharp, edit.flatFlags(), false), "#");
    // German names use suffixes: with the flat flag "es", without it "is".
    EXPECT_STREQ(respelledAccidentalText(kCSharp, edit.flatFlags(), true), "es");
    EXPECT_STREQ(respelledAccidentalText(kCSharp, 0, true), "is");

    EXPECT_EQ(edit.flipAccidental(4, grid), 0);
    EXPECT_EQ(edit.flipAccidental(0, grid), 0);  // not played
    EXPECT_EQ(edit.flatFlags(), kFlatDb);
    // With no accidental to offer, the text is a single space.
    EXPECT_STREQ(accidentalText(kC, kFlatDb), " ");
    EXPECT_STREQ(accidentalText(0, 0), " ");
}

TEST(ChordTitles, OnlyTheSeparatorPairCleansATitle) {
    // The cases fit one rule: once "~^" appears anywhere, every ~ and ^ becomes -; otherwise both
    // stay, as in "a~b^c" and "^~".
    EXPECT_EQ(cleanChordTitle("Am~^7~x^"), "Am--7-x-");
    EXPECT_EQ(cleanChordTitle("a~b^c"), "a~b^c");
    EXPECT_EQ(cleanChordTitle("^~"), "^~");
    EXPECT_EQ(cleanChordTitle(""), "");
}

TEST(ChordTitles, ControlCharactersBecomeSpaces) {
    // A paste of two lines, a tab, DEL and U+0085 (NEXT LINE); other characters stay.
    EXPECT_EQ(cleanChordTitle("G\nseventh\r\n"), "G seventh  ");
    // Each control character becomes one space, U+0085 included even though it is two bytes in
    // UTF-8, so the tab, 0x01, 0x1F, 0x7F and U+0085 give " a    b".
    EXPECT_EQ(cleanChordTitle("\ta\x01\x1F\x7F\xC2\x85"
                              "b"),
              " a    b");
    EXPECT_EQ(cleanChordTitle("~\n^"), "~ ^");
    // é and the no-break space U+00A0 stay, while U+009F becomes one space.
    EXPECT_EQ(cleanChordTitle("\xC3\xA9\xC2\xA0\xC2\x9F"), "\xC3\xA9\xC2\xA0 ");
    // Page titles get the same control-character mapping but keep "~^".
    EXPECT_EQ(cleanPageTitle("My\r\nSongs ~^"), "My  Songs ~^");
}

class ApplyAttributes : public ::testing::Test {
protected:
    // Two identical entries, so a change to one can be told apart from the other; fingerWord 0x160
    // is finger 5 on string 0 with an X on string 5.
    ApplyAttributes() {
        ScratchPadEntry entry;
        entry.stringFret = {0, 1, 0, 2, 3, 21};
        entry.flatFlags = kFlatBb;
        entry.showTitle = true;
        entry.fingerWord = 0x00000160;
        entry.upperTitle = "C major_1";
        pad.append(entry);
        pad.append(entry);
    }

    ScratchPad pad;
};

TEST_F(ApplyAttributes, OkWithoutEditsChangesNothing) {
    const ScratchPad before = pad;
    // Applying exactly what attributesOf read back reports nothing and leaves changed() false.
    const AttributesApplied applied = applyAttributes(pad, 1, attributesOf(pad, 1, true), true);
    EXPECT_FALSE(applied.anything());
    EXPECT_FALSE(pad.changed());
    EXPECT_EQ(pad.entry(1), before.entry(1));
    EXPECT_EQ(pad.pageTitle(), before.pageTitle());
}

TEST_F(ApplyAttributes, EntryEditsChangeOnlyThatEntry) {
    EntryAttributes edited = attributesOf(pad, 1, true);
    EXPECT_EQ(edited.marks.fingers[0], 5);
    EXPECT_TRUE(edited.marks.xMarks[5]);
    // Only finger 3 on string 5 remains, which packs to 0x00600000 as in the finger-word test.
    edited.marks.fingers = {0, 0, 0, 0, 0, 3};
    edited.marks.xMarks = {};
    edited.lowerTitle = "open";
    edited.stringFret[5] = 0;

    const AttributesApplied applied = applyAttributes(pad, 1, edited, true);
    EXPECT_TRUE(applied.entryChanged);
    EXPECT_FALSE(applied.showPageTitleChanged || applied.pageTitleChanged);
    EXPECT_TRUE(pad.changed());
    EXPECT_EQ(pad.entry(1).fingerWord, 0x00600000u);
    EXPECT_EQ(pad.entry(1).lowerTitle, "open");
    EXPECT_EQ(pad.entry(1).stringFret[5], 0);
    // Entry 0 and the page title stay as they were.
    EXPECT_EQ(pad.entry(0).fingerWord, 0x00000160u);
    EXPECT_EQ(pad.pageTitle(), "Scratch Pad");
}

TEST_F(ApplyAttributes, PageTitleAndItsDisplayMoveBothPageTitles) {
    EntryAttributes renamed = attributesOf(pad, 0, true);
    renamed.pageTitle = "Blues in E";
    AttributesApplied applied = applyAttributes(pad, 0, renamed, true);
    EXPECT_TRUE(applied.pageTitleChanged);
    EXPECT_FALSE(applied.entryChanged || applied.showPageTitleChanged);
    EXPECT_EQ(pad.pageTitle(), "Blues in E");
    // A new title sets both the shown pageTitle and editPageTitle.
    EXPECT_EQ(pad.editPageTitle(), "Blues in E");
    EXPECT_TRUE(pad.changed());

    // After Clear the page shows the default title but the dialog offers the edited one:
    // switching the display on brings that one back.
    pad.clear();
    // Clear followed by setPageTitle resets only the shown title; editPageTitle keeps "Blues in
    // E", which attributesOf offers.
    pad.setPageTitle("Scratch Pad");
    pad.append(ScratchPadEntry{});
    EntryAttributes shown = attributesOf(pad, 0, false);
    EXPECT_EQ(shown.pageTitle, "Blues in E");
    shown.showPageTitle = true;
    // Turning the display on reports only showPageTitleChanged, yet the shown title becomes the
    // edited one and the pad is marked changed.
    applied = applyAttributes(pad, 0, shown, false);
    EXPECT_TRUE(applied.showPageTitleChanged);
    EXPECT_FALSE(applied.pageTitleChanged);
    EXPECT_EQ(pad.pageTitle(), "Blues in E");
    EXPECT_TRUE(pad.changed());
}

}  // namespace
}  // namespace melvore
