/*
 * Tests the document's scratch pad commands. Marks set with setMark pick frames of the page shown,
 * and copyToScratchPad appends the marked fingerings with numbered titles. cutFromScratchPad,
 * dropMarkedEntries, clear and changeScratchPadAttributes edit the pad. Frames are indexed row by
 * row, six to a row, so the block {1, 3, 1, 4} (first row, first column, last row, last column)
 * covers indices 9 and 10. Results are checked through the pad's entries, the recorded changes,
 * the RecordingUi's messages and the edit events the pad sends for Undo.
 */
#include <gtest/gtest.h>

#include <functional>

#include "dialog_rules/entry_attributes.h"
#include "document_fixture.h"
#include "resources/strings.h"

namespace melvore {
namespace {

constexpr NoteBit kRootC = 8;

// A started document at six chords to a row (u 40): C major has 12 fingerings there.
class ScratchPadCommandsTest : public DocumentTest {
protected:
    // Marks the frames of a block of the page shown, as the keyboard does.
    void markBlock(FrameBlock block) {
        // frameBlockMark turns a block of cells into the rectangle that covers them in the current
        // layout, so tests mark whole frames without working out pixel positions.
        doc.setMark(frameBlockMark(block, doc.shownPageLayout(), ScreenDpi{}), ScreenDpi{});
    }

    // Appends `count` entries titled by their first index.
    void fillScratchPad(int count) {
        doc.changeScratchPad([count](ScratchPad& pad) {
            // Each title is the entry's index at filling time, so titles() shows where every entry
            // has moved.
            for (int i = 0; i < count; ++i) {
                ScratchPadEntry entry;
                entry.upperTitle = std::to_string(i);
                pad.append(entry);
            }
        });
    }

    std::vector<std::string> titles() const {
        std::vector<std::string> result;
        for (const ScratchPadEntry& entry : doc.scratchPad().entries()) {
            result.push_back(entry.upperTitle);
        }
        return result;
    }

    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const RecordingUi::Message& message : ui.messages) {
            texts.push_back(message.text);
        }
        return texts;
    }
};

// At u 40 a left-handed frame's strings run from 34.6 to 149.8 pixels across its cell, a
// right-handed one's from 23 to 138.2.
TEST_F(ScratchPadCommandsTest, ALeftHandedPageMarksTheFramesWhereTheyStand) {
    doc.chooseDirectoryChord(kRootC, 0, false);
    // The left edge 31 covers the left-handed span of 34.6 to 149.8, but it starts after 23, where
    // a right-handed frame's strings begin. So the frame counts as marked only after the toggle.
    const LRect aroundTheFirstLeftHandedFrame{31, 0, 154, 300};
    doc.setMark(aroundTheFirstLeftHandedFrame, ScreenDpi{});
    // A frame is marked only when the rectangle covers its whole string span.
    EXPECT_TRUE(doc.markedFrames().positions.empty());
    doc.toggleLeftHanded();
    EXPECT_TRUE(doc.leftHanded());
    doc.setMark(aroundTheFirstLeftHandedFrame, ScreenDpi{});
    EXPECT_EQ(doc.markedFrames().positions, std::vector<int>{0});
}

TEST_F(ScratchPadCommandsTest, CopiesTheMarkedFingeringsWithNumberedTitles) {
    doc.chooseDirectoryChord(kRootC, 0, false);
    markBlock({1, 3, 1, 4});  // fingerings 9 and 10
    // Cleared so that only the copy's own change is checked.
    changes.clear();
    EXPECT_EQ(doc.copyToScratchPad(), ScratchPadCopy::Copied);
    ASSERT_EQ(doc.scratchPad().count(), 2);
    const ScratchPadEntry& second = doc.scratchPad().entry(1);
    // Entry 1 holds fingering 10, the second of the marked block.
    const Voicing fingering = doc.voicing(10);
    for (int string = 0; string < kStringCount; ++string) {
        EXPECT_EQ(second.stringFret[string], fingering.frets[string]);
    }
    EXPECT_EQ(second.baseFret, fingering.window);
    EXPECT_EQ(second.flatFlags, doc.flatFlags());
    EXPECT_TRUE(second.showTitle);
    // No finger marks are carried into the copy.
    EXPECT_EQ(second.fingerWord, 0u);
    // Each title is the chord name, an underscore and the copy's number counted from 1.
    EXPECT_EQ(titles(), (std::vector<std::string>{"C major_1", "C major_2"}));
    EXPECT_EQ(second.lowerTitle, "");
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(changes, std::vector<Change>{Change::ScratchPad});
    EXPECT_TRUE(doc.somethingMarked());  // the mark stays for another copy
}

// With slash names the rows stand further apart, and the copies keep the slash titles.
TEST_F(ScratchPadCommandsTest, CopiesOfSlashNamedFingeringsKeepTheirTitles) {
    settings.change([](SettingsRecord& record) { record.slashNames = true; });
    doc.chooseDirectoryChord(kRootC, 0, false);
    markBlock({1, 3, 1, 5});  // fingerings 9 (over C), 10 and 11 (over E)
    // Slash names spread the rows, yet the block still lands on fingerings 9, 10 and 11.
    EXPECT_EQ(doc.markedFrames().positions, (std::vector<int>{9, 10, 11}));
    EXPECT_EQ(doc.copyToScratchPad(), ScratchPadCopy::Copied);
    ASSERT_EQ(doc.scratchPad().count(), 3);
    // Fingering 9 has its root C in the bass, so it gets no slash title.
    EXPECT_EQ(doc.scratchPad().entry(0).lowerTitle, "");
    EXPECT_EQ(doc.scratchPad().entry(1).lowerTitle, "C/E");
    EXPECT_EQ(doc.scratchPad().entry(2).lowerTitle, "C/E");
    // Taking them off moves the rows back, and the mark with them.
    settings.change([](SettingsRecord& record) { record.slashNames = false; });
    // The rows move back, so the mark set against the old rows is dropped.
    EXPECT_FALSE(doc.somethingMarked());
}

TEST_F(ScratchPadCommandsTest, TitlesTakeFourteenCharactersOfTheName) {
    doc.chooseDirectoryChord(kRootC, 0, false);
    // With chordTitle off, the copies keep their titles but hide them.
    settings.change([](SettingsRecord& r) { r.chordTitle = false; });
    const struct {
        const char* name;
        const char* title;
    } cases[] = {
        {"A  major", "A  major_2"},
        {"Cmaj7 with a long name", "Cmaj7 with a l_2"},
        {"Ääääääääääääääää", "Ääääääääääääää_2"},  // characters, not bytes
    };
    for (const auto& c : cases) {
        doc.nameCurrentChord(c.name, doc.noteMask(), 0);
        markBlock({0, 0, 0, 1});
        doc.copyToScratchPad();
        // The block marks two fingerings, so the last copy is numbered 2. A name longer than
        // fourteen characters is cut to its first fourteen before the suffix is added.
        EXPECT_EQ(doc.scratchPad().entries().back().upperTitle, c.title);
        EXPECT_FALSE(doc.scratchPad().entries().back().showTitle);
    }
}

TEST_F(ScratchPadCommandsTest, CopyFillsTheLastPlaceOnlyAndRefusesAFullPad) {
    doc.chooseDirectoryChord(kRootC, 0, false);
    // 35 of the 36 places are taken.
    fillScratchPad(35);
    markBlock({0, 0, 0, 2});
    // Three fingerings are marked but only one fits; it takes the last place.
    EXPECT_EQ(doc.copyToScratchPad(), ScratchPadCopy::Copied);
    EXPECT_EQ(doc.scratchPad().count(), 36);
    EXPECT_EQ(doc.scratchPad().entry(35).upperTitle, "C major_1");

    // The mark stays, so the same copy is tried again and refused with the full-pad message.
    EXPECT_EQ(doc.copyToScratchPad(), ScratchPadCopy::Full);
    EXPECT_EQ(doc.scratchPad().count(), 36);
    EXPECT_EQ(messages(), std::vector<std::string>{kTextScratchPadFull.source});
    EXPECT_EQ(std::string(kTextScratchPadFull.source),
              "Scratch Pad full.\nTo free up space go into Scratch Pad\nand select View -> "
              "Clear\nor mark unwanted chords and cut.\n");
}

TEST_F(ScratchPadCommandsTest, CopyNeedsAWholeFrameAndLeavesAWholePageAlone) {
    doc.chooseDirectoryChord(kRootC, 0, false);
    // The band above the frames covers no whole frame.
    doc.setMark({0, 0, 1000, 40}, ScreenDpi{});  // the header band only
    EXPECT_EQ(doc.copyToScratchPad(), ScratchPadCopy::NothingMarked);
    EXPECT_EQ(messages(), std::vector<std::string>{kTextMarkWholeChordToCopy.source});
    EXPECT_EQ(std::string(kTextMarkWholeChordToCopy.source),
              "To copy chord to Scratch Pad\nyou must mark the whole chord.\n");

    // Row 4 lies past C major's 12 fingerings, which fill rows 0 and 1.
    markBlock({4, 0, 4, 5});  // frames without fingerings: nothing, and nothing said
    EXPECT_EQ(doc.copyToScratchPad(), ScratchPadCopy::Ignored);

    useRegularSpan();
    doc.acceptNotes(1162, 0, false);  // C7 fills the first page of 36
    markBlock({0, 0, 5, 5});
    // Marking a whole page is refused without a message; the one message from before is still the
    // only one.
    EXPECT_EQ(doc.copyToScratchPad(), ScratchPadCopy::Ignored);
    EXPECT_TRUE(doc.scratchPad().empty());
    EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(ScratchPadCommandsTest, CopyTakesTheFingeringsOfThePageShown) {
    useRegularSpan();
    doc.acceptNotes(1162, 0, false);
    doc.showNextPage();
    markBlock({0, 0, 0, 0});
    doc.copyToScratchPad();
    ASSERT_EQ(doc.scratchPad().count(), 1);
    // The first frame of the second page is fingering 36, since a page at this span holds 36.
    EXPECT_EQ(doc.scratchPad().entry(0).baseFret, doc.voicing(36).window);
    EXPECT_EQ(doc.scratchPad().entry(0).stringFret[0], doc.voicing(36).frets[0]);
}

TEST_F(ScratchPadCommandsTest, CutRemovesTheMarkedEntries) {
    fillScratchPad(5);
    doc.toggleScratchPad();
    // Marks entries 1 and 2.
    markBlock({0, 1, 0, 2});
    EXPECT_TRUE(doc.somethingMarked());
    changes.clear();
    doc.cutFromScratchPad();
    EXPECT_EQ(titles(), (std::vector<std::string>{"0", "3", "4"}));
    EXPECT_EQ(changes, std::vector<Change>{Change::ScratchPad});
    // The status pane reports how many entries are left.
    EXPECT_EQ(caption.statusPane.find("No.: 3") != std::string::npos, true);
}

TEST_F(ScratchPadCommandsTest, CutLeavesAWholeFullPadAndNothingMarked) {
    fillScratchPad(36);
    doc.toggleScratchPad();
    // Marking every entry of a full pad cuts nothing.
    markBlock({0, 0, 5, 5});
    doc.cutFromScratchPad();
    EXPECT_EQ(doc.scratchPad().count(), 36);
    // A mark that covers no whole frame cuts nothing either.
    doc.setMark({0, 0, 1000, 40}, ScreenDpi{});
    doc.cutFromScratchPad();
    EXPECT_EQ(doc.scratchPad().count(), 36);
}

TEST_F(ScratchPadCommandsTest, DropMovesTheMarkedBlock) {
    struct Case {
        const char* what;
        int target;
        std::vector<std::string> order;
    };
    // Entries 1 and 2 are marked in each case. Dropped on 4, the block goes before entry 4. On its
    // own entry, or beside every frame (-1), nothing moves. On 5, one past the last, it goes to
    // the end.
    const Case cases[] = {
        {"onto entry 4", 4, {"0", "3", "1", "2", "4"}},
        {"onto its own entry", 2, {"0", "1", "2", "3", "4"}},
        {"onto the cell after the last", 5, {"0", "3", "4", "1", "2"}},
        {"beside every frame", -1, {"0", "1", "2", "3", "4"}},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty pad; the mode stays on, so the toggle below runs only on
        // the first pass.
        doc.clear();
        fillScratchPad(5);
        if (!doc.scratchPadMode()) {
            doc.toggleScratchPad();
        }
        markBlock({0, 1, 0, 2});
        doc.dropMarkedEntries(c.target);
        EXPECT_EQ(titles(), c.order) << c.what;
        // Every drop clears the mark, even one that moves nothing.
        EXPECT_FALSE(doc.somethingMarked()) << c.what;
    }
}

TEST_F(ScratchPadCommandsTest, AttributesEditTheFirstMarkedEntry) {
    fillScratchPad(8);
    doc.toggleScratchPad();
    EXPECT_FALSE(doc.somethingMarked());
    markBlock({1, 0, 1, 3});  // entries 6 and 7, and two empty cells
    EXPECT_TRUE(doc.somethingMarked());
    // The first marked cell that holds an entry is returned.
    EXPECT_EQ(doc.chooseScratchPadAttributesEntry(), 6);
    doc.setMark({0, 0, 1000, 40}, ScreenDpi{});
    // A mark without a whole frame gives no entry and shows a message.
    EXPECT_EQ(doc.chooseScratchPadAttributesEntry(), std::nullopt);
    EXPECT_EQ(messages(), std::vector<std::string>{kTextMarkWholeChordToEdit.source});
    EXPECT_EQ(std::string(kTextMarkWholeChordToEdit.source),
              "To edit the attribute of the chord\nyou must mark the whole chord.\nShortcut: "
              "Left mouse button double click just above chord frame.");
}

TEST_F(ScratchPadCommandsTest, ClearEmptiesThePadWithItsTitleAndTheMark) {
    fillScratchPad(4);
    doc.changeScratchPad([](ScratchPad& pad) {
        pad.setPageTitle("Songs");
        pad.setChanged(true);
    });
    doc.toggleScratchPad();
    markBlock({0, 0, 0, 0});
    // Clear resets the page title and the changed flag as well as removing the entries.
    doc.clear();
    EXPECT_TRUE(doc.scratchPad().empty());
    EXPECT_EQ(doc.scratchPad().pageTitle(), "Scratch Pad");
    EXPECT_FALSE(doc.scratchPad().changed());
    EXPECT_FALSE(doc.somethingMarked());
}

// What the window's Undo needs: every command that changes the pad tells the pad before and
// after it, once; one that changes nothing tells nothing.
TEST_F(ScratchPadCommandsTest, EveryChangeOfThePadTellsThePadBeforeAndAfter) {
    using Titles = std::vector<std::string>;
    // after holds the titles seen in the single event, or nullopt when no event may come.
    struct Case {
        const char* what;
        std::function<void()> command;
        std::optional<Titles> after;  // nothing: nothing told
    };
    const Case cases[] = {
        {"copy in",
         [this] {
             // Leaves the pad to choose a chord, so the next pass of the loop toggles back into
             // it.
             doc.toggleScratchPad();
             doc.chooseDirectoryChord(kRootC, 0, false);
             markBlock({0, 0, 0, 0});
             doc.copyToScratchPad();
         },
         Titles{"0", "1", "2", "C major_1"}},
        {"cut",
         [this] {
             markBlock({0, 1, 0, 1});
             doc.cutFromScratchPad();
         },
         Titles{"0", "2"}},
        {"cut of nothing",
         [this] {
             doc.clearMark();
             doc.cutFromScratchPad();
         },
         std::nullopt},
        {"drop",
         [this] {
             markBlock({0, 0, 0, 0});
             // Entry 0 dropped on 3, one past the last of three, moves to the end.
             doc.dropMarkedEntries(3);
         },
         Titles{"1", "2", "0"}},
        {"drop onto itself",
         [this] {
             markBlock({0, 0, 0, 0});
             // Dropping an entry on its own index moves nothing.
             doc.dropMarkedEntries(0);
         },
         std::nullopt},
        {"clear", [this] { doc.clear(); }, Titles{}},
        {"attributes",
         [this] {
             EntryAttributes attributes = attributesOf(doc.scratchPad(), 1, false);
             attributes.upperTitle = "edited";
             doc.changeScratchPadAttributes(1, attributes);
         },
         Titles{"0", "edited", "2"}},
        {"attributes unchanged",
         [this] { doc.changeScratchPadAttributes(1, attributesOf(doc.scratchPad(), 1, false)); },
         std::nullopt},
    };
    for (const Case& c : cases) {
        if (!doc.scratchPadMode()) {
            doc.toggleScratchPad();
        }
        // The pad is reset before subscribing, so neither the clear nor the fill reaches the
        // handler.
        doc.clear();
        fillScratchPad(3);
        // A copy kept to compare with each event's before.
        const ScratchPad before = doc.scratchPad();
        std::optional<Titles> told;
        const Subscription edits = doc.subscribeScratchPadEdits([&](const ScratchPadEdit& edit) {
            EXPECT_EQ(edit.before, before) << c.what;
            EXPECT_EQ(edit.after, doc.scratchPad()) << c.what;
            EXPECT_EQ(edit.kind, ScratchPadEditKind::Changed) << c.what;
            // Each command may send its event only once.
            EXPECT_FALSE(told.has_value()) << c.what << ": told twice";
            told = titles();
        });
        c.command();
        // A command that changes nothing leaves told empty.
        EXPECT_EQ(told, c.after) << c.what;
    }
}

TEST_F(ScratchPadCommandsTest, RestoringThePadTellsTheViewsButNoEdit) {
    fillScratchPad(2);
    const ScratchPad two = doc.scratchPad();
    // A third entry, so the two-entry pad being restored differs from the current one.
    fillScratchPad(1);
    doc.toggleScratchPad();
    markBlock({0, 0, 0, 0});
    int told = 0;
    const Subscription edits = doc.subscribeScratchPadEdits([&](const ScratchPadEdit&) { ++told; });
    changes.clear();
    doc.restoreScratchPad(two);
    EXPECT_EQ(doc.scratchPad(), two);
    EXPECT_FALSE(doc.somethingMarked());
    // The mark and the pad change together in a single notification.
    EXPECT_EQ(changes, std::vector<Change>{Change::Mark | Change::ScratchPad});
    // Restoring is not an edit, so Undo hears nothing.
    EXPECT_EQ(told, 0);
}

TEST_F(ScratchPadCommandsTest, SmallMarksMarkNothing) {
    changes.clear();
    // A 14 by 14 rectangle marks nothing.
    doc.setMark({10, 10, 24, 24}, ScreenDpi{});
    EXPECT_FALSE(doc.somethingMarked());
    // Corners given in either order are sorted. This one is 14 wide and 15 tall, which counts as a
    // mark.
    doc.setMark({24, 24, 10, 9}, ScreenDpi{});
    EXPECT_TRUE(doc.somethingMarked());
    EXPECT_EQ(doc.markRect(), (LRect{10, 9, 24, 24}));
    // Both calls notify a mark change, even the one that marks nothing.
    EXPECT_EQ(changes, (std::vector<Change>{Change::Mark, Change::Mark}));
}

}  // namespace
}  // namespace melvore
