/*
 * Checks NotesSelection, a row of note boxes in which each black key appears twice, once sharp and
 * once flat. Ticking a box disables its partner spelling, and a seventh note is refused. The
 * ticked boxes give a note mask and flat flags. A selection can be rebuilt from ticks that
 * ticksFor derives from a remembered mask and flags, and impossible ticks are cut back to a legal
 * set.
 */
#include "dialog_rules/notes_selection.h"

#include <gtest/gtest.h>

#include <vector>

namespace melvore {
namespace {

// Box indexes of the page's order.
constexpr int kA = 0, kASharp = 1, kBFlat = 2, kB = 3, kC = 4, kCSharp = 5, kD = 7, kDSharp = 8,
              kE = 10, kF = 11, kFSharp = 12, kGFlat = 13, kG = 14, kAFlat = 16;

// Ticks each box in order and fails the test if any toggle is refused.
NotesSelection ticked(const std::vector<int>& boxes) {
    NotesSelection selection;
    for (int box : boxes) {
        EXPECT_TRUE(selection.toggle(box)) << box;
    }
    return selection;
}

std::vector<int> disabledBoxes(const NotesSelection& selection) {
    std::vector<int> disabled;
    for (int box = 0; box < kSpelledNoteCount; ++box) {
        if (!selection.enabled(box)) {
            disabled.push_back(box);
        }
    }
    return disabled;
}

TEST(NotesSelectionTest, TheTableCoversEveryNoteWithPairedBlackKeys) {
    NoteMask all = 0;
    FlatFlags flats = 0;
    for (int box = 0; box < kSpelledNoteCount; ++box) {
        const SpelledNote& note = kSpelledNotes[box];
        all |= note.noteBit;
        flats |= note.flatFlag;
        // A negative partner means the box has no second spelling; partners must point at each
        // other and share the note bit.
        if (const int partner = partnerOf(box); partner >= 0) {
            EXPECT_EQ(partnerOf(partner), box);
            EXPECT_EQ(kSpelledNotes[partner].noteBit, note.noteBit);
        }
    }
    EXPECT_EQ(all, kAllNotes);
    EXPECT_EQ(flats, kFlatAb | kFlatBb | kFlatDb | kFlatEb | kFlatGb);
    EXPECT_EQ(noteBoxLabel(kBFlat, false), "Bb");
    EXPECT_EQ(noteBoxLabel(kBFlat, true), "B");
    EXPECT_EQ(noteBoxLabel(kB, true), "H");
    EXPECT_EQ(noteBoxLabel(kAFlat, true), "As");
    EXPECT_EQ(noteBoxLabel(kGFlat, true), "Ges");
    EXPECT_EQ(noteBoxLabel(kC, true), "C");
}

TEST(NotesSelectionTest, ABlackKeyDisablesItsPartnerUntilUnticked) {
    NotesSelection selection = ticked({kASharp});
    EXPECT_EQ(disabledBoxes(selection), std::vector<int>{kBFlat});
    EXPECT_FALSE(selection.toggle(kBFlat));
    EXPECT_TRUE(selection.toggle(kASharp));
    EXPECT_TRUE(disabledBoxes(selection).empty());
    EXPECT_EQ(selection.count(), 0);
}

TEST(NotesSelectionTest, NeverTakesASeventhNote) {
    NotesSelection selection = ticked({kA, kCSharp, kD, kE, kF, kGFlat});
    EXPECT_EQ(selection.count(), 6);
    // With six ticked, eleven boxes report disabled, so G is refused and stays unticked.
    EXPECT_EQ(disabledBoxes(selection).size(), 11u);
    EXPECT_FALSE(selection.toggle(kG));
    EXPECT_EQ(selection.count(), 6);
    EXPECT_FALSE(selection.ticked(kG));

    // Unticking one of six frees every box except the partners of the ticked black keys.
    EXPECT_TRUE(selection.toggle(kA));
    // Box 6 and kFSharp are the partners of the still-ticked kCSharp and kGFlat.
    EXPECT_EQ(disabledBoxes(selection), (std::vector<int>{6, kFSharp}));
    // An index outside the table is refused.
    EXPECT_FALSE(selection.toggle(99));
}

TEST(NotesSelectionTest, BuildsTheMaskAndTheFlatsOfTheTickedBoxes) {
    const NotesSelection bbDF = ticked({kBFlat, kD, kF});
    // Bb, D and F give 290 (2 + 32 + 256) with the Bb flag; A#, D and F give the same mask with no
    // flags.
    EXPECT_EQ(bbDF.mask(), 290);
    EXPECT_EQ(bbDF.flatFlags(), kFlatBb);
    const NotesSelection aSharpDF = ticked({kASharp, kD, kF});
    EXPECT_EQ(aSharpDF.mask(), 290);
    EXPECT_EQ(aSharpDF.flatFlags(), 0);
    EXPECT_EQ(ticked({kC, kE, kG}).mask(), 1160);
    NotesSelection cleared = ticked({kC, kDSharp});
    cleared.clear();
    EXPECT_EQ(cleared.mask(), 0);
    EXPECT_TRUE(disabledBoxes(cleared).empty());
}

TEST(NotesSelectionTest, ARememberedSelectionTicksItsSpelling) {
    EXPECT_EQ(NotesSelection(ticksFor(290, kFlatBb)).ticks(), ticked({kBFlat, kD, kF}).ticks());
    EXPECT_EQ(NotesSelection(ticksFor(290, 0)).ticks(), ticked({kASharp, kD, kF}).ticks());
    // Only the flat of a key that sounds counts; bits 2 and 5 mean nothing.
    EXPECT_EQ(ticksFor(290, kFlatAb | 4 | 32), ticked({kASharp, kD, kF}).ticks());
    // With every flag set, the five black-key bits tick the five flat boxes, so their sharp
    // partners, box 15 among them, are disabled.
    const NotesSelection blackKeys(ticksFor(2 | 16 | 64 | 512 | 2048, 0xFF));
    EXPECT_EQ(blackKeys.flatFlags(), kFlatAb | kFlatBb | kFlatDb | kFlatEb | kFlatGb);
    EXPECT_EQ(blackKeys.count(), 5);
    EXPECT_EQ(disabledBoxes(blackKeys), (std::vector<int>{kASharp, kCSharp, kDSharp, kFSharp, 15}));
}

TEST(NotesSelectionTest, AnImpossibleSetOfTicksIsMadeLegal) {
    SpelledTicks ticks{};
    ticks.fill(true);
    // The result fits keeping boxes in index order and skipping the partner of a kept box until
    // six notes are held. That gives A, A#, B, C, C# and D (bits 1 to 32) and drops Bb.
    const NotesSelection selection(ticks);
    EXPECT_EQ(selection.count(), 6);
    EXPECT_FALSE(selection.ticked(kBFlat));
    EXPECT_EQ(selection.mask(), 1 | 2 | 4 | 8 | 16 | 32);
}

}  // namespace
}  // namespace melvore
