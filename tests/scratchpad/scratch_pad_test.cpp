/*
 * Tests ScratchPad on pads built by padOf. Each entry's base fret records its first index and both
 * titles repeat that number. order reads the current sequence and checks that the titles moved
 * with their entries. The tests cover the 36-entry limit, removal, block moves and clear.
 */
#include "scratchpad/scratch_pad.h"

#include <gtest/gtest.h>

namespace melvore {
namespace {

// A scratch pad of `count` entries, each titled by its first index.
ScratchPad padOf(int count) {
    ScratchPad pad;
    for (int i = 0; i < count; ++i) {
        ScratchPadEntry entry;
        // The base fret serves as the entry's tag, so a move that separated fields from titles
        // fails the checks in order.
        entry.baseFret = static_cast<std::uint16_t>(i);
        entry.upperTitle = "upper " + std::to_string(i);
        entry.lowerTitle = "lower " + std::to_string(i);
        pad.append(entry);
    }
    return pad;
}

// The first indices of the entries, in their order now, checked against their titles.
std::vector<int> order(const ScratchPad& pad) {
    std::vector<int> indices;
    for (const ScratchPadEntry& entry : pad.entries()) {
        EXPECT_EQ(entry.upperTitle, "upper " + std::to_string(entry.baseFret));
        EXPECT_EQ(entry.lowerTitle, "lower " + std::to_string(entry.baseFret));
        indices.push_back(entry.baseFret);
    }
    return indices;
}

TEST(ScratchPad, HoldsAtMost36Entries) {
    ScratchPad pad = padOf(36);
    EXPECT_TRUE(pad.full());
    // Appending to a full pad returns false and leaves the count at 36.
    EXPECT_FALSE(pad.append({}));
    EXPECT_EQ(pad.count(), 36);
}

TEST(ScratchPad, CutKeepsTheOtherEntriesWithTheirTitles) {
    ScratchPad pad = padOf(5);
    const std::vector<int> cut = {1, 2};
    pad.removeEntries(cut);
    EXPECT_EQ(order(pad), (std::vector<int>{0, 3, 4}));
}

TEST(ScratchPad, MovesABlockWithoutLosingAnEntry) {
    struct Case {
        const char* what;
        std::vector<int> moved;
        int target;
        std::vector<int> order;
    };
    // The block goes in front of the target entry; for example, {1, 2} onto 4 gives 0 3 1 2 4.
    // Target 5, the cell after the last entry, sends the block to the end. A target inside the
    // block, or beyond 5, changes nothing. Index 7 is past the count and is ignored.
    const Case cases[] = {
        {"onto a later entry", {1, 2}, 4, {0, 3, 1, 2, 4}},
        {"onto an earlier entry", {3, 4}, 1, {0, 3, 4, 1, 2}},
        {"onto the first entry", {2}, 0, {2, 0, 1, 3, 4}},
        {"onto the cell after the last entry", {1, 2}, 5, {0, 3, 4, 1, 2}},
        {"onto one of its own entries", {1, 2}, 2, {0, 1, 2, 3, 4}},
        {"a block of two rows", {1, 3}, 0, {1, 3, 0, 2, 4}},
        {"beyond the cell after the last", {1}, 6, {0, 1, 2, 3, 4}},
        {"indices past the count", {4, 7}, 0, {4, 0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        ScratchPad pad = padOf(5);
        pad.moveEntries(c.moved, c.target);
        EXPECT_EQ(order(pad), c.order) << c.what;
    }
}

TEST(ScratchPad, ClearGivesBackTheFirstPageTitle) {
    ScratchPad pad = padOf(3);
    pad.setPageTitle("Songs");
    pad.setChanged(true);
    pad.clear();
    EXPECT_TRUE(pad.empty());
    // clear restores the "Scratch Pad" title and resets the changed flag to false.
    EXPECT_EQ(pad.pageTitle(), "Scratch Pad");
    EXPECT_FALSE(pad.changed());
}

}  // namespace
}  // namespace melvore
