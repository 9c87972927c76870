/*
 * Tests acceptTuning. With a chord chosen, it changes the tuning, keeps the note mask, searches
 * the fingerings again and sends a single change carrying the tuning, chord and settings flags.
 * Without a chord, it only retunes and writes the tuning to the status pane.
 */
#include <gtest/gtest.h>

#include "document/document_fixture.h"
#include "music/retuning.h"

namespace melvore {
namespace {

constexpr NoteBit kRootE = 128;
constexpr int kOpenG = 5;

TEST_F(DocumentTest, AcceptingATuningSearchesTheChordAgainAndTellsItOnce) {
    doc.chooseDirectoryChord(kRootE, 0, false);
    const int standardCount = doc.voicingCount();
    const NoteMask mask = doc.noteMask();
    changes.clear();

    doc.acceptTuning(openTuning(kOpenG).tuning, 0, true);

    EXPECT_EQ(doc.tuning(), openTuning(kOpenG).tuning);
    EXPECT_EQ(doc.fretNoteGrid().noteAt(5, 0), 32);  // the 6th string is a D
    EXPECT_EQ(doc.noteMask(), mask);
    // The same notes sit at other frets on the retuned strings, so the count changes.
    EXPECT_NE(doc.voicingCount(), standardCount);
    // The third argument true turned soundStrings on, which is why the Settings flag is set.
    EXPECT_TRUE(settings->soundStrings);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_TRUE(any(changes.front(), Change::Tuning));
    EXPECT_TRUE(any(changes.front(), Change::Chord));
    EXPECT_TRUE(any(changes.front(), Change::Settings));
    // The pane starts with the tuning text and two spaces; with a chord chosen, more text follows.
    EXPECT_EQ(caption.statusPane.substr(0, 30), "Tuning: Open G (D G D G B D)  ");

    doc.acceptTuning(kStandardTuning, 0, true);
    // Returning to standard tuning finds the same fingerings again.
    EXPECT_EQ(doc.voicingCount(), standardCount);
    EXPECT_FALSE(any(changes.back(), Change::Settings));  // "snotes" stayed as it was
}

TEST_F(DocumentTest, AcceptingATuningWithoutAChordSearchesNothing) {
    doc.acceptTuning(openTuning(kOpenG).tuning, 0, false);
    // No chord, so nothing is searched; voicingsComputed tells this apart from a search that found
    // none.
    EXPECT_EQ(doc.voicingCount(), 0);
    EXPECT_FALSE(doc.voicingsComputed());
    EXPECT_FALSE(settings->soundStrings);
    EXPECT_EQ(caption.statusPane, "Tuning: Open G (D G D G B D)");
}

}  // namespace
}  // namespace melvore
