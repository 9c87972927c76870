#pragma once

#include <array>
#include <string>

#include "dialog_rules/note_entry.h"
#include "layout/note_diagram_geometry.h"
#include "music/notes.h"
#include "music/tuning.h"

namespace melvore {

inline constexpr std::uint8_t kDotMarker = 0x40;
inline constexpr std::uint8_t kEraser = 0;
inline constexpr int kLowestFretNumber = 1;
inline constexpr int kHighestFretNumber = 20;

// The marks of the Diagram page with the fret number of its second row. A string holds one
// mark byte, so a new mark on a string replaces the one before: no string is ever marked in
// two rows.
class DiagramEntry {
public:
    DiagramEntry() { setFretNumber(kLowestFretNumber); }
    DiagramEntry(const DiagramMarks& marks, int fretNumber);

    const DiagramMarks& marks() const { return m_marks; }
    int fretNumber() const { return m_fretNumber; }
    // A number from 1 to 20 becomes the fret number; false, and nothing changes, for others.
    bool setFretNumber(int fretNumber);

    // Marks a string at a row 1..5 with the dot (0x40) or the eraser (0); an eraser leaves the
    // row without a marker.
    void mark(DiagramCell cell, std::uint8_t marker);
    // The row of a string's dot, or 0 when the string has none.
    int dotRow(int string) const;

    // The note under a string's dot, or 0: row 1 the open string, row r the fret
    // r + fret number - 2, less 12 from 12 on.
    NoteBit noteOf(int string, const FretNoteGrid& grid) const;
    NoteMask mask(const FretNoteGrid& grid) const;

private:
    DiagramMarks m_marks;
    int m_fretNumber = kLowestFretNumber;
};

// The label under each string, the 6th string first: the name of the note under its dot, or
// two spaces.
std::array<std::string, 6> diagramLabels(const DiagramEntry& entry, const FretNoteGrid& grid,
                                         const NoteNameTable& names);

// The open-string names from the 6th string to the 1st, one tab between them.
std::string tuningLine(const Tuning& tuning, const NoteNameTable& names);
// "Regular" for the standard tuning, "Open A" ... "Open G", or nothing.
std::string diagramTuningName(const Tuning& tuning);

}  // namespace melvore
