/*
 * Tests History, a list of note masks with a 1-based position for the current chord. recordChord
 * inserts after the current chord under a size limit and trims the full list in a way that depends
 * on where the current chord is. back, forward, toStart and toEnd move the position and return the
 * new chord, or nullopt when they cannot move. trimHistory shrinks the list to a new limit, and
 * removeCurrent deletes the current chord and steps back.
 */
#include "document/history.h"

#include <gtest/gtest.h>

namespace melvore {
namespace {

using Entries = std::vector<HistoryEntry>;

// Four distinct masks; the tests only need them to differ.
constexpr NoteMask X = 145, Y = 1160, Z = 2180, W = 585;

// Records masks 1 to count, so every entry's value equals its position.
History filled(int count, int limit) {
    History history;
    for (int i = 1; i <= count; ++i) {
        history.recordChord(static_cast<NoteMask>(i), limit, false);
    }
    return history;
}

Entries numbers(std::initializer_list<int> values) {
    return Entries(values.begin(), values.end());
}

TEST(History, BackAndForwardWalkTheList) {
    History history;
    for (NoteMask chord : {X, Y, Z}) {
        history.recordChord(chord, 50, false);
    }
    EXPECT_EQ(history.entries(), (Entries{X, Y, Z}));
    // Position 3 is the last of three entries, the chord just recorded.
    EXPECT_EQ(history.position(), 3);
    EXPECT_EQ(history.back(), Y);
    EXPECT_EQ(history.back(), X);
    EXPECT_EQ(history.position(), 1);
    // At position 1 nothing precedes, so back returns nullopt and the position stays.
    EXPECT_EQ(history.back(), std::nullopt);
    EXPECT_EQ(history.forward(), Y);
    EXPECT_EQ(history.position(), 2);
}

TEST(History, RecordingAfterGoingBackInsertsAfterTheCurrentChord) {
    History history;
    for (NoteMask chord : {X, Y, Z}) {
        history.recordChord(chord, 50, false);
    }
    history.back();
    // W goes after Y, the current chord at position 2, so Z moves behind it and the position lands
    // on W at 3.
    history.recordChord(W, 50, false);
    EXPECT_EQ(history.entries(), (Entries{X, Y, W, Z}));
    EXPECT_EQ(history.position(), 3);
    EXPECT_EQ(history.forward(), Z);
    EXPECT_EQ(history.forward(), std::nullopt);
}

TEST(History, StartAndEndJumpToTheEnds) {
    History history = filled(5, 50);
    // Already at the end, toEnd returns nullopt.
    EXPECT_EQ(history.toEnd(), std::nullopt);
    EXPECT_EQ(history.toStart(), 1);
    EXPECT_EQ(history.position(), 1);
    EXPECT_EQ(history.toStart(), std::nullopt);
    EXPECT_EQ(history.toEnd(), 5);
    EXPECT_EQ(history.position(), 5);
}

TEST(History, AFullListDropsTheOldestWhenAtTheEnd) {
    History history = filled(10, 10);
    // At the end of a full list of 10, the oldest (1) is dropped so 11 can be appended, and the
    // size stays 10.
    history.recordChord(11, 10, false);
    EXPECT_EQ(history.entries(), numbers({2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(history.position(), 10);
}

TEST(History, AFullListKeepsTheOlderHalfWhenTheCurrentChordIsThere) {
    History history = filled(10, 10);
    while (history.position() > 2) {
        history.back();
    }
    // The current chord 2 is in the older half, so 99 goes after it and entry 9 is removed, while
    // 10 stays last.
    history.recordChord(99, 10, false);
    EXPECT_EQ(history.entries(), numbers({1, 2, 99, 3, 4, 5, 6, 7, 8, 10}));
    EXPECT_EQ(history.position(), 3);
}

TEST(History, LoweringTheLimitKeepsTheNewestEntries) {
    History history = filled(50, 50);
    // At the end, trimming from 50 to 10 keeps 41 to 50, and the position follows chord 50 to 10.
    history.trimHistory(10, false);
    EXPECT_EQ(history.entries(), numbers({41, 42, 43, 44, 45, 46, 47, 48, 49, 50}));
    EXPECT_EQ(history.position(), 10);
}

TEST(History, WithALimitOfZeroOnlyTheCurrentChordIsKept) {
    History history;
    for (NoteMask chord : {X, Y, Z}) {
        // With limit 0, each record leaves only the new chord, at position 1.
        history.recordChord(chord, 0, false);
        EXPECT_EQ(history.entries(), (Entries{chord}));
        EXPECT_EQ(history.position(), 1);
    }
}

TEST(History, AppendsAtMostOneHundredUnlessToldOtherwise) {
    // With limit 200, recordChord still stops at 100 and drops the oldest. Passing true lets it
    // grow to 101.
    History history = filled(100, 200);
    history.recordChord(101, 200, false);
    EXPECT_EQ(history.size(), 100);
    EXPECT_EQ(history.position(), 100);
    history.recordChord(101, 200, true);
    EXPECT_EQ(history.size(), 101);
    EXPECT_EQ(history.position(), 101);
}

TEST(History, TrimmingAroundTheMiddleRemovesFromBothEnds) {
    // p = S / 2: entries come off the front and the back until the list is below the limit.
    History history = filled(14, 50);
    while (history.position() > 6) {
        history.back();
    }
    // 14 entries with the current chord 6 and a limit of 12: 1 and 2 come off the front and 14 off
    // the back, leaving 11. Chord 6 moves to position 4.
    history.trimHistory(12, false);
    EXPECT_EQ(history.entries(), numbers({3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(history.position(), 4);
    EXPECT_EQ(history.entries()[history.position() - 1], 6);
}

TEST(History, RemovingTheCurrentChordStepsBack) {
    History history;
    for (NoteMask chord : {X, Y, Z}) {
        history.recordChord(chord, 50, false);
    }
    // Removing Z returns Y, the chord now current. At X, removal returns 0 and leaves position 0.
    // An empty history returns nullopt.
    EXPECT_EQ(history.removeCurrent(), Y);
    EXPECT_EQ(history.entries(), (Entries{X, Y}));
    EXPECT_EQ(history.position(), 2);
    history.back();
    EXPECT_EQ(history.removeCurrent(), NoteMask{0});
    EXPECT_EQ(history.entries(), (Entries{Y}));
    EXPECT_EQ(history.position(), 0);
    EXPECT_EQ(History().removeCurrent(), std::nullopt);
}

}  // namespace
}  // namespace melvore
