/*
 * Checks every command's enabled and checked state against a table of document states. For each
 * state a fresh ChordDocument is built on its own Settings and RecordingUi and started. The
 * state's reach function drives it, and then each command in commandTable is asked for its
 * CommandState. Mismatches with the state's disabled and checked lists are collected rather than
 * failing at once, so one run reports every wrong command across all states.
 */
#include <QtTest>
#include <functional>

#include "document/chord_document.h"
#include "document/recording_ui.h"
#include "settings/settings.h"
#include "shell/command_table.h"

using namespace melvore;

namespace {

// Root bits handed to chooseDirectoryChord to add directory chords to the history.
constexpr NoteBit kRootA = 1, kRootC = 8;
constexpr NoteMask kSevenNotes = 0x7F;  // more notes than strings: no fingerings
constexpr NoteMask kCSeventh = 1162;    // in the regular span, 57 fingerings: 7 pages of 9

// C7 in the regular span on pages of nine.
void showCSeventhOnPagesOfNine(ChordDocument& doc) {
    doc.toggleReducedSpan();
    doc.setChordSize(3);
    doc.acceptNotes(kCSeventh, 0, 0);
}

void markSomething(ChordDocument& doc) {
    // A 300 by 300 mark at the origin with default DPI. States with a mark enable copying, or
    // cutting from the scratch pad.
    doc.setMark({0, 0, 300, 300}, ScreenDpi{});
}

void fillScratchPad(ChordDocument& doc) {
    // Adds three empty entries and marks the pad changed, inside changeScratchPad.
    doc.changeScratchPad([](ScratchPad& pad) {
        for (int i = 0; i < 3; ++i) {
            pad.append({});
        }
        pad.setChanged(true);
    });
}

// A state of the document, how a started document gets there, and what the command rules
// make of it: every command not listed is enabled and not checked.
struct DocumentState {
    // Shown in each failure line, so it should tell the states apart.
    const char* name;
    // Called on a document that has already finished start-up.
    std::function<void(ChordDocument&)> reach;
    // Commands that must be disabled in this state; every other command must be enabled.
    QList<const Command*> disabled;
    // Commands that must be checked; every other command must be unchecked.
    QList<const Command*> checked;
};

const DocumentState kStates[] = {
    {"nothing chosen yet",
     [](ChordDocument&) {},
     {&cmd::kLoadHtml, &cmd::kImportChordPro, &cmd::kExportChords, &cmd::kSaveAsHtml, &cmd::kSave,
      &cmd::kCutFromScratchPad, &cmd::kCopy, &cmd::kCopyToScratchPad, &cmd::kScratchPadAttributes,
      &cmd::kClear, &cmd::kClearAll, &cmd::kBack, &cmd::kForward, &cmd::kStartHistory,
      &cmd::kEndHistory, &cmd::kFirstPage, &cmd::kPreviousPage, &cmd::kNextPage, &cmd::kLastPage},
     {&cmd::kChordDisplay, &cmd::kReducedSpan}},
    {"the fretboard with nothing chosen: it can be saved",
     [](ChordDocument& doc) { doc.toggleFretboard(); },
     {&cmd::kLoadHtml, &cmd::kImportChordPro, &cmd::kExportChords, &cmd::kSave,
      &cmd::kCutFromScratchPad, &cmd::kCopy, &cmd::kCopyToScratchPad, &cmd::kScratchPadAttributes,
      &cmd::kClear, &cmd::kClearAll, &cmd::kBack, &cmd::kForward, &cmd::kStartHistory,
      &cmd::kEndHistory, &cmd::kFirstPage, &cmd::kPreviousPage, &cmd::kNextPage, &cmd::kLastPage},
     {&cmd::kFretboard, &cmd::kReducedSpan}},
    {"the third chord of the history, on the first of its pages, marked",
     [](ChordDocument& doc) {
         // Three chords end up in the history, C7 then A then C, with the latest shown. Back and
         // start stay on, forward and end go off. The view is on the first page, and the mark
         // turns on copying.
         showCSeventhOnPagesOfNine(doc);
         doc.chooseDirectoryChord(kRootA, 0, false);
         doc.chooseDirectoryChord(kRootC, 0, false);
         markSomething(doc);
     },
     {&cmd::kLoadHtml, &cmd::kImportChordPro, &cmd::kSave, &cmd::kCutFromScratchPad,
      &cmd::kScratchPadAttributes, &cmd::kForward, &cmd::kEndHistory, &cmd::kFirstPage,
      &cmd::kPreviousPage},
     {&cmd::kChordDisplay}},
    {"the first chord of the history, on the last of its pages",
     [](ChordDocument& doc) {
         showCSeventhOnPagesOfNine(doc);
         doc.chooseDirectoryChord(kRootA, 0, false);
         // Going back to C7, the first chord, and to its last page turns Back and start off and
         // Forward on. Next and last page go off.
         doc.showFirstChord();
         doc.showLastPage();
     },
     {&cmd::kLoadHtml, &cmd::kImportChordPro, &cmd::kSave, &cmd::kCutFromScratchPad, &cmd::kCopy,
      &cmd::kCopyToScratchPad, &cmd::kScratchPadAttributes, &cmd::kBack, &cmd::kStartHistory,
      &cmd::kNextPage, &cmd::kLastPage},
     {&cmd::kChordDisplay}},
    {"the pages of the fretboard",
     [](ChordDocument& doc) {
         showCSeventhOnPagesOfNine(doc);
         // Moving to the second page and then into the fretboard turns every paging and history
         // command off.
         doc.showNextPage();
         doc.toggleFretboard();
     },
     {&cmd::kLoadHtml, &cmd::kImportChordPro, &cmd::kSave, &cmd::kCutFromScratchPad, &cmd::kCopy,
      &cmd::kCopyToScratchPad, &cmd::kScratchPadAttributes, &cmd::kBack, &cmd::kStartHistory,
      &cmd::kForward, &cmd::kEndHistory, &cmd::kFirstPage, &cmd::kPreviousPage, &cmd::kNextPage,
      &cmd::kLastPage},
     {&cmd::kFretboard}},
    {"a chord without fingerings after paging keeps its page",
     [](ChordDocument& doc) {
         showCSeventhOnPagesOfNine(doc);
         // Seven notes give no fingerings, so export, save as HTML and Clear go off. First page
         // stays on because the old page position is kept.
         doc.showLastPage();
         doc.acceptNotes(kSevenNotes, 0, 0);
     },
     {&cmd::kLoadHtml, &cmd::kImportChordPro, &cmd::kExportChords, &cmd::kSaveAsHtml, &cmd::kSave,
      &cmd::kCutFromScratchPad, &cmd::kCopy, &cmd::kCopyToScratchPad, &cmd::kScratchPadAttributes,
      &cmd::kClear, &cmd::kBack, &cmd::kStartHistory, &cmd::kForward, &cmd::kEndHistory,
      &cmd::kPreviousPage, &cmd::kNextPage, &cmd::kLastPage},
     {&cmd::kChordDisplay}},
    {"two chords with the history off, as player shapes on pages",
     [](ChordDocument& doc) {
         // With history off, Back, Forward and Clear All stay off after two chords. Player shapes
         // is checked and the span keeps its start-up setting.
         doc.togglePlayerShapes();
         doc.changeHistorySettings(false, 50);
         doc.chooseDirectoryChord(kRootA, 0, false);
         doc.chooseDirectoryChord(kRootC, 0, false);
     },
     {&cmd::kLoadHtml, &cmd::kImportChordPro, &cmd::kSave, &cmd::kCutFromScratchPad, &cmd::kCopy,
      &cmd::kCopyToScratchPad, &cmd::kScratchPadAttributes, &cmd::kClearAll, &cmd::kBack,
      &cmd::kForward, &cmd::kStartHistory, &cmd::kEndHistory, &cmd::kFirstPage,
      &cmd::kPreviousPage},
     {&cmd::kChordDisplay, &cmd::kReducedSpan, &cmd::kPlayerShapes}},
    {"a changed scratch pad with a mark, over a history",
     [](ChordDocument& doc) {
         // Two chords, back to the first, then a changed pad shown and marked. Viewing and
         // navigation commands go off while the pad shows, and cutting from the pad is on.
         doc.chooseDirectoryChord(kRootA, 0, false);
         doc.chooseDirectoryChord(kRootC, 0, false);
         doc.showPreviousChord();
         fillScratchPad(doc);
         doc.toggleScratchPad();
         markSomething(doc);
     },
     {&cmd::kMelvore, &cmd::kChordDirectory, &cmd::kUserDirectory, &cmd::kChordSymbol,
      &cmd::kChordDisplay, &cmd::kFretboard, &cmd::kReducedSpan, &cmd::kPlayerShapes,
      &cmd::kCopyToScratchPad, &cmd::kClearAll, &cmd::kBack, &cmd::kForward, &cmd::kStartHistory,
      &cmd::kEndHistory, &cmd::kFirstPage, &cmd::kPreviousPage, &cmd::kNextPage, &cmd::kLastPage},
     {&cmd::kScratchPad, &cmd::kChordDisplay, &cmd::kReducedSpan}},
    {"an empty scratch pad with a mark, over the fretboard",
     [](ChordDocument& doc) {
         // With an empty pad, saving, export, the pad's attributes and Clear go off as well. The
         // fretboard stays checked under the pad.
         doc.toggleFretboard();
         doc.toggleScratchPad();
         markSomething(doc);
     },
     {&cmd::kSaveAsHtml,
      &cmd::kExportChords,
      &cmd::kSave,
      &cmd::kMelvore,
      &cmd::kChordDirectory,
      &cmd::kUserDirectory,
      &cmd::kChordSymbol,
      &cmd::kChordDisplay,
      &cmd::kFretboard,
      &cmd::kReducedSpan,
      &cmd::kPlayerShapes,
      &cmd::kCopyToScratchPad,
      &cmd::kScratchPadAttributes,
      &cmd::kClear,
      &cmd::kClearAll,
      &cmd::kBack,
      &cmd::kForward,
      &cmd::kStartHistory,
      &cmd::kEndHistory,
      &cmd::kFirstPage,
      &cmd::kPreviousPage,
      &cmd::kNextPage,
      &cmd::kLastPage},
     {&cmd::kScratchPad, &cmd::kFretboard, &cmd::kReducedSpan}},
};

}  // namespace

class CommandRulesTest : public QObject {
    Q_OBJECT

private slots:
    void everyCommandFollowsItsRulesInEveryState() {
        QStringList wrong;
        for (const DocumentState& state : kStates) {
            // Fresh settings, UI and document per state, so no state leaks into the next.
            Settings settings;
            RecordingUi ui;
            ChordDocument doc(settings, ui);
            doc.finishStartUp();
            state.reach(doc);
            for (const Command* command : commandTable()) {
                const CommandState result = command->stateIn(doc);
                const QString where =
                    QStringLiteral("%1: command %2").arg(state.name).arg(command->id);
                // True when a listed command is enabled or an unlisted one is disabled; the line
                // says which state it wrongly has.
                if (result.enabled == state.disabled.contains(command)) {
                    wrong << where + (result.enabled ? " enabled" : " disabled");
                }
                if (result.checked != state.checked.contains(command)) {
                    wrong << where + (result.checked ? " checked" : " not checked");
                }
            }
        }
        // Comparing the whole list prints every mismatch in one failure message.
        QCOMPARE(wrong, QStringList());
    }
};

QTEST_MAIN(CommandRulesTest)
#include "command_rules_qtest.moc"
