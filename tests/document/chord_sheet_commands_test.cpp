/*
 * Tests the export of chords as a ChordPro sheet and the import of a ChordPro file into the
 * scratch pad, with MemoryTextFiles as the file store. The DocumentTest fixture supplies the
 * document. Export writes through exportChords, and exportedLines reads the written file back as
 * lines. Import reads from the same store and either replaces the scratch pad or leaves it as it
 * was. In both cases it returns a report of what it could not take. putOnPad loads a named, titled
 * pad first, so naming and page-title rules can be checked against known values.
 */
#include "document/chord_sheet_commands.h"

#include <gtest/gtest.h>

#include "document/html_page_commands.h"
#include "document_fixture.h"
#include "files/memory_text_files.h"
#include "files/text_lines.h"

namespace melvore {
namespace {

// The note mask these tests accept as C major; the export names it "C_major" below.
constexpr NoteMask kCMajor = 1160;
// A fret value that the export writes as "x", as the expected lines in the second test show.
constexpr std::uint16_t kX = 21;

class ChordSheetCommandsTest : public DocumentTest {
protected:
    // The pad gets the page title "Songs" and the loaded name "old", so later checks can tell that
    // the sheet name and the score title come from the pad.
    void putOnPad(std::vector<ScratchPadEntry> entries, std::string path = "/songs/old.html") {
        replaceScratchPad(doc, {.pageTitle = "Songs", .loadedName = "old", .entries = entries},
                          path);
    }

    std::vector<std::string> exportedLines() {
        // Export and read-back use the same path, so the returned lines are exactly what
        // exportChords wrote.
        EXPECT_TRUE(exportChords(doc, SheetFormat::ChordPro, files, "/out.cho"));
        return splitLines(files.files["/out.cho"]);
    }

    MemoryTextFiles files;
};

// With an empty scratch pad the page shown is exported, each fingering named by the chord.
TEST_F(ChordSheetCommandsTest, AnEmptyPadExportsThePageNamedByTheChord) {
    // The regular span with chord size 3 gives C major more than one page, and the assert guards
    // the step to the second page.
    useRegularSpan();
    doc.setChordSize(3);
    doc.acceptNotes(kCMajor, 0, false);
    ASSERT_GT(doc.pageCount(), 1);
    doc.showNextPage();
    const std::vector<std::string> lines = exportedLines();
    // Only the chords of the page shown are exported. Here the page holds nine, so the second page
    // begins at fingering index 9.
    ASSERT_EQ(lines.size(), currentPageChords(doc).size());
    EXPECT_EQ(lines.size(), 9u);
    const int tenthWindow = doc.voicing(9).window;
    // The base fret is that fingering's window, raised to 1 when the window is 0.
    EXPECT_TRUE(lines[0].starts_with("{define: C_major base-fret " +
                                     std::to_string(std::max(tenthWindow, 1)) + " frets "))
        << lines[0];
    // The sheet name spells the chord with a hyphen, while the define line above uses an
    // underscore.
    EXPECT_EQ(suggestedSheetName(doc), "C-major");
    // allFingerings covers every voicing, not just the page shown.
    EXPECT_EQ(allFingerings(doc).size(), static_cast<std::size_t>(doc.voicingCount()));
}

// The scratch pad's chords go out whichever view is shown; an entry without a title is named
// by its notes, or by its frets when they are no chord.
TEST_F(ChordSheetCommandsTest, ThePadsChordsAreNamedByTitleNotesOrFrets) {
    doc.acceptNotes(kCMajor, 0, false);
    ScratchPadEntry titled;
    // Frets are written in reverse order, so this entry exports as "x 3 2 0 1 0".
    titled.stringFret = {0, 1, 0, 2, 3, kX};
    titled.upperTitle = "My C";
    // Same frets with no title, so the notes name it "C_major". The titled entry's space also
    // becomes an underscore ("My_C").
    ScratchPadEntry untitled = titled;
    untitled.upperTitle.clear();
    ScratchPadEntry open;
    // A single sounding string is no chord, so the name is the frets joined by hyphens.
    open.stringFret = {0, kX, kX, kX, kX, kX};
    putOnPad({titled, untitled, open});

    EXPECT_EQ(exportedLines(),
              (std::vector<std::string>{"{define: My_C base-fret 1 frets x 3 2 0 1 0}",
                                        "{define: C_major base-fret 1 frets x 3 2 0 1 0}",
                                        "{define: x-x-x-x-x-0 base-fret 1 frets x x x x x 0}"}));
    // With a pad loaded, the suggested name is the pad's loaded name rather than the chord's.
    EXPECT_EQ(suggestedSheetName(doc), "old");
    const std::vector<ScratchPadEntry> chords = exportedChords(doc);
    // The MusicXML score takes the pad's page title as its work title.
    const std::string score = sheetText(doc, chords, SheetFormat::MusicXml);
    EXPECT_NE(score.find("<work-title>Songs</work-title>"), std::string::npos);
}

TEST_F(ChordSheetCommandsTest, ImportReplacesThePadWithoutAPageToSaveTo) {
    // The pad starts with an entry and a page path, so the asserts below show that both are
    // replaced.
    putOnPad({ScratchPadEntry{}});
    files.files["/in/Set list.chopro"] =
        "{title: Set list}\n{define: Am base-fret 1 frets x 0 2 2 1 0}\n";
    // The define's name becomes the entry's title, and the file name without its extension becomes
    // the loaded name. The page title resets to "Scratch Pad" and the page path is emptied, so a
    // later save needs a new target.
    const ChordProImport imported = importChordPro(doc, files, "/in/Set list.chopro");
    EXPECT_TRUE(imported.replaced);
    EXPECT_EQ(imported.report, "");
    const ScratchPad& pad = doc.scratchPad();
    ASSERT_EQ(pad.count(), 1);
    EXPECT_EQ(pad.entry(0).upperTitle, "Am");
    EXPECT_EQ(pad.pageTitle(), "Scratch Pad");
    EXPECT_EQ(pad.loadedName(), "Set list");
    EXPECT_EQ(pad.pagePath(), "");
}

// What the import tells: the cap, the lines skipped (ten at most, the rest counted), or that
// nothing could be read, when the pad stays as it was.
TEST_F(ChordSheetCommandsTest, ImportReportsWhatItCouldNotTake) {
    std::string sheet = "{define: X}\n";
    for (int i = 0; i < 37; ++i) {
        sheet += "{define: E frets 0 2 2 1 0 0}\n";
    }
    files.files["/big.cho"] = sheet;
    const ChordProImport big = importChordPro(doc, files, "/big.cho");
    EXPECT_TRUE(big.replaced);
    EXPECT_EQ(doc.scratchPad().count(), 36);
    EXPECT_EQ(big.report,
              "The file holds more than 36 chords; the Scratch Pad took the first 36.\n\n"
              "These lines were skipped:\nLine 1: the chord gives no frets");

    files.files["/bad.cho"] = std::string(12, '\n') + std::string("{define: Y frets 1}\n");
    for (int i = 0; i < 11; ++i) {
        files.files["/bad.cho"] += "{chord: Z}\n";
    }
    const ChordProImport bad = importChordPro(doc, files, "/bad.cho");
    EXPECT_FALSE(bad.replaced);
    // Nothing could be read, so the 36 chords of the previous import stay.
    EXPECT_EQ(doc.scratchPad().count(), 36);
    const std::vector<std::string> lines = splitLines(bad.report);
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0],
              "The file holds no chord the Scratch Pad can take; the Scratch Pad is left as it "
              "was.");
    EXPECT_EQ(lines[3], "Line 13: the chord does not give six frets");
    EXPECT_EQ(lines[13], "... and 2 more lines");

    // A path that is not in the store is not read either, and the pad stays.
    EXPECT_FALSE(importChordPro(doc, files, "/none.cho").replaced);
}

}  // namespace
}  // namespace melvore
