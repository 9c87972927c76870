#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "files/html_page_reader.h"
#include "files/text_files.h"
#include "scratchpad/scratch_pad.h"

namespace melvore {

// Chord sheets in the ChordPro format: a plain list of chord definitions, one a line, UTF-8
// with LF line ends:
//
//   {define: NAME base-fret B frets F6 F5 F4 F3 F2 F1 fingers G6 G5 G4 G3 G2 G1}
//
// B is the frame's first fret (sheetFirstFret: 1 for a frame from the nut). Each fret counts
// from it as ChordPro counts: 0 an open string, x a string not played, and fret f of the neck
// f - B + 1. The fingers (1..4, 5 the thumb, 0 none) are written only for a chord that has some.
//
// NAME is the chord's name made safe for every ChordPro reader (chordProName): no blanks,
// which part a directive's words, and no braces, which end it. A name is kept to 29
// characters, as a chord title is.
std::string writeChordPro(std::span<const ScratchPadEntry> chords);

// A name as a definition writes it: each blank or control character becomes "_", "{" and "}"
// become "(" and ")", a quote that would open a quoted word becomes "_", and only the first
// 29 characters are kept. Names read from a sheet are made the same way, so that a chord
// read, written and read again keeps its name.
std::string chordProName(std::string_view name);

// Why a line of {define} or {chord} does not give a chord of the scratch pad.
enum class ChordProProblem {
    NoClosingBrace,  // the directive does not end on its line
    NoName,
    NoFrets,        // a chord named only, which a ChordPro program looks up in its own library
    FretCount,      // frets for other than six strings
    BadFret,        // a fret that is neither a number nor a mark of a string not played
    BadBaseFret,    // base-fret missing its number, or one outside 1..15
    FingerCount,    // fingers for other than six strings
    UnknownWord,    // a word no chord definition has
    FrameTooSmall,  // frets that no frame of the scratch pad holds
};

struct SkippedLine {
    int line;  // from 1
    ChordProProblem problem;

    bool operator==(const SkippedLine&) const = default;
};

// The chords of a sheet, each an entry with its name as upper title, shown, the fingers that
// were given and the spelling of the name's root and bass (when the name is a chord symbol).
struct ChordProReading {
    std::vector<ScratchPadEntry> chords;  // at most 36
    std::vector<SkippedLine> skipped;
    bool moreChords = false;  // the sheet holds more than 36 chords: the first 36 were read
};

// Reads the {define} and {chord} lines of a sheet, with the short forms ChordPro takes:
// "define:" or "define" (a selector "-guitar" too; one for another instrument passes), the
// words base-fret (1 when not given), frets and fingers in any order, and the older
// {define: NAME B F6 F5 F4 F3 F2 F1}. Frets may be x, X, N, - or -1 for a string not played;
// fingers T for the thumb and x, X, N or - for none (any other finger counts as none).
// The words display, format, diagram, copy, copyall (each with its value) and keys (with its
// numbers) are passed over. A quoted word ("A m" or 'A m') is one word. Every other line is
// passed over silently; a chord line that gives no chord is skipped and named.
//
// The frame is the one from base-fret when it holds the frets: from the nut (1) frets 0..5,
// from B above 1 frets B..B+4 and no open string. Otherwise the chord takes the frame from
// the nut when it has an open string, else the one from its lowest fret; when that does not
// hold the frets either, the chord cannot be drawn and the line is skipped.
ChordProReading readChordPro(std::string_view text);

// The reader looks at no more of a file than this.
inline constexpr std::size_t kMaxChordProBytes = 1024 * 1024;

// Reads the sheet at `path` (its first kMaxChordProBytes, decoded by decodeText). A file that
// cannot be read gives its error.
Result<ChordProReading> readChordProFile(const TextFiles& files, const std::string& path);

// The scratch pad a sheet at `path` gives: its chords, the first page title and the sheet's
// file name without folder and extension.
LoadedPage chordProPage(const ChordProReading& reading, const std::string& path);

// Says why a line was skipped, translated.
std::string problemText(ChordProProblem problem);

}  // namespace melvore
