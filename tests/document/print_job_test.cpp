/*
 * Tests the print job the document reports. printedPageCount rounds the chord count up to whole
 * pages of perPage. printJobOf gives the page count and a second flag for the chord display, the
 * scratch pad and the fretboard. pageTuningLine builds the tuning text printed on a page.
 */
#include "document/print_job.h"

#include "document_fixture.h"

namespace melvore {
namespace {

TEST(PrintedPageCount, CountsWholePagesOfKChords) {
    struct Case {
        int chords;
        int perPage;
        int pages;
    };
    // Worked cases: 37 at 36 a page needs 2 pages, 150 at 9 is 16 full pages and 6 over so 17, and
    // 0 chords give 0 pages.
    for (const Case& c : {Case{0, 36, 0}, Case{1, 36, 1}, Case{36, 36, 1}, Case{37, 36, 2},
                          Case{150, 9, 17}, Case{91, 9, 11}, Case{25, 25, 1}, Case{17, 16, 2}}) {
        EXPECT_EQ(printedPageCount(c.chords, c.perPage), c.pages)
            << c.chords << " chords, " << c.perPage << " a page";
    }
}

class PrintJobTest : public DocumentTest {};

TEST_F(PrintJobTest, ChordDisplayPrintsItsFingeringsKToAPage) {
    EXPECT_EQ(printJobOf(doc), (PrintJob{0, false})) << "no chord, nothing to print";
    useRegularSpan();
    doc.acceptNotes(maskWithVoicings(37), 0, false);
    // The same 37 fingerings take 2 pages at size 6 and 5 pages at size 3, so fewer fit a page at
    // size 3.
    doc.setChordSize(6);
    EXPECT_EQ(printJobOf(doc), (PrintJob{2, false}));
    doc.setChordSize(3);
    EXPECT_EQ(printJobOf(doc), (PrintJob{5, false}));
}

TEST_F(PrintJobTest, ScratchPadPrintsItsEntriesAndTheFretboardOneLandscapePage) {
    doc.toggleScratchPad();
    EXPECT_EQ(printJobOf(doc).pageCount, 0) << "an empty scratch pad";
    doc.changeScratchPad([](ScratchPad& pad) {
        for (int entry = 0; entry < 10; ++entry) {
            pad.append({});
        }
    });
    doc.setChordSize(3);
    // Ten entries at size 3 spread over two pages.
    EXPECT_EQ(printJobOf(doc), (PrintJob{2, false}));
    doc.toggleScratchPad();
    // Leaving the scratch pad and showing the fretboard gives a single page with the second flag
    // set.
    doc.toggleFretboard();
    EXPECT_EQ(printJobOf(doc), (PrintJob{1, true})) << "the fretboard, even without a chord";
}

TEST_F(PrintJobTest, TuningLineListsTheOpenStringsPaddedToTwo) {
    EXPECT_EQ(pageTuningLine(doc, 0), PageTuningLine{}) << "none in standard tuning";
    doc.setTuning(kNamedTunings[3].tuning);  // Open D
    const PageTuningLine openD = pageTuningLine(doc, 0);
    // Each open string takes two characters, so a one-letter name is padded with a space and F#
    // fills both.
    EXPECT_EQ(openD.text, "Open D (D A D F#A D )");
    EXPECT_TRUE(openD.named);
    // The second argument gives the flat flags to spell with, which turns F# into Gb.
    EXPECT_EQ(pageTuningLine(doc, kFlatGb).text, "Open D (D A D GbA D )")
        << "spelled as the page's first chord";
    doc.setTuning({{32, 1, 1024, 32, 1, 32}, {62, 57, 55, 50, 45, 38}});  // DADGAD
    // The masks 32, 1 and 1024 are D, A and G. The text lists the strings from the last array
    // element (38, the lowest) to the first (62). No named tuning matches, so named is false.
    EXPECT_EQ(pageTuningLine(doc, 0), (PageTuningLine{"D A D G A D ", false}));
}

}  // namespace
}  // namespace melvore
