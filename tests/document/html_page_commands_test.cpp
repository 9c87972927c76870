/*
 * Tests saving and loading HTML chord pages through MemoryTextFiles. savePage writes the page of
 * whatever view is shown. Only a scratch pad save records the path as the pad's target and clears
 * its changed mark. loadPage accepts only pages of chords: it replaces the pad and returns
 * nullopt, or returns the message for a refusal and leaves the pad untouched. htmlPageOf and
 * suggestedPageName show how the page and its default file name follow the current view.
 */
#include "document/html_page_commands.h"

#include <gtest/gtest.h>

#include "dialog_rules/entry_attributes.h"
#include "document_fixture.h"
#include "files/html_page_reader.h"
#include "files/memory_text_files.h"
#include "resources/strings.h"

namespace melvore {
namespace {

class HtmlPageCommandsTest : public DocumentTest {
protected:
    // A scratch pad of `count` C major chords, shown, with an edit not yet saved.
    void fillScratchPad(int count) {
        // Appends count entries titled C0, C1 and so on, and marks the pad changed as an unsaved
        // edit.
        doc.changeScratchPad([count](ScratchPad& pad) {
            for (int i = 0; i < count; ++i) {
                ScratchPadEntry entry;
                entry.stringFret = {0, 1, 0, 2, 3, 21};
                entry.showTitle = true;
                entry.upperTitle = std::string("C").append(std::to_string(i));
                pad.append(entry);
            }
            pad.setChanged(true);
        });
        // toggleScratchPad flips the mode, so it is called only when the pad is not already shown.
        if (!doc.scratchPadMode()) {
            doc.toggleScratchPad();
        }
    }

    MemoryTextFiles files;
};

TEST_F(HtmlPageCommandsTest, SaveAsMakesTheFileSavesTargetAndClearsTheMark) {
    fillScratchPad(2);
    // The new path becomes the pad's target and the changed mark clears. The page embeds a PDF of
    // the same base name.
    ASSERT_TRUE(savePage(doc, settings.record(), files, "/songs/My Pad.html").ok());
    EXPECT_EQ(doc.scratchPad().pagePath(), "/songs/My Pad.html");
    EXPECT_FALSE(doc.scratchPad().changed());
    EXPECT_NE(files.files["/songs/My Pad.html"].find("<iframe src=\"My Pad.pdf\""),
              std::string::npos);
}

TEST_F(HtmlPageCommandsTest, AFailedWriteKeepsTheMarkAndTheTarget) {
    fillScratchPad(2);
    ASSERT_TRUE(savePage(doc, settings.record(), files, "/a.html").ok());
    doc.changeScratchPad([](ScratchPad& pad) { pad.setChanged(true); });
    // The write to this path fails, so the error starts with "File write error". The changed mark
    // and the earlier target "/a.html" remain.
    files.unwritable.insert("/full.html");
    const Result<void> saved = savePage(doc, settings.record(), files, "/full.html");
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(userMessage(saved.error()).substr(0, 16), "File write error");
    EXPECT_TRUE(doc.scratchPad().changed());
    EXPECT_EQ(doc.scratchPad().pagePath(), "/a.html");
}

TEST_F(HtmlPageCommandsTest, APageOfTheChordDisplayIsNoTargetForSave) {
    // Saving the chord display leaves the pad without a target. Read back, the page holds the
    // voicings capped at 25.
    doc.acceptNotes(1160, 0, false);  // C major
    ASSERT_TRUE(savePage(doc, settings.record(), files, "/c.html").ok());
    EXPECT_EQ(doc.scratchPad().pagePath(), "");
    const PageReading reading = readPage(files.files["/c.html"], "/c.html");
    const auto* page = std::get_if<LoadedPage>(&reading);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(static_cast<int>(page->entries.size()), std::min(doc.voicingCount(), 25));
}

TEST_F(HtmlPageCommandsTest, TheSecondChordDisplayPageHoldsItsOwnFingerings) {
    useRegularSpan();
    doc.setChordSize(4);
    // With 20 fingerings the second page holds indices 16 to 19, four chords. Each chord's base
    // fret is its fingering's window.
    doc.acceptNotes(maskWithVoicings(20), 0, false);
    doc.showNextPage();
    const HtmlPage page = htmlPageOf(doc, settings.record(), "p");
    ASSERT_EQ(page.chords.size(), 4u);
    EXPECT_EQ(page.chords[0].stringFret[0], doc.voicing(16).frets[0]);
    EXPECT_EQ(page.chords[3].baseFret, doc.voicing(19).window);
    EXPECT_EQ(page.chordsPerRow, 4);
}

TEST_F(HtmlPageCommandsTest, ALoadReplacesThePadOnlyWithAPageOfChords) {
    fillScratchPad(3);
    ASSERT_TRUE(savePage(doc, settings.record(), files, "/three.html").ok());
    doc.clear();
    fillScratchPad(1);
    // Leaves the pad and shows the fretboard, so "/fretboard.html" is a fretboard page that load
    // must refuse.
    doc.toggleScratchPad();
    doc.toggleFretboard();
    ASSERT_TRUE(savePage(doc, settings.record(), files, "/fretboard.html").ok());
    files.files["/other.html"] = "<html><body>Hello</body></html>";
    // The file exists but cannot be read, and it gives the same open error as the missing file.
    files.files["/locked.html"] = "";
    files.unreadable.insert("/locked.html");

    const std::pair<const char*, const char*> refused[] = {
        {"/fretboard.html", kTextPageIsFretboard.source},
        {"/other.html", kTextPageHoldsNoChords.source},
        {"/locked.html", kTextFileOpenError.source},
        {"/missing.html", kTextFileOpenError.source}};
    const std::string pathBefore = doc.scratchPad().pagePath();
    for (const auto& [path, message] : refused) {
        // Each refusal returns its message and leaves the one-entry pad and its path as they were.
        EXPECT_EQ(loadPage(doc, files, path), std::optional<std::string>(message)) << path;
        EXPECT_EQ(doc.scratchPad().count(), 1) << path;
        EXPECT_EQ(doc.scratchPad().pagePath(), pathBefore) << path;
    }

    // A chord page loads: the pad takes its three entries, and the target and loaded name come
    // from the file. The changed mark is cleared.
    EXPECT_EQ(loadPage(doc, files, "/three.html"), std::nullopt);
    EXPECT_EQ(doc.scratchPad().count(), 3);
    EXPECT_EQ(doc.scratchPad().entry(2).upperTitle, "C2");
    EXPECT_EQ(doc.scratchPad().pagePath(), "/three.html");
    EXPECT_EQ(doc.scratchPad().loadedName(), "three");
    EXPECT_FALSE(doc.scratchPad().changed());
}

TEST_F(HtmlPageCommandsTest, ALoadedTitleOutlivesTheAttributesDialogAndSave) {
    fillScratchPad(2);
    doc.changeScratchPad([](ScratchPad& pad) { pad.setPageTitle("Songs of May"); });
    ASSERT_TRUE(savePage(doc, settings.record(), files, "/may.html").ok());
    doc.clear();
    ASSERT_EQ(loadPage(doc, files, "/may.html"), std::nullopt);

    // The settings' page title is passed as well, yet the loaded page title is the one that shows.
    EntryAttributes attributes = attributesOf(doc.scratchPad(), 0, settings->pageTitle);
    EXPECT_EQ(attributes.pageTitle, "Songs of May");
    // The page title's display off, OK, then on, OK.
    for (const bool show : {false, true}) {
        attributes = attributesOf(doc.scratchPad(), 0, settings->pageTitle);
        attributes.showPageTitle = show;
        // Applying the dialog with the title's display off and then on must keep the loaded title
        // rather than the settings' one.
        doc.changeScratchPadAttributes(0, attributes);
        EXPECT_EQ(doc.scratchPad().pageTitle(), "Songs of May") << show;
    }
    // Saving to the pad's own target rewrites "/may.html" with the loaded title.
    ASSERT_TRUE(savePage(doc, settings.record(), files, doc.scratchPad().pagePath()).ok());
    EXPECT_NE(files.files["/may.html"].find("<title>Songs of May</title>"), std::string::npos);
}

TEST_F(HtmlPageCommandsTest, SuggestedNames) {
    // With nothing shown the name is empty. The fretboard alone gives "fretboard", a chord on it
    // adds "_fb" to the cleaned chord name, and the chord display gives the cleaned name. A new
    // pad gives "Scratch-Pad", and a loaded pad gives its loaded name with a hyphen for the space.
    EXPECT_EQ(suggestedPageName(doc), "");
    doc.toggleFretboard();
    EXPECT_EQ(suggestedPageName(doc), "fretboard");
    doc.acceptNotes(1160, 0, false);
    EXPECT_EQ(suggestedPageName(doc), cleanedFileName(doc.chordName()) + "_fb");
    doc.toggleChordDisplay();
    EXPECT_EQ(suggestedPageName(doc), cleanedFileName(doc.chordName()));
    fillScratchPad(1);
    EXPECT_EQ(suggestedPageName(doc), "Scratch-Pad");
    ASSERT_TRUE(savePage(doc, settings.record(), files, "/My Pad.html").ok());
    ASSERT_EQ(loadPage(doc, files, "/My Pad.html"), std::nullopt);
    EXPECT_EQ(suggestedPageName(doc), "My-Pad");
}

}  // namespace
}  // namespace melvore
