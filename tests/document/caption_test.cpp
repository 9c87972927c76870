/*
 * Checks the status and chord pane text the document builds for its caption. This covers tuning
 * name or notes, fingering count, page, the player shapes note and the scratch pad count. It also
 * checks how the labels shorten as the screen gets smaller or denser. Most tests set screen on the
 * DocumentTest fixture and then run a document command, after which caption holds the text the
 * fixture received. The last test calls statusText directly with a recording translator.
 */
#include <gtest/gtest.h>

#include "document/status_text.h"
#include "document_fixture.h"
#include "resources/translation.h"

namespace melvore {
namespace {

constexpr const char* kStandard = "Standard (E A D G B E)";

TEST_F(DocumentTest, StatusTextOnALargeNormalScreen) {
    screen = ScreenMetrics{1920, 1080, 96, 96};
    doc.setChordSize(6);
    doc.chooseDirectoryChord(8, 0, false);
    EXPECT_EQ(caption.statusPane, std::string("Tuning: ") + kStandard + "  Inv: 12   Page 1 of 1");
    EXPECT_EQ(caption.chordPane, "C major");
}

TEST_F(DocumentTest, StatusTextSaysWhenPlayerShapesAreShown) {
    doc.togglePlayerShapes();
    doc.chooseDirectoryChord(8, 0, false);
    const std::string count = std::to_string(doc.voicingCount());
    screen = ScreenMetrics{1920, 1080, 96, 96};
    // Changing the chord size is the command that refreshes the caption for the screen just set.
    doc.setChordSize(3);
    EXPECT_EQ(caption.statusPane, std::string("Tuning: ") + kStandard + "  Inv: " + count +
                                      "   Page 1 of " + std::to_string(doc.pageCount()) +
                                      "   Player shapes");
    screen = ScreenMetrics{800, 600, 144, 144};
    doc.setChordSize(6);
    // At 800x600 and 144 dpi the note shrinks to a single word, so only the last seven characters
    // are checked.
    EXPECT_EQ(caption.statusPane.substr(caption.statusPane.size() - 7), " Player");
}

struct CompactCase {
    int width;
    int height;
    int dpi;
    const char* expected;
};

TEST_F(DocumentTest, StatusTextGrowsCompactOnSmallOrDenseScreens) {
    const std::string tuning = kStandard;
    // Size and dpi together choose the form. At 1280x1024 the full labels last up to 120 dpi and
    // switch to Tng: at 121. At 800x600 the labels are already short at 96 dpi and reach the
    // tightest form, I:12, at 144.
    const CompactCase cases[] = {
        {1280, 1024, 120, "Tuning: Standard (E A D G B E)  Inv: 12   Page 1 of 1"},
        {1280, 1024, 121, "Tng: Standard (E A D G B E)  Inv: 12   Page 1 of 1"},
        {1024, 768, 96, "Tuning: Standard (E A D G B E)  Inv: 12   Page 1 of 1"},
        {1024, 768, 120, "Tng: Standard (E A D G B E)  Inv: 12   Page 1 of 1"},
        {1024, 768, 144, "Tng:Standard (E A D G B E) Inv: 12  Pg 1/1"},
        {800, 600, 96, "Tng: Standard (E A D G B E)  Inv: 12   Page 1 of 1"},
        {800, 600, 120, "Tng:Standard (E A D G B E) Inv: 12  Pg 1/1"},
        {800, 600, 144, "Tng:Standard (E A D G B E) I:12  Pg 1/1"},
        {1280, 800, 96, "Tuning: Standard (E A D G B E)  Inv: 12   Page 1 of 1"},
    };
    doc.chooseDirectoryChord(8, 0, false);
    for (const CompactCase& c : cases) {
        screen = ScreenMetrics{c.width, c.height, c.dpi, c.dpi};
        // Assigning screen runs no document command, so each case asks for the caption directly.
        caption = doc.caption(screen);
        EXPECT_EQ(caption.statusPane, c.expected) << c.width << "x" << c.height << "@" << c.dpi;
    }
}

TEST_F(DocumentTest, StatusTextRoundsTheAverageDpi) {
    // The table gives the full label for 1024x768 at 96, so the short label here shows the average
    // was rounded up rather than down.
    screen = ScreenMetrics{1024, 768, 96, 97};  // average 96.5 rounds to 97
    doc.chooseDirectoryChord(8, 0, false);
    EXPECT_EQ(caption.statusPane, "Tng: Standard (E A D G B E)  Inv: 12   Page 1 of 1");
}

TEST_F(DocumentTest, StatusTextWithoutFingeringsEndsAfterTheTuning) {
    screen = ScreenMetrics{1920, 1080, 96, 96};
    caption = doc.caption(screen);
    // With no chord chosen, the count and page parts are left out and the title is empty.
    EXPECT_EQ(caption.statusPane, "Tuning: Standard (E A D G B E)");
    EXPECT_EQ(caption.title, "");
}

TEST_F(DocumentTest, StatusTextLeavesOutThePageOnTheFretboard) {
    screen = ScreenMetrics{1024, 768, 144, 144};
    doc.chooseDirectoryChord(8, 0, false);
    doc.toggleFretboard();
    // The fretboard view has no pages, so the text stops after the fingering count.
    EXPECT_EQ(caption.statusPane, "Tng:Standard (E A D G B E)  Inv: 12");
}

TEST_F(DocumentTest, StatusTextOfAnUnnamedTuningHasNoBrackets) {
    screen = ScreenMetrics{1920, 1080, 96, 96};
    Tuning dropD = kStandardTuning;
    dropD.notes[5] = 32;
    doc.setTuning(dropD);
    // An unnamed tuning lists its notes in two-character cells, so single letters carry a trailing
    // space.
    EXPECT_EQ(caption.statusPane, "Tuning: D A D G B E ");
    doc.setTuning(kNamedTunings[3].tuning);  // open D spells its F# in two characters
    // A two-letter name fills its cell with no space after it.
    EXPECT_EQ(caption.statusPane, "Tuning: Open D (D A D F#A D)");
}

TEST_F(DocumentTest, StatusTextSpellsTheTuningWithTheChordsFlats) {
    screen = ScreenMetrics{1920, 1080, 96, 96};
    Tuning tuning = kStandardTuning;
    tuning.notes[5] = 2;  // A#/Bb on the 6th string
    doc.setTuning(tuning);
    doc.acceptNotes(2 | 32 | 256, kFlatBb, 0);
    // The flat spelling chosen for the chord also spells the tuning, and Bb fills its whole cell.
    EXPECT_EQ(caption.statusPane.substr(0, 20), "Tuning: BbA D G B E ");
}

TEST_F(DocumentTest, WithoutAViewTheStatusTextIsNeverCompact) {
    doc.chooseDirectoryChord(8, 0, false);
    EXPECT_EQ(caption.statusPane, "Tuning: Standard (E A D G B E)  Inv: 12   Page 1 of 1");
}

TEST_F(DocumentTest, TheScratchPadShowsItsTitleAndItsCount) {
    doc.chooseDirectoryChord(8, 0, false);
    doc.toggleScratchPad();
    // In scratch pad mode the chord names give way to the pad's title, and no count shows while
    // the pad is empty.
    EXPECT_EQ(caption, (Caption{"Scratch Pad", "Scratch Pad", "Tuning: Standard (E A D G B E)"}));
    doc.changeScratchPad([](ScratchPad& pad) {
        for (int i = 0; i < 3; ++i) {
            pad.append({});
        }
    });
    EXPECT_EQ(caption.statusPane, "Tuning: Standard (E A D G B E)  No.: 3");
    // In scratch pad mode, clear empties the pad, and the count leaves the status again.
    doc.clear();
    EXPECT_TRUE(doc.scratchPad().empty());
    EXPECT_EQ(caption.statusPane, "Tuning: Standard (E A D G B E)");
}

// The numbers go into the translated pattern, so a translation may move or reword them.
TEST(StatusTextTranslation, PatternsAreTranslatedBeforeNumbersAreFilledIn) {
    StatusFacts facts;
    facts.openStrings = {"E ", "A ", "D ", "G ", "B ", "E "};
    facts.voicingCount = 12;
    facts.pageCount = 2;
    // Each pattern comes back tagged with its context, which shows which pieces passed through
    // translation.
    setTranslator([](const char* context, const char* source) {
        return std::string("<") + context + ">" + source;
    });
    const std::string text = statusText(facts);
    // Resets the translator so that later tests see untranslated text.
    setTranslator({});
    // Three patterns are translated separately, and 12 and 2 appear inside the already translated
    // text.
    EXPECT_EQ(text,
              "<StatusText>Tuning: E A D G B E <StatusText>  Inv: 12<StatusText>   Page 1 of 2");
}

}  // namespace
}  // namespace melvore
