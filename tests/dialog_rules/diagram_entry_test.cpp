/*
 * Checks DiagramEntry, which keeps at most one dot per string on a frame of rows that starts at a
 * fret number. Given a FretNoteGrid built from a tuning, it yields each string's note, the chord
 * mask and the labels. The file also checks makeNoteEntrySetup, which restores remembered notes,
 * marks, fret number and page unless clear flags drop them. Finally it checks lookUpNoteEntry,
 * which gives the caption and whether Add is enabled for a mask.
 */
#include "dialog_rules/diagram_entry.h"

#include <gtest/gtest.h>

#include "dialog_rules/note_entry_setup.h"
#include "music/chord_names.h"

namespace melvore {
namespace {

// Throws with the name when no named tuning matches, so a mistyped name fails the test instead of
// giving a wrong tuning.
const Tuning& tuningNamed(const char* name) {
    for (const NamedTuning& named : kNamedTunings) {
        if (std::string(named.name) == name) {
            return named.tuning;
        }
    }
    throw std::invalid_argument(name);
}

NoteNameTable namesIn(bool german) {
    NoteNameTable names;
    names.setNoteNameLanguage(german);
    return names;
}

TEST(DiagramEntryTest, ARowAndTheFretNumberGiveTheNote) {
    struct Case {
        int fretNumber, string, row;
        NoteBit note;
    };
    // The cases fit fret = fret number + row − 2, reduced by 12 from fret 12 on; note bits double
    // per semitone from A (1). Example: fret number 20 and row 5 give fret 23, which becomes 11
    // semitones above E, so D# (64).
    const Case cases[] = {
        {1, 0, 1, 128},  // 6th string open: E
        {5, 0, 2, 1},    // fret 5: A
        {20, 0, 5, 64},  // fret 23 less 12 = 11: D#
        {1, 5, 3, 512},  // 1st string, fret 2: F#
        {12, 1, 2, 1},   // fret 12 less 12: the open A
    };
    const FretNoteGrid grid(kStandardTuning.notes);
    for (const Case& c : cases) {
        DiagramEntry entry;
        ASSERT_TRUE(entry.setFretNumber(c.fretNumber));
        // With a single dot, the whole mask equals that one note.
        entry.mark({c.string, c.row}, kDotMarker);
        EXPECT_EQ(entry.noteOf(c.string, grid), c.note) << c.fretNumber << " " << c.row;
        EXPECT_EQ(entry.mask(grid), c.note);
    }
}

TEST(DiagramEntryTest, OneMarkPerStringAndTheEraserTakesTheDotAway) {
    const FretNoteGrid grid(kStandardTuning.notes);
    // The default fret number is 1, so row 1 is the open string.
    DiagramEntry entry;
    // C major: x 3 2 0 1 0
    entry.mark({1, 4}, kDotMarker);
    entry.mark({2, 3}, kDotMarker);
    entry.mark({3, 1}, kDotMarker);
    entry.mark({4, 2}, kDotMarker);
    entry.mark({5, 1}, kDotMarker);
    // 1160 is C (8), E (128) and G (1024); string 0 has no dot and is labelled with two spaces.
    EXPECT_EQ(entry.mask(grid), 1160);
    EXPECT_EQ(diagramLabels(entry, grid, namesIn(false)),
              (std::array<std::string, 6>{"  ", "C", "E", "G", "C", "E"}));

    entry.mark({5, 3}, kDotMarker);  // a new row on the same string replaces the old
    EXPECT_EQ(entry.dotRow(5), 3);
    EXPECT_EQ(entry.marks().strings[5], 0x43);
    // The eraser clears string 1's dot and its C. String 4 still sounds C, so the mask keeps 8,
    // and string 5 on row 3 (fret 2) adds F# (512).
    entry.mark({1, 2}, kEraser);
    EXPECT_EQ(entry.marks().strings[1], 0x02);
    EXPECT_EQ(entry.dotRow(1), 0);
    EXPECT_EQ(diagramLabels(entry, grid, namesIn(false))[1], "  ");
    EXPECT_EQ(entry.mask(grid), 128 | 1024 | 8 | 512);

    // Strings run 0..5 and rows 1..5, so string 6 and rows 0 and 6 are ignored.
    const DiagramMarks before = entry.marks();
    entry.mark({6, 1}, kDotMarker);
    entry.mark({0, 0}, kDotMarker);
    entry.mark({0, 6}, kDotMarker);
    EXPECT_EQ(entry.marks(), before);
}

TEST(DiagramEntryTest, TheFretNumberStaysWithinOneToTwenty) {
    // The fret byte holds the fret number in its low bits: 0xE0 with 7 gives 0xE7, and setting 20
    // (0x14) gives 0xF4.
    DiagramEntry entry(DiagramMarks{{}, 0xE0}, 7);
    EXPECT_EQ(entry.marks().fret, 0xE7);  // the upper three bits are left alone
    EXPECT_FALSE(entry.setFretNumber(0));
    EXPECT_FALSE(entry.setFretNumber(21));
    EXPECT_TRUE(entry.setFretNumber(20));
    EXPECT_EQ(entry.fretNumber(), 20);
    EXPECT_EQ(entry.marks().fret, 0xF4);
    // An out-of-range fret number at construction falls back to 1 instead of failing.
    EXPECT_EQ(DiagramEntry(DiagramMarks{}, 42).fretNumber(), 1);
}

TEST(DiagramEntryTest, LabelsAndTheTuningLineNameNotesInTheDocumentsLanguage) {
    DiagramEntry entry;
    // In Open D, row 1 on string 0 is the open D, and row 3 on string 1 is fret 2 above A, which
    // is B (H in German names).
    entry.mark({0, 1}, kDotMarker);
    entry.mark({1, 3}, kDotMarker);
    const FretNoteGrid openD(tuningNamed("Open D").notes);
    EXPECT_EQ(diagramLabels(entry, openD, namesIn(false))[0], "D");
    EXPECT_EQ(diagramLabels(entry, openD, namesIn(false))[1], "B");
    EXPECT_EQ(diagramLabels(entry, openD, namesIn(true))[1], "H");

    EXPECT_EQ(tuningLine(kStandardTuning, namesIn(false)), "E\tA\tD\tG\tB\tE");
    EXPECT_EQ(tuningLine(tuningNamed("Open D"), namesIn(false)), "D\tA\tD\tF#\tA\tD");
    EXPECT_EQ(tuningLine(tuningNamed("Open E"), namesIn(true)), "E\tH\tE\tGis\tH\tE");
    // Standard tuning is named "Regular"; a tuning that matches no named one, here with string 5
    // changed, gets an empty name.
    EXPECT_EQ(diagramTuningName(kStandardTuning), "Regular");
    EXPECT_EQ(diagramTuningName(tuningNamed("Open C")), "Open C");
    Tuning dropD = kStandardTuning;
    dropD.notes[5] = 32;
    EXPECT_EQ(diagramTuningName(dropD), "");
}

TEST(NoteEntrySetupTest, RestoresWhatTheClearFlagsKeep) {
    NoteEntryMemory memory;
    memory.notesMask = 290;
    memory.notesFlatFlags = kFlatBb;
    memory.diagramMarks.strings[0] = 0x41;
    memory.fretNumber = 5;
    memory.pageIndex = kDiagramPage;

    // With both clear flags off, everything remembered comes back: the page, the ticks from
    // ticksFor of mask and flats, the marks and the fret number. The tuning line uses the German
    // names.
    const NoteEntrySetup kept =
        makeNoteEntrySetup(memory, {false, false}, kStandardTuning, namesIn(true));
    EXPECT_EQ(kept.startPage, kDiagramPage);
    EXPECT_EQ(kept.ticks, ticksFor(290, kFlatBb));
    EXPECT_TRUE(kept.german);
    EXPECT_EQ(kept.diagramMarks.strings[0], 0x41);
    EXPECT_EQ(kept.fretNumber, 5);
    EXPECT_EQ(kept.tuningLine, "E\tA\tD\tG\tH\tE");
    EXPECT_EQ(kept.tuningName, "Regular");

    memory.pageIndex = 3;
    // With both flags set, ticks, marks and fret number go back to their defaults, and the start
    // page is the notes page although pageIndex is 3.
    const NoteEntrySetup cleared =
        makeNoteEntrySetup(memory, {true, true}, kStandardTuning, namesIn(false));
    EXPECT_EQ(cleared.startPage, kNotesPage);
    EXPECT_EQ(cleared.ticks, SpelledTicks{});
    EXPECT_TRUE(cleared.notesClearPrevious && cleared.diagramClearPrevious);
    EXPECT_EQ(cleared.diagramMarks, DiagramMarks{});
    EXPECT_EQ(cleared.fretNumber, 1);
}

TEST(NoteEntrySetupTest, TheCaptionNamesKnownChordsAndAddIsForTheOthers) {
    const auto nameOf = [](NoteMask mask, std::string& name) {
        // Lets lookUpNoteEntry ask chordNameOf for a name, passing a default-constructed second
        // argument.
        return chordNameOf(mask, {}, name);
    };
    const NoteEntryLookup cMajor = lookUpNoteEntry(1160, nameOf);
    EXPECT_EQ(cMajor.caption, "Melvore - C major");
    EXPECT_FALSE(cMajor.addEnabled);
    // C, D and F# (8|32|512) get no name, so the caption is plain and Add is offered; an empty
    // mask never offers Add.
    const NoteEntryLookup unknown = lookUpNoteEntry(8 | 32 | 512, nameOf);
    EXPECT_EQ(unknown.caption, "Melvore");
    EXPECT_TRUE(unknown.addEnabled);
    const NoteEntryLookup empty = lookUpNoteEntry(0, nameOf);
    EXPECT_EQ(empty.caption, "Melvore");
    EXPECT_FALSE(empty.addEnabled);
}

}  // namespace
}  // namespace melvore
