/*
 * Checks the chord document's main commands. These cover choosing chords from the directory or by
 * notes, flat spelling, span and player shape toggles, paging by chord size, the language,
 * observer notifications, the chord history, scratch pad mode and the frame mark. Most tests use
 * the DocumentTest fixture, whose doc already searches the reduced span, while changes, caption
 * and ui record what observers and the user see. ChordDocumentStart, ChordDocumentMessages and
 * ChordDocumentMark build their own document to control when finishStartUp, subscriptions and
 * commands happen. Masks are compared with the values directory choices produce, such as 1160 for
 * C major.
 */
#include <gtest/gtest.h>

#include "document_fixture.h"

namespace melvore {
namespace {

// Single note bits used as directory roots; a value holding two bits, such as 3, is not a root.
constexpr NoteBit kRootA = 1, kRootC = 8, kRootCSharp = 16;
// Short alias for an unplayed string inside voicing literals.
constexpr std::uint8_t X = kNotPlayed;

TEST(ChordDocumentStart, BeforeStartUpSearchesTheRegularSpanAndKeepsTenChords) {
    RecordingUi ui;
    Settings settings;
    ChordDocument doc(settings, ui);
    EXPECT_EQ(doc.noteMask(), 0);
    EXPECT_EQ(doc.flatFlags(), 0);
    EXPECT_EQ(doc.chordName(), "");
    EXPECT_EQ(doc.voicingCount(), 0);
    EXPECT_FALSE(doc.voicingsComputed());
    EXPECT_TRUE(doc.chordDisplay());
    EXPECT_FALSE(doc.scratchPadMode());
    EXPECT_EQ(doc.frameUnit(), 50);
    EXPECT_EQ(doc.directoryRoot(), 1);
    EXPECT_EQ(doc.directoryType(), -1);
    EXPECT_TRUE(doc.standardTuning());
    EXPECT_EQ(doc.historyLimit(), 10);
    // The settings ask for the reduced span, but only a started document follows them.
    doc.acceptNotes(1160, 0, false);
    // Before start-up the search uses the regular span, so C major gives 20 rows, not 12.
    EXPECT_EQ(doc.voicingCount(), 20);
    EXPECT_EQ(doc.caption(std::nullopt).title, "C major");
    doc.finishStartUp();
    doc.finishChordChange(ChordSource::NoteEntry);
    // Checked only after both calls: start-up followed by a chord change searches the reduced
    // span.
    EXPECT_EQ(doc.voicingCount(), 12);
}

TEST_F(DocumentTest, ChordDirectoryChoiceSetsNotesSpellingAndFingerings) {
    doc.chooseDirectoryChord(kRootC, 0, false);
    EXPECT_EQ(doc.noteMask(), 1160);
    EXPECT_EQ(doc.flatFlags(), 0);
    EXPECT_EQ(doc.voicingCount(), 12);
    EXPECT_EQ(doc.chordName(), "C major");
    EXPECT_EQ(caption.title, "C major");
    // Frets run from string index 0 to 5, so the last value is the 6th string.
    EXPECT_EQ(doc.voicing(0), (Voicing{{0, 1, 0, 2, 3, 0}, 0}));
    EXPECT_EQ(doc.directoryRoot(), kRootC);
    EXPECT_EQ(doc.directoryType(), 0);

    // A true third argument stores 1 in shortNames, and this root and type are spelled with Bb.
    doc.chooseDirectoryChord(kRootA, 21, true);
    EXPECT_EQ(doc.flatFlags(), kFlatBb);
    EXPECT_EQ(settings->shortNames, 1);
    doc.chooseDirectoryChord(kRootCSharp, 1, false);
    EXPECT_EQ(doc.noteMask(), 2192);
    doc.chooseDirectoryChord(kRootA, 5, false);
    EXPECT_EQ(doc.flatFlags(), kFlatEb);
    // Each accepted choice adds one history entry, four in all.
    EXPECT_EQ(doc.history().size(), 4);
}

TEST_F(DocumentTest, ChordDirectoryIgnoresAChoiceWithoutType) {
    doc.chooseDirectoryChord(kRootC, 0, false);
    // Type -1, type 37 and root 3 are all refused. Their true third arguments leave shortNames at
    // 0, so a refused choice writes no setting.
    doc.chooseDirectoryChord(kRootA, -1, true);
    doc.chooseDirectoryChord(kRootA, 37, true);
    doc.chooseDirectoryChord(3, 0, true);  // not a single note
    EXPECT_EQ(doc.noteMask(), 1160);
    EXPECT_EQ(doc.directoryRoot(), kRootC);
    EXPECT_EQ(settings->shortNames, 0);
}

TEST_F(DocumentTest, UnknownButPlayableNotesAreShownUnnamed) {
    doc.acceptNotes(8 | 32 | 512, 0, 0);  // C, D, F#
    EXPECT_GT(doc.voicingCount(), 0);
    // Playable notes with no known chord still get fingerings and a history entry, with a
    // placeholder name and no message.
    EXPECT_EQ(doc.chordName(), "No chord id found");
    EXPECT_EQ(caption.title, "No chord id found");
    EXPECT_EQ(doc.history().size(), 1);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DocumentTest, UnplayableNotesAreReportedAndNotRecorded) {
    doc.acceptNotes(1160, 0, 0);
    doc.acceptNotes(0x7F, 0, 0);  // seven notes for six strings
    // The user gets a message. The mask stays for display, but the name and fingerings are empty
    // and the history keeps only the earlier chord.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "No chords found\nfor selected span");
    EXPECT_EQ(doc.noteMask(), 0x7F);
    EXPECT_EQ(doc.voicingCount(), 0);
    EXPECT_EQ(doc.chordName(), "");
    EXPECT_EQ(doc.history().entries(), std::vector<HistoryEntry>{1160});
}

TEST_F(DocumentTest, NoNotesAreRecordedWithoutAMessage) {
    // An empty mask is recorded silently, and the third argument 1 is stored as
    // notesClearPrevious.
    doc.acceptNotes(0, 0, 1);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(doc.history().entries(), std::vector<HistoryEntry>{0});
    EXPECT_EQ(settings->notesClearPrevious, 1);
}

TEST_F(DocumentTest, FlatsChangeOnlyTheSpelling) {
    doc.acceptNotes(2 | 32 | 256, 0, 0);
    const int sharpCount = doc.voicingCount();
    // kFlatBb changes only the spelling: same mask, same fingering count.
    doc.acceptNotes(2 | 32 | 256, kFlatBb, 0);
    EXPECT_EQ(doc.voicingCount(), sharpCount);
    EXPECT_EQ(doc.noteMask(), 290);
    EXPECT_EQ(doc.flatFlags(), 2);
    EXPECT_EQ(doc.noteName(2, 2048, false).name, "Bb");
    // Starting note entry drops the flat spelling, so the same note reads A# again.
    doc.beginNoteEntry();
    EXPECT_EQ(doc.noteName(2, 2048, false).name, "A#");
}

TEST_F(DocumentTest, ReducedSpanTogglesAndComesBackToTheSameRows) {
    doc.chooseDirectoryChord(kRootC, 0, false);
    EXPECT_TRUE(doc.reducedSpan());
    // The regular span gives 20 rows and is stored in the settings; toggling back restores the
    // same first row.
    doc.toggleReducedSpan();
    EXPECT_EQ(doc.voicingCount(), 20);
    EXPECT_FALSE(doc.reducedSpan());
    EXPECT_TRUE(settings->regularSpan());
    doc.toggleReducedSpan();
    EXPECT_EQ(doc.voicingCount(), 12);
    EXPECT_EQ(doc.voicing(0), (Voicing{{0, 1, 0, 2, 3, 0}, 0}));
}

TEST_F(DocumentTest, PlayerShapesToggleAndComeBackToTheSameRows) {
    doc.chooseDirectoryChord(kRootC, 0, false);
    EXPECT_FALSE(doc.playerShapes());
    doc.togglePlayerShapes();
    EXPECT_TRUE(settings->playerShapes);
    // Player shapes leave the 6th string unplayed.
    EXPECT_EQ(doc.voicing(0), (Voicing{{0, 1, 0, 2, 3, X}, 0}));
    EXPECT_EQ(doc.chordName(), "C major");
    EXPECT_GT(doc.pageCount(), 0);
    doc.togglePlayerShapes();
    EXPECT_EQ(doc.voicingCount(), 12);
    EXPECT_EQ(doc.voicing(0), (Voicing{{0, 1, 0, 2, 3, 0}, 0}));
}

TEST_F(DocumentTest, AChordWithoutPlayerShapesIsReportedAsWithoutFingerings) {
    doc.togglePlayerShapes();
    // Six notes need six sounding strings, a root lowest, under four fingers: none fits here.
    doc.acceptNotes(667, 0, 0);
    EXPECT_EQ(doc.voicingCount(), 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "No chords found\nfor selected span");
    doc.togglePlayerShapes();
    EXPECT_GT(doc.voicingCount(), 0);
}

TEST_F(DocumentTest, PagesFollowTheFingeringCountAndChordSize) {
    useRegularSpan();
    doc.setChordSize(6);
    doc.acceptNotes(maskWithVoicings(37), 0, 0);
    // Size 6 holds 36 frames per page, so 37 fingerings take two pages and the second holds one.
    EXPECT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(doc.chordsOnPage(), 36);
    doc.showNextPage();
    EXPECT_EQ(doc.currentPage(), 1);
    EXPECT_EQ(doc.chordsOnPage(), 1);

    doc.setChordSize(3);
    // Size 3 holds 9 per page, so 37 fingerings need 5 pages, and the size change returns to the
    // first page.
    EXPECT_EQ(doc.pageCount(), 5);
    EXPECT_EQ(doc.currentPage(), 0);
    // Size 3 is the first combo item and is stored as sizeMode 3.
    EXPECT_EQ(doc.chordSize().comboItem(), 0);
    EXPECT_TRUE(any(changes.back(), Change::ChordSize));
    EXPECT_EQ(settings->sizeMode(), 3);

    doc.showLastPage();
    EXPECT_EQ(doc.currentPage(), 4);
    EXPECT_EQ(doc.chordsOnPage(), 1);
    // Paging past either end stays on the end page.
    doc.showNextPage();
    EXPECT_EQ(doc.currentPage(), 4);
    doc.showFirstPage();
    doc.showPreviousPage();
    EXPECT_EQ(doc.currentPage(), 0);

    doc.showNextPage();
    doc.setChordSize(3);  // the size already set changes nothing
    EXPECT_EQ(doc.currentPage(), 1);
}

TEST_F(DocumentTest, ExactlyFullPagesAndTheCap) {
    useRegularSpan();
    doc.acceptNotes(maskWithVoicings(36), 0, 0);
    doc.setChordSize(6);
    // Exactly 36 fingerings fill one page with nothing left over.
    EXPECT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(doc.chordsOnPage(), 36);
    doc.setChordSize(3);
    doc.setTuning({{128, 128, 128, 128, 128, 128}, {64, 59, 55, 50, 45, 40}});
    // Clearing exp drops the regular span flag, so the search uses the reduced span.
    settings.change([](SettingsRecord& record) { record.exp = 0; });
    doc.acceptNotes(7, 0, 0);  // on six E strings: more than 150 ways
    // The list is capped at 150 without a message. At 9 per page that makes 17 pages, the last
    // holding 150 - 144 = 6.
    EXPECT_EQ(doc.voicingCount(), 150);
    EXPECT_EQ(doc.pageCount(), 17);
    doc.showLastPage();
    EXPECT_EQ(doc.chordsOnPage(), 6);
    // Asking past the last row returns an empty voicing.
    EXPECT_EQ(doc.voicing(150), Voicing{});
    EXPECT_TRUE(ui.messages.empty());
}

TEST(ChordDocumentStart, ChordSizeAndLanguageComeFromTheSettingsAtStart) {
    RecordingUi ui;
    SettingsRecord stored;
    stored.setSizeMode(2);
    stored.german = true;
    Settings settings(stored);
    ChordDocument doc(settings, ui);
    std::vector<Change> changes;
    const Subscription watching = doc.subscribe([&](Change change) { changes.push_back(change); });
    // The stored German setting is not applied before start-up, so B is still B.
    EXPECT_EQ(doc.noteName(4, 0, false).name, "B");
    doc.finishStartUp();
    // Size mode 2 gives frame unit 60 and four chords per row, and start-up reports this in one
    // ChordSize change.
    EXPECT_EQ(doc.frameUnit(), 60);
    EXPECT_EQ(doc.chordSize().chordsPerRow, 4);
    EXPECT_EQ(doc.noteName(4, 0, false).name, "H");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_TRUE(any(changes[0], Change::ChordSize));
}

TEST_F(DocumentTest, TheLanguageCommandAndTheSettingsAgree) {
    // The command writes the setting, and both names and status follow it: A# reads Ais and the
    // tuning shows H.
    doc.setGermanNames(true);
    EXPECT_EQ(doc.noteName(2, 0, false).name, "Ais");
    EXPECT_NE(caption.statusPane.find("H E"), std::string::npos) << caption.statusPane;
    EXPECT_TRUE(settings->german);
    // A change of the setting from elsewhere (the options) reaches the names too.
    settings.change([](SettingsRecord& record) { record.german = false; });
    EXPECT_EQ(doc.noteName(4, 0, false).name, "B");
    EXPECT_EQ(caption.statusPane.find("H E"), std::string::npos) << caption.statusPane;
}

TEST_F(DocumentTest, EachCommandTellsItsObserversOnce) {
    changes.clear();
    doc.chooseDirectoryChord(kRootC, 0, true);  // changes a setting on the way
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_TRUE(any(changes[0], Change::Chord));
    // A setting changed along the way is folded into the chord's notification instead of sent
    // separately.
    EXPECT_TRUE(any(changes[0], Change::Settings));

    changes.clear();
    useRegularSpan();
    doc.setChordSize(3);
    doc.showNextPage();
    doc.toggleFretboard();
    // Four commands give four notifications.
    EXPECT_EQ(changes.size(), 4u);
}

TEST(ChordDocumentMessages, TheMessageComesAfterTheViewsShowTheEmptyChord) {
    std::vector<std::string> seen;
    // Logs messages into the same list the observer writes to, so their order can be compared.
    struct LoggingUi : DocumentUi {
        std::vector<std::string>& log;
        explicit LoggingUi(std::vector<std::string>& into) : log(into) {}
        void showMessage(const std::string& text, MessageIcon) override { log.push_back(text); }
    } ui(seen);
    Settings settings;
    ChordDocument doc(settings, ui);
    doc.finishStartUp();
    const Subscription watching = doc.subscribe(
        [&](Change) { seen.push_back("shown: " + doc.caption(std::nullopt).statusPane); });
    doc.acceptNotes(0x7F, 0, false);  // seven notes for six strings
    EXPECT_EQ(seen, (std::vector<std::string>{"shown: Tuning: Standard (E A D G B E)",
                                              "No chords found\nfor selected span"}));
}

TEST_F(DocumentTest, ANewDocumentEmptiesTheHistoryAndReloadsTheSettings) {
    doc.chooseDirectoryChord(kRootC, 0, false);
    changes.clear();
    // The edit applies to the settings the new document reads. With the history switched off, the
    // history is empty, and a single notification covers everything.
    doc.newDocument([](SettingsRecord& record) { record.includeHistory = false; });
    EXPECT_EQ(doc.history().size(), 0);
    EXPECT_FALSE(doc.historyOn());
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(DocumentTest, BackForwardAndTheHistoryCommandsShowStoredChords) {
    doc.chooseDirectoryChord(kRootA, 0, false);
    doc.chooseDirectoryChord(kRootC, 0, false);
    doc.chooseDirectoryChord(kRootA, 1, false);
    // After three choices the last is current: back is possible, forward is not.
    EXPECT_TRUE(doc.canGoBack());
    EXPECT_FALSE(doc.canGoForward());
    doc.showPreviousChord();
    EXPECT_EQ(doc.noteMask(), 1160);
    EXPECT_EQ(doc.chordName(), "C major");
    doc.showFirstChord();
    EXPECT_EQ(doc.noteMask(), 145);
    EXPECT_FALSE(doc.canGoBack());
    EXPECT_TRUE(doc.canGoForward());
    doc.showLastChord();
    EXPECT_EQ(doc.noteMask(), 137);
    doc.showPreviousChord();
    doc.showNextChord();
    EXPECT_EQ(doc.noteMask(), 137);
    // Moving through the history adds no entries, so three remain.
    EXPECT_EQ(doc.history().size(), 3);
}

TEST_F(DocumentTest, ClearRemovesTheCurrentChordFromTheHistory) {
    doc.chooseDirectoryChord(kRootA, 0, false);
    doc.chooseDirectoryChord(kRootC, 0, false);
    doc.chooseDirectoryChord(kRootA, 1, false);
    doc.clear();
    // Clear drops only the current entry and shows the one before it; the position then equals the
    // entry count.
    EXPECT_EQ(doc.noteMask(), 1160);
    EXPECT_EQ(doc.history().entries(), (std::vector<HistoryEntry>{145, 1160}));
    EXPECT_EQ(doc.history().position(), 2);
    // clearAll empties the chord and every entry, leaving nothing for clear history to act on.
    doc.clearAll();
    EXPECT_EQ(doc.noteMask(), 0);
    EXPECT_EQ(doc.voicingCount(), 0);
    EXPECT_TRUE(doc.history().entries().empty());
    EXPECT_FALSE(doc.canClearHistory());
}

TEST_F(DocumentTest, WithTheHistoryOffClearEmptiesTheChordAndBackStaysOff) {
    doc.chooseDirectoryChord(kRootA, 0, false);
    // A first argument of 0 switches the history off and empties it.
    doc.changeHistorySettings(0, 50);
    EXPECT_TRUE(doc.history().entries().empty());
    doc.chooseDirectoryChord(kRootC, 0, false);
    doc.chooseDirectoryChord(kRootA, 1, false);
    // With the history off only the latest chord is kept, so there is nothing to go back to.
    EXPECT_EQ(doc.history().entries(), std::vector<HistoryEntry>{137});
    EXPECT_FALSE(doc.canGoBack());
    EXPECT_FALSE(doc.canClearHistory());
    doc.clear();
    // Without an earlier entry to show, clear empties the chord itself.
    EXPECT_EQ(doc.noteMask(), 0);
    EXPECT_EQ(doc.voicingCount(), 0);
}

TEST_F(DocumentTest, LoweringTheHistoryLengthKeepsTheNewest) {
    for (int i = 0; i < 50; ++i) {
        // Roots cycle through the twelve note bits and the type rises every twelve choices.
        doc.chooseDirectoryChord(noteBitOf(i % 12), i / 12, false);
    }
    // Lowering the limit to 10 drops the oldest entries; the newest stays last and current.
    doc.changeHistorySettings(1, 10);
    EXPECT_EQ(doc.history().size(), 10);
    EXPECT_EQ(doc.history().position(), 10);
    EXPECT_EQ(doc.history().entries().back(), doc.noteMask());
}

TEST_F(DocumentTest, ScratchPadModeKeepsTheDisplayModeAndHidesTheChordsAndTheHistory) {
    doc.chooseDirectoryChord(kRootA, 0, false);
    doc.chooseDirectoryChord(kRootC, 0, false);
    doc.toggleFretboard();
    EXPECT_FALSE(doc.chordDisplay());
    doc.toggleScratchPad();
    // Scratch pad mode hides the chords and disables back; leaving it restores the fretboard view
    // chosen before.
    EXPECT_TRUE(doc.scratchPadMode());
    EXPECT_EQ(caption.title, "Scratch Pad");
    EXPECT_FALSE(doc.chordsShown());
    EXPECT_FALSE(doc.canGoBack());
    doc.toggleScratchPad();
    EXPECT_FALSE(doc.chordDisplay());
    EXPECT_TRUE(doc.canGoBack());
    // Only toggling the chord display brings the chords back.
    doc.toggleChordDisplay();
    EXPECT_TRUE(doc.chordDisplay());
    EXPECT_TRUE(doc.chordsShown());
}

TEST_F(DocumentTest, PagingGoesBackAndOnOnlyOnTheChordDisplay) {
    useRegularSpan();
    doc.setChordSize(3);
    doc.acceptNotes(1162, 0, 0);  // C7: 57 fingerings, 7 pages of 9
    EXPECT_FALSE(doc.hasPageBefore());
    EXPECT_TRUE(doc.hasPageAfter());
    doc.showLastPage();
    EXPECT_TRUE(doc.hasPageBefore());
    EXPECT_FALSE(doc.hasPageAfter());
    doc.toggleFretboard();
    // The fretboard view has no page before or after, even when coming from the last page.
    EXPECT_FALSE(doc.hasPageBefore());
}

// A mark covers frames of what is shown: whatever shows other frames takes it away, so that
// Copy to Scratch Pad or Cut never works on frames the user did not mark.
TEST(ChordDocumentMark, GoesWithAnotherChordPageChordSizeOrView) {
    // Captureless lambdas convert to plain function pointers, so each case is just a name and a
    // command.
    const struct {
        const char* name;
        void (*command)(ChordDocument&);
    } cases[] = {
        {"another chord", [](ChordDocument& doc) { doc.chooseDirectoryChord(kRootA, 0, false); }},
        {"back in the history", [](ChordDocument& doc) { doc.showPreviousChord(); }},
        {"the span", [](ChordDocument& doc) { doc.toggleReducedSpan(); }},
        {"a tuning", [](ChordDocument& doc) { doc.setTuning(kNamedTunings[2].tuning); }},
        {"the next page", [](ChordDocument& doc) { doc.showNextPage(); }},
        {"the last page", [](ChordDocument& doc) { doc.showLastPage(); }},
        {"the chord size", [](ChordDocument& doc) { doc.setChordSize(4); }},
        {"the fretboard", [](ChordDocument& doc) { doc.toggleFretboard(); }},
        {"the scratch pad", [](ChordDocument& doc) { doc.toggleScratchPad(); }},
        {"no chord display", [](ChordDocument& doc) { doc.toggleChordDisplay(); }},
    };
    for (const auto& c : cases) {
        // Each case builds its own started document, so earlier cases leave nothing behind.
        SCOPED_TRACE(c.name);
        RecordingUi ui;
        Settings settings;
        // The regular span is set before construction so that C7 spreads over 7 pages, giving next
        // and last page somewhere to go.
        settings.change([](SettingsRecord& record) { record.exp |= exp_flags::kRegularSpan; });
        ChordDocument doc(settings, ui);
        doc.finishStartUp();
        doc.setChordSize(3);
        // C major goes first, so the history has an entry to go back to.
        doc.acceptNotes(1160, 0, false);  // C major, then C7: 7 pages of 9
        doc.acceptNotes(1162, 0, false);
        doc.setMark({0, 0, 200, 300}, ScreenDpi{});
        ASSERT_TRUE(doc.somethingMarked());
        Change told = Change::None;
        // Subscribing after the mark collects only the command's notifications, ORed together.
        const Subscription watching = doc.subscribe([&told](Change change) { told |= change; });
        c.command(doc);
        EXPECT_FALSE(doc.somethingMarked());
        EXPECT_TRUE(any(told, Change::Mark));
    }
}

TEST_F(DocumentTest, AMarkMadeOnOneChordCopiesAndCutsNothingAfterwards) {
    // The pad starts with one entry, so any copy or cut would show as a count change.
    doc.changeScratchPad([](ScratchPad& pad) { EXPECT_TRUE(pad.append(ScratchPadEntry{})); });
    doc.chooseDirectoryChord(kRootC, 0, false);
    doc.setMark({0, 0, 200, 300}, ScreenDpi{});  // the first frame
    doc.chooseDirectoryChord(kRootA, 0, false);
    // The mark covered C major's frames, so after another chord there is nothing to copy.
    EXPECT_EQ(doc.copyToScratchPad(), ScratchPadCopy::NothingMarked);
    EXPECT_EQ(doc.scratchPad().count(), 1);

    doc.setMark({0, 0, 200, 300}, ScreenDpi{});
    doc.toggleScratchPad();
    // The mark was made in the chord view, so entering the pad removes it and cut takes nothing.
    doc.cutFromScratchPad();
    EXPECT_EQ(doc.scratchPad().count(), 1);
    // Paging that shows the same page again keeps the mark.
    doc.toggleScratchPad();
    doc.setMark({0, 0, 200, 300}, ScreenDpi{});
    doc.showFirstPage();
    EXPECT_TRUE(doc.somethingMarked());
}

TEST_F(DocumentTest, ANewTuningFindsTheFingeringsAgain) {
    doc.chooseDirectoryChord(kRootC, 0, false);
    const int standardCount = doc.voicingCount();
    doc.setTuning(kNamedTunings[2].tuning);  // open C
    EXPECT_FALSE(doc.standardTuning());
    EXPECT_NE(doc.voicingCount(), standardCount);
    // In open C every open string belongs to C major, so the first row uses no frets.
    EXPECT_EQ(doc.voicing(0), (Voicing{{0, 0, 0, 0, 0, 0}, 0}));
    EXPECT_NE(caption.statusPane.find("Open C"), std::string::npos);
}

}  // namespace
}  // namespace melvore
