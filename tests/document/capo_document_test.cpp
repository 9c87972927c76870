/*
 * Checks how a capo changes what the document shows. The fingerings become those of the chord a
 * capo's frets lower, counted from the capo, while the chord name and tuning stay. The status
 * text, printed tuning line, chord header and strummed test pitches all take the capo into
 * account. Each test starts from a C major directory choice on the DocumentTest fixture. Results
 * are compared with fingerings found directly in standard tuning, alongside the observer
 * notifications in changes and the stored settings.
 */
#include <gtest/gtest.h>

#include "document/document_fixture.h"
#include "document/print_job.h"
#include "music/capo.h"
#include "music/chord_types.h"

namespace melvore {
namespace {

constexpr NoteBit kRootC = noteBitOf(3);

// The fingerings the finder gives for a note set in standard tuning.
VoicingList standardFingerings(NoteMask mask) {
    // Searches the reduced span in standard tuning, so the rows match what a capo document lists
    // for the lowered chord.
    VoicingList list;
    findVoicings(mask, FretNoteGrid(kStandardTuning.notes), Span::Reduced, list);
    return list;
}

// Collects every listed row through the document's accessors, so a whole list can be compared with
// a finder result.
std::vector<Voicing> shown(const ChordDocument& doc) {
    std::vector<Voicing> rows;
    for (int row = 0; row < doc.voicingCount(); ++row) {
        rows.push_back(doc.voicing(row));
    }
    return rows;
}

TEST_F(DocumentTest, ACapoListsTheShapesOfTheChordBelowCountedFromTheCapo) {
    doc.chooseDirectoryChord(kRootC, 0, false);
    const std::vector<Voicing> withoutCapo = shown(doc);
    changes.clear();

    doc.setCapo(2);
    // C major at the 2nd fret is played with the shapes of Bb major.
    const VoicingList bFlat = standardFingerings(chordMask(1, 0));
    // Guards the comparison below: with no Bb fingerings, both sides would be empty and the check
    // would pass for nothing.
    ASSERT_GT(bFlat.count, 0);
    EXPECT_EQ(shown(doc),
              std::vector<Voicing>(bFlat.rows.begin(), bFlat.rows.begin() + bFlat.count));
    EXPECT_EQ(doc.chordName(), "C major");
    EXPECT_EQ(doc.tuning(), kStandardTuning);
    EXPECT_EQ(doc.fretNoteGrid().noteAt(5, 0), noteBitOf(9));  // F# sounds at the capo
    EXPECT_EQ(settings->capo, 2);
    ASSERT_EQ(changes.size(), 1u);
    // Retuning and finding the chord again happen in one command, so both flags arrive in a single
    // notification.
    EXPECT_TRUE(any(changes.front(), Change::Tuning | Change::Chord));

    doc.setCapo(0);
    EXPECT_EQ(shown(doc), withoutCapo);
    // A capo past the highest fret is clamped, not refused.
    doc.setCapo(40);
    EXPECT_EQ(doc.capo(), kHighestCapoFret);
}

TEST_F(DocumentTest, TheCapoSaysItselfAfterTheTuningInTheStatusAndOnPaper) {
    doc.chooseDirectoryChord(kRootC, 0, false);
    const std::string status = caption.statusPane;
    EXPECT_EQ(pageTuningLine(doc, 0), PageTuningLine{});

    doc.setCapo(2);
    // Only the first 39 characters are compared: the tuning, the capo and the space after it,
    // leaving the fingering count unchecked.
    EXPECT_EQ(caption.statusPane.substr(0, 39), "Tuning: Standard (E A D G B E)  Capo 2 ");
    EXPECT_EQ(pageTuningLine(doc, 0), (PageTuningLine{"Standard (E A D G B E )  Capo 2", true}));

    // Accepting standard tuning with a capo of 0 removes the capo, and both texts return to their
    // earlier form.
    doc.acceptTuning(kStandardTuning, 0, false);
    EXPECT_EQ(caption.statusPane, status);
    EXPECT_EQ(pageTuningLine(doc, 0), PageTuningLine{});

    // Both an unnamed tuning's notes and the capo, with a named line's room.
    Tuning dropD = kStandardTuning;
    dropD.notes[5] = noteBitOf(5);
    dropD.pitches[5] = 38;
    doc.acceptTuning(dropD, 3, false);
    EXPECT_EQ(pageTuningLine(doc, 0), (PageTuningLine{"D A D G B E   Capo 3", true}));
}

TEST_F(DocumentTest, TheHeaderNamesTheShapeOnlyWhenAskedAndACapoIsOn) {
    doc.chooseDirectoryChord(kRootC, 0, false);
    settings.change([](SettingsRecord& record) { record.capoShapeNames = true; });
    EXPECT_EQ(doc.chordHeader(), "C major");

    doc.setCapo(3);
    // The shape name appears only in the header; the window title keeps the sounding chord name.
    EXPECT_EQ(doc.chordHeader(), "C major, shape A major");
    EXPECT_EQ(caption.title, "C major");

    settings.change([](SettingsRecord& record) { record.capoShapeNames = false; });
    EXPECT_EQ(doc.chordHeader(), "C major");
}

TEST_F(DocumentTest, ACapoReadFromTheSettingsRetunes) {
    doc.chooseDirectoryChord(kRootC, 0, false);
    // Ctrl+N reads the stored settings again.
    doc.newDocument([](SettingsRecord& record) { record.capo = 5; });
    EXPECT_EQ(doc.capo(), 5);
    const VoicingList g = standardFingerings(chordMask(10, 0));
    EXPECT_EQ(doc.voicingCount(), g.count);
    EXPECT_EQ(doc.voicing(0), g.rows[0]);
}

TEST_F(DocumentTest, FingeringsSoundAtTheirRealPitch) {
    doc.chooseDirectoryChord(kRootC, 0, false);
    doc.setCapo(2);
    const Voicing first = doc.voicing(0);
    const StrumSlots slots = doc.testNotes();
    // The Test button strums the 6th string first.
    for (int string = 0; string < kStringCount; ++string) {
        const std::uint8_t fret = first.frets[string];
        // A played string sounds at its open pitch plus the two capo frets plus its own fret: fret
        // 3 on a string of pitch 40 gives 45. An unplayed string gives 0.
        const int expected = fret == kNotPlayed ? 0 : kStandardTuning.pitches[string] + 2 + fret;
        // Slots run against string indices, so string index 5, the 6th string, lands in slot 0.
        EXPECT_EQ(slots[kStringCount - 1 - string], expected) << string;
    }
}

}  // namespace
}  // namespace melvore
