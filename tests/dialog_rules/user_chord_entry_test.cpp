/*
 * Checks the note-tick rules of the user chord entry page, the refusal of a bad entry, the
 * spelling of a note mask as text, and the ordering and lookup of user chord lists. Each test
 * builds a table of cases and runs every case through the same checks, tagging failures with the
 * case's description or name. The tick tests open a UserChordTicks in one of three forms,
 * optionally click boxes in order, then compare the ticked and disabled box sets, the count, the
 * note mask and the flat flags. Note masks give each note one bit, rising from A, so
 * 1|2|8|32|128|1024 ticks A, A#, C, D, E and G.
 */
#include "dialog_rules/user_chord_entry.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "resources/strings.h"

namespace melvore {
namespace {

// Boxes in the order of the note-entry page.
enum Box { A, ASharp, BFlat, B, C, CSharp, DFlat, D, DSharp, EFlat, E, F, FSharp, GFlat, G };

// 552 = 8 + 32 + 512, the C, D and F# bits, which the cases below expect as the ticked boxes C, D
// and FSharp.
constexpr NoteMask kCDFSharp = 552;
// 290 = 2 + 32 + 256; bit 2 is shared by A# and Bb, and the kFlatBb flag passed alongside makes it
// show as the BFlat box.
constexpr NoteMask kBbDF = 290;

// Collects every box index for which ticked() holds, scanning all kSpelledNoteCount boxes in Box
// order.
std::set<int> tickedBoxes(const UserChordTicks& ticks) {
    std::set<int> boxes;
    for (int box = 0; box < kSpelledNoteCount; ++box) {
        if (ticks.ticked(box)) {
            boxes.insert(box);
        }
    }
    return boxes;
}

// Collects the boxes whose enabled() is false, so an empty set means every box takes clicks.
std::set<int> disabledBoxes(const UserChordTicks& ticks) {
    std::set<int> boxes;
    for (int box = 0; box < kSpelledNoteCount; ++box) {
        if (!ticks.enabled(box)) {
            boxes.insert(box);
        }
    }
    return boxes;
}

// Returns the complement of except over all boxes; allBoxesBut({}) is every box, the expectation
// for a fully disabled form.
std::set<int> allBoxesBut(std::set<int> except) {
    std::set<int> boxes;
    for (int box = 0; box < kSpelledNoteCount; ++box) {
        if (except.count(box) == 0) {
            boxes.insert(box);
        }
    }
    return boxes;
}

// Opening alone must already apply each form's rules: Free disables nothing below six notes,
// Locked disables every box and counts 0, and Chord enables only the chord's own notes and also
// counts 0. The second case shows that opening with Bb ticked does not disable its A# partner,
// unlike a click.
TEST(UserChordTicksTest, OpensInEachForm) {
    struct Case {
        const char* what;
        TickForm form;
        NoteMask mask;
        FlatFlags flatFlags;
        std::set<int> ticked;
        std::set<int> disabled;
        int count;
    };
    const Case cases[] = {
        {"free", TickForm::Free, kCDFSharp, 0, {C, D, FSharp}, {}, 3},
        {"free, flats; partners stay enabled",
         TickForm::Free,
         kBbDF,
         kFlatBb,
         {BFlat, D, F},
         {},
         3},
        {"free, six notes",
         TickForm::Free,
         1 | 2 | 8 | 32 | 128 | 1024,
         0,
         {A, ASharp, C, D, E, G},
         allBoxesBut({A, ASharp, C, D, E, G}),
         6},
        {"locked", TickForm::Locked, kCDFSharp, 0, {C, D, FSharp}, allBoxesBut({}), 0},
        {"chord", TickForm::Chord, kBbDF, kFlatBb, {BFlat, D, F}, allBoxesBut({BFlat, D, F}), 0},
        {"free, empty", TickForm::Free, 0, 0, {}, {}, 0},
    };
    // Every case must give back exactly the mask and flags it was built with, whatever the form.
    for (const Case& c : cases) {
        const UserChordTicks ticks(c.form, c.mask, c.flatFlags);
        EXPECT_EQ(tickedBoxes(ticks), c.ticked) << c.what;
        EXPECT_EQ(disabledBoxes(ticks), c.disabled) << c.what;
        EXPECT_EQ(ticks.count(), c.count) << c.what;
        EXPECT_EQ(ticks.noteMask(), c.mask) << c.what;
        EXPECT_EQ(ticks.flatFlags(), c.flatFlags) << c.what;
    }
}

// Worked case: GFlat then C ticks bits 512 and 8, giving mask 520, sets kFlatGb, and disables
// FSharp, which shares bit 512. A click on a disabled box is ignored, so BFlat after ASharp
// changes nothing.
TEST(UserChordTicksTest, ClicksFollowTheTickRules) {
    struct Case {
        const char* what;
        TickForm form;
        NoteMask mask;
        std::vector<int> clicks;
        std::set<int> disabled;
        int count;
        NoteMask result;
        FlatFlags flatFlags;
    };
    // After six notes in the Free form every other box is disabled; unticking A enables them again
    // except BFlat, whose partner A# is still ticked. In the Chord form the count starts at 0 and
    // does not go below it, so unticking C and D leaves mask 512 at count 0, and unticking then
    // reticking C ends at count 1. Unticking FSharp leaves 8 + 32 = 40 and enables its partner
    // GFlat.
    const Case cases[] = {
        {"a sharp disables its flat", TickForm::Free, 0, {ASharp}, {BFlat}, 1, 2, 0},
        {"unticking it enables the flat again", TickForm::Free, 0, {ASharp, ASharp}, {}, 0, 0, 0},
        {"a flat sets its flag", TickForm::Free, 0, {GFlat, C}, {FSharp}, 2, 520, kFlatGb},
        {"the sixth note disables the rest",
         TickForm::Free,
         0,
         {A, ASharp, C, D, E, G},
         allBoxesBut({A, ASharp, C, D, E, G}),
         6,
         1 | 2 | 8 | 32 | 128 | 1024,
         0},
        {"unticking one of six keeps partners of ticked keys disabled",
         TickForm::Free,
         0,
         {A, ASharp, C, D, E, G, A},
         {BFlat},
         5,
         2 | 8 | 32 | 128 | 1024,
         0},
        {"a disabled box takes no click", TickForm::Free, 0, {ASharp, BFlat}, {BFlat}, 1, 2, 0},
        {"locked boxes take no click",
         TickForm::Locked,
         kCDFSharp,
         {C, E},
         allBoxesBut({}),
         0,
         kCDFSharp,
         0},
        {"the chord form counts from 0",
         TickForm::Chord,
         kCDFSharp,
         {C, D},
         allBoxesBut({C, D, FSharp}),
         0,
         512,
         0},
        {"and counts up again",
         TickForm::Chord,
         kCDFSharp,
         {C, C},
         allBoxesBut({C, D, FSharp}),
         1,
         kCDFSharp,
         0},
        {"unticking a chord's black key frees its partner",
         TickForm::Chord,
         kCDFSharp,
         {FSharp},
         allBoxesBut({C, D, FSharp, GFlat}),
         0,
         40,
         0},
    };
    for (const Case& c : cases) {
        // Always opened with flat flags 0, so a flag in the result can only come from clicking a
        // flat box.
        UserChordTicks ticks(c.form, c.mask, 0);
        for (int box : c.clicks) {
            ticks.click(box);
        }
        EXPECT_EQ(disabledBoxes(ticks), c.disabled) << c.what;
        EXPECT_EQ(ticks.count(), c.count) << c.what;
        EXPECT_EQ(ticks.noteMask(), c.result) << c.what;
        EXPECT_EQ(ticks.flatFlags(), c.flatFlags) << c.what;
    }
}

// clear() drops every tick and re-enables every box even after six notes had disabled the rest;
// the clicks at -1 and kSpelledNoteCount lie just outside the box range and must leave the mask at
// 0.
TEST(UserChordTicksTest, ClearUnticksAndEnablesEveryBox) {
    UserChordTicks ticks(TickForm::Free, 1 | 2 | 8 | 32 | 128 | 1024, kFlatBb);
    ticks.clear();
    EXPECT_EQ(tickedBoxes(ticks), std::set<int>{});
    EXPECT_EQ(disabledBoxes(ticks), std::set<int>{});
    EXPECT_EQ(ticks.count(), 0);
    ticks.click(-1);
    ticks.click(kSpelledNoteCount);
    EXPECT_EQ(ticks.noteMask(), 0);
}

// refuseEntry checks the name before the notes, so an empty name is reported even when no notes
// are ticked, and a tilde anywhere in the name, even a lone one, is refused. Only the no-notes
// refusal leaves the name blameless. Locked and Chord entries are accepted with a count of 0, so
// of these cases only the Free one with nothing ticked gets the no-notes message.
TEST(RefuseEntryTest, NamesTheFirstProblem) {
    const UserChordTicks none(TickForm::Free, 0, 0);
    const UserChordTicks some(TickForm::Free, kCDFSharp, 0);
    const UserChordTicks locked(TickForm::Locked, kCDFSharp, 0);
    const UserChordTicks chord(TickForm::Chord, kCDFSharp, 0);
    struct Case {
        const char* name;
        const UserChordTicks& ticks;
        const char* message;  // nullptr: accepted
        bool nameAtFault;
    };
    const Case cases[] = {
        {"", none, kTextNoChordName.source, true},
        {"", locked, kTextNoChordName.source, true},
        {"Mys~tery", some, kTextChordNameWithTilde.source, true},
        {"~", chord, kTextChordNameWithTilde.source, true},
        {"Mystery", none, kTextNoNotesSelected.source, false},
        {"Mystery", some, nullptr, false},
        {"Mystery", locked, nullptr, false},  // counts 0, but skips the test
        {"Mystery", chord, nullptr, false},
    };
    for (const Case& c : cases) {
        // The refusal is an optional; when present it carries the message text and whether the
        // name is at fault.
        const auto refusal = refuseEntry(c.name, c.ticks);
        if (c.message == nullptr) {
            EXPECT_FALSE(refusal.has_value()) << c.name;
            continue;
        }
        ASSERT_TRUE(refusal.has_value()) << c.name;
        EXPECT_EQ(refusal->message, c.message) << c.name;
        EXPECT_EQ(refusal->nameAtFault, c.nameAtFault) << c.name;
    }
}

// Black keys are spelled sharp unless their flat flag is set, notes come out in order from A, and
// an empty mask gives an empty string even with a flag set. 1160 = 8 + 128 + 1024 spells C, E and
// G.
TEST(UserChordNotesTextTest, SpellsBlackKeysByTheirFlags) {
    struct Case {
        NoteMask mask;
        FlatFlags flatFlags;
        const char* text;
    };
    for (const Case& c : {
             Case{1160, 0, "CEG"},
             Case{kBbDF, kFlatBb, "BbDF"},
             Case{kCDFSharp, 0, "CDF#"},
             Case{kAllNotes, 0, "AA#BCC#DD#EFF#GG#"},
             Case{kAllNotes, 0x7F, "ABbBCDbDEbEFGbGAb"},
             Case{0, kFlatBb, ""},
         }) {
        EXPECT_EQ(userChordNotesText(c.mask, c.flatFlags), c.text);
    }
}

// userChordListOrder returns entry indices sorted by name ignoring case, keeping the input order
// of equal names: alpha at 1 before alpha at 3, then Beta at 2, then Zeta at 0. findUserChord
// returns the first index with the name, the last index when no name matches, and nullopt only for
// an empty list.
TEST(UserDirectoryListTest, SortsWithoutRegardToCaseAndKeepsRepeatedNames) {
    const std::vector<UserChord> entries = {{"Zeta", 1}, {"alpha", 2}, {"Beta", 3}, {"alpha", 4}};
    EXPECT_EQ(userChordListOrder(entries), (std::vector<std::size_t>{1, 3, 2, 0}));
    EXPECT_EQ(findUserChord(entries, "alpha"), 1u);  // the first of a repeated name
    EXPECT_EQ(findUserChord(entries, "Zeta"), 0u);
    EXPECT_EQ(findUserChord(entries, "gone"), 3u);  // none: the last entry
    EXPECT_EQ(findUserChord({}, "alpha"), std::nullopt);
}

}  // namespace
}  // namespace melvore
