#include "files/chordpro_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/memory_text_files.h"
#include "scratchpad/pad_entries.h"

namespace melvore {
namespace {

constexpr std::uint16_t kX = 21;  // not played

// Fingers given from the 6th string to the 1st.
std::uint32_t fingers(std::array<int, 6> sixthToFirst) {
    std::uint32_t word = 0;
    for (int string = 0; string < 6; ++string) {
        word |= fingerBits(string, sixthToFirst[static_cast<std::size_t>(5 - string)]);
    }
    return word;
}

ChordProReading read(const std::string& text) {
    return readChordPro(text);
}

// What the scratch pad keeps of an entry is written as a sheet says it and read back as the
// chord the pad had: its frets, its frame, its fingers and its name.
TEST(ChordProSheetTest, WrittenChordsReadBackAsTheyWere) {
    ScratchPadEntry c = padEntry("C", {0, 1, 0, 2, 3, kX}, 0, fingers({0, 3, 2, 0, 1, 0}));
    ScratchPadEntry barre = padEntry("Bbm7", {6, 6, 6, 8, 6, 6}, 6, fingers({5, 1, 3, 1, 1, 1}), 2);
    ScratchPadEntry high = padEntry("D7", {10, 11, 11, 12, kX, kX}, 10);
    const std::vector<ScratchPadEntry> pad = {c, barre, high};

    const std::string text = writeChordPro(pad);
    EXPECT_EQ(text,
              "{define: C base-fret 1 frets x 3 2 0 1 0 fingers 0 3 2 0 1 0}\n"
              "{define: Bbm7 base-fret 6 frets 1 1 3 1 1 1 fingers 5 1 3 1 1 1}\n"
              "{define: D7 base-fret 10 frets x x 3 2 2 1}\n");

    const ChordProReading reading = read(text);
    c.baseFret = 1;  // the frame from the nut, as a loaded page gives it too
    EXPECT_EQ(reading.chords, (std::vector<ScratchPadEntry>{c, barre, high}));
    EXPECT_TRUE(reading.skipped.empty());
    EXPECT_FALSE(reading.moreChords);
}

// What a sheet cannot say is left out: the lower title, the X marks, fingers on strings that
// are not fretted and the finger word's values that draw nothing; a dot above the frame's
// first fret line moves the frame's start down to it.
TEST(ChordProSheetTest, WhatASheetCannotSayIsLeftOut) {
    ScratchPadEntry entry = padEntry("A m {open}", {0, 1, 2, 2, 0, kX}, 0);
    entry.showTitle = false;
    entry.lowerTitle = "below";
    entry.fingerWord = 0b100001 | fingerBits(5, 2) | fingerBits(4, 1) | fingerBits(1, 6);
    ScratchPadEntry above = padEntry("F", {4, 5, 6, 6, 4, kX}, 5);

    const std::string text = writeChordPro(std::vector{entry, above});
    EXPECT_EQ(text,
              "{define: A_m_(open) base-fret 1 frets x 0 2 2 1 0}\n"
              "{define: F base-fret 4 frets x 1 3 3 2 1}\n");
    EXPECT_EQ(read(text).chords, (std::vector{padEntry("A_m_(open)", {0, 1, 2, 2, 0, kX}, 1),
                                              padEntry("F", {4, 5, 6, 6, 4, kX}, 4)}));
}

TEST(ChordProSheetTest, NamesAreMadeSafeForEveryReader) {
    EXPECT_EQ(chordProName("F#m7b5"), "F#m7b5");
    EXPECT_EQ(chordProName("Am 7\tx"), "Am_7_x");
    EXPECT_EQ(chordProName("{C}"), "(C)");
    EXPECT_EQ(chordProName("\"quoted\""), "_quoted\"");
    EXPECT_EQ(chordProName("'Round"), "_Round");
    EXPECT_EQ(chordProName("Überlänge mit vielen Zeichen darin"), "Überlänge_mit_vielen_Zeichen_");
    EXPECT_EQ(chordProName(chordProName("A b {c}")), chordProName("A b {c}"));
}

// The forms other programs write, each giving the same chord, A minor with its fingers.
TEST(ChordProSheetTest, ReadsTheFormsChordProTakes) {
    const ScratchPadEntry am = padEntry("Am", {0, 1, 2, 2, 0, kX}, 1, fingers({0, 0, 2, 3, 1, 0}));
    const ScratchPadEntry noFingers = padEntry("Am", {0, 1, 2, 2, 0, kX}, 1);
    struct Case {
        const char* line;
        ScratchPadEntry expected;
    };
    const Case cases[] = {
        {"{define: Am base-fret 1 frets x 0 2 2 1 0 fingers 0 0 2 3 1 0}", am},
        {"  {chord: Am base-fret 1 frets x 0 2 2 1 0 fingers - x 2 3 1 N}", am},
        {"{define Am fingers 0 0 2 3 1 0 frets x 0 2 2 1 0}", am},
        {"{DEFINE-guitar:Am Frets X 0 2 2 1 0 Base-Fret 1 fingers 0 0 2 3 1 0}", am},
        {"{define: \"Am\" frets -1 0 2 2 1 0 display A-minor keys 0 3 7 fingers 0 0 2 3 1 0}", am},
        {"{define: Am 1 x 0 2 2 1 0}", noFingers},
        {"{define: Am frets N 0 2 2 1 0 diagram off}", noFingers},
    };
    for (const Case& c : cases) {
        const ChordProReading reading = read(c.line);
        EXPECT_EQ(reading.chords, std::vector{c.expected}) << c.line;
        EXPECT_TRUE(reading.skipped.empty()) << c.line;
    }
    EXPECT_EQ(read("{define: \"A m\" frets x 0 2 2 1 0}").chords.at(0).upperTitle, "A_m");
    EXPECT_EQ(read("{define: Bb frets 1 1 3 3 3 1 fingers T 1 3 3 3 1}").chords.at(0),
              padEntry("Bb", {1, 3, 3, 3, 1, 1}, 1, fingers({5, 1, 3, 3, 3, 1}), 2));
}

// A chord takes the frame from base-fret when that holds it, else the frame from the nut (with
// an open string) or from its lowest fret; one no frame holds is skipped.
TEST(ChordProSheetTest, EachChordGetsAFrameThatHoldsIt) {
    struct Case {
        const char* line;
        std::array<std::uint16_t, 6> frets;
        std::uint16_t base;
    };
    const Case cases[] = {
        {"{define: A base-fret 1 frets x 0 2 2 2 5}", {5, 2, 2, 2, 0, kX}, 1},
        {"{define: D base-fret 1 frets x x 7 7 7 10}", {10, 7, 7, 7, kX, kX}, 7},
        {"{define: E base-fret 3 frets 0 x x x 1 1}", {3, 3, kX, kX, kX, 0}, 1},
        {"{define: G base-fret 15 frets x x 1 1 1 5}", {19, 15, 15, 15, kX, kX}, 15},
    };
    for (const Case& c : cases) {
        const ChordProReading reading = read(c.line);
        ASSERT_EQ(reading.chords.size(), 1u) << c.line;
        EXPECT_EQ(reading.chords[0].stringFret, c.frets) << c.line;
        EXPECT_EQ(reading.chords[0].baseFret, c.base) << c.line;
    }
}

// Every other line passes silently; a chord line that gives no chord is named with its number
// and why.
TEST(ChordProSheetTest, NamesTheLinesItSkips) {
    const ChordProReading reading = read(
        "{title: Song}\n"
        "# {define: Gone frets 0 0 0 0 0 0}\n"
        "[Am]Some [C]words\r\n"
        "{define: Am}\n"
        "{define: X frets 1 2 3}\n"
        "{define: X frets 1 2 3 4 5 y}\n"
        "{define: X base-fret 0 frets 1 1 1 1 1 1}\n"
        "{define: X base-fret frets 1 1 1 1 1 1}\n"
        "{define: X frets 1 1 1 1 1 1 fingers 1 2}\n"
        "{define: X sideways frets 1 1 1 1 1 1}\n"
        "{define: X frets 1 1 1 1 1 7}\n"
        "{define: X base-fret 3 frets 0 1 1 1 1 9}\n"
        "{define: X frets 1 1 1 1 1 25}\n"
        "{define: X frets 0 0 0 0 0 0\n"
        "{define:}\n"
        "{define-ukulele: X frets 0 0 0 0}\n"
        "{chord: E frets 0 2 2 1 0 0}\n");
    using enum ChordProProblem;
    EXPECT_EQ(reading.skipped, (std::vector<SkippedLine>{{4, NoFrets},
                                                         {5, FretCount},
                                                         {6, BadFret},
                                                         {7, BadBaseFret},
                                                         {8, BadBaseFret},
                                                         {9, FingerCount},
                                                         {10, UnknownWord},
                                                         {11, FrameTooSmall},
                                                         {12, FrameTooSmall},
                                                         {13, FrameTooSmall},
                                                         {14, NoClosingBrace},
                                                         {15, NoName}}));
    ASSERT_EQ(reading.chords.size(), 1u);
    EXPECT_EQ(reading.chords[0].upperTitle, "E");
    EXPECT_EQ(problemText(ChordProProblem::FrameTooSmall),
              "the frets span more than a chord frame shows");
}

// The scratch pad holds 36 chords: a longer sheet gives the first 36 and says so.
TEST(ChordProSheetTest, TakesTheFirst36Chords) {
    std::string text;
    for (int i = 1; i <= 40; ++i) {
        text += "{define: C" + std::to_string(i) + " frets x 3 2 0 1 0}\n";
    }
    const ChordProReading reading = read(text);
    ASSERT_EQ(reading.chords.size(), 36u);
    EXPECT_EQ(reading.chords.back().upperTitle, "C36");
    EXPECT_TRUE(reading.moreChords);
    EXPECT_FALSE(read(text.substr(0, text.find("{define: C37"))).moreChords);
}

TEST(ChordProSheetTest, AFileGivesItsChordsAndItsName) {
    MemoryTextFiles files;
    files.files["/songs/Blues in A.cho"] = "\xEF\xBB\xBF{define: A7 frets x 0 2 0 2 0}\n";
    const Result<ChordProReading> reading = readChordProFile(files, "/songs/Blues in A.cho");
    ASSERT_TRUE(reading);
    const LoadedPage page = chordProPage(reading.value(), "/songs/Blues in A.cho");
    EXPECT_EQ(page.pageTitle, "Scratch Pad");
    EXPECT_EQ(page.loadedName, "Blues in A");
    EXPECT_EQ(page.entries, (std::vector{padEntry("A7", {0, 2, 0, 2, 0, kX}, 1)}));
    EXPECT_EQ(readChordProFile(files, "/songs/none.cho").error().kind, EdgeErrorKind::FileNotFound);
}

}  // namespace
}  // namespace melvore
