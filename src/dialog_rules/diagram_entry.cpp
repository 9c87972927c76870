/*
 * Keeps the Diagram page's marks and fret number in packed DiagramMarks bytes and reads notes back
 * from them. setFretNumber writes the number both to the field and to the low five bits of the
 * fret byte, which keeps the two in step. noteOf turns a dot's row into a fret and looks it up in
 * a FretNoteGrid, whose strings run the other way round; mask and diagramLabels both go through
 * noteOf.
 */
#include "dialog_rules/diagram_entry.h"

#include "resources/translation.h"

namespace melvore {

namespace {

constexpr std::uint8_t kRowBits = 0x07;
constexpr std::uint8_t kMarkerBits = 0xC0;
constexpr std::uint8_t kFretBits = 0x1F;

// Mark bytes count strings from the 6th, the grid from the 1st.
int gridString(int string) {
    // Index 0 (the 6th string) becomes grid string 5, and index 5 becomes grid string 0.
    return kStringCount - 1 - string;
}

std::string sharpName(NoteBit note, const NoteNameTable& names) {
    return noteName(names, note, 0, false, false).name;
}

}  // namespace

// An out-of-range fret number falls back to 1, so a restored entry always holds a valid one.
DiagramEntry::DiagramEntry(const DiagramMarks& marks, int fretNumber) : m_marks(marks) {
    if (!setFretNumber(fretNumber)) {
        setFretNumber(kLowestFretNumber);
    }
}

bool DiagramEntry::setFretNumber(int fretNumber) {
    if (fretNumber < kLowestFretNumber || fretNumber > kHighestFretNumber) {
        return false;
    }
    m_fretNumber = fretNumber;
    // Bits 7..5 of the fret byte are kept: a byte of 0xE3 with fret 7 becomes 0xE7.
    m_marks.fret = static_cast<std::uint8_t>((m_marks.fret & ~kFretBits) | fretNumber);
    return true;
}

void DiagramEntry::mark(DiagramCell cell, std::uint8_t marker) {
    if (cell.string < 0 || cell.string >= kStringCount || cell.row < 1 || cell.row > kDiagramRows) {
        return;
    }
    // Only the two marker bits of `marker` and the row go into the byte, so an eraser leaves the
    // row alone.
    m_marks.strings[cell.string] = static_cast<std::uint8_t>((marker & kMarkerBits) | cell.row);
}

int DiagramEntry::dotRow(int string) const {
    const std::uint8_t byte = m_marks.strings[string];
    const int row = byte & kRowBits;
    // A byte without the dot bit, or with a row outside 1..5, counts as no dot.
    return (byte & kDotMarker) != 0 && row >= 1 && row <= kDiagramRows ? row : 0;
}

NoteBit DiagramEntry::noteOf(int string, const FretNoteGrid& grid) const {
    const int row = dotRow(string);
    if (row == 0) {
        return 0;
    }
    // For example, row 3 with fret number 11 gives 12, which wraps to 0. The largest value, row 5
    // with fret number 20, gives 23, which becomes 11, so one subtraction is enough.
    int fret = row == 1 ? 0 : row + m_fretNumber - 2;
    if (fret >= 12) {
        fret -= 12;
    }
    return grid.noteAt(gridString(string), fret);
}

NoteMask DiagramEntry::mask(const FretNoteGrid& grid) const {
    NoteMask mask = 0;
    for (int string = 0; string < kStringCount; ++string) {
        mask |= noteOf(string, grid);
    }
    return mask;
}

std::array<std::string, 6> diagramLabels(const DiagramEntry& entry, const FretNoteGrid& grid,
                                         const NoteNameTable& names) {
    std::array<std::string, 6> labels;
    for (int string = 0; string < kStringCount; ++string) {
        const NoteBit note = entry.noteOf(string, grid);
        labels[string] = note == 0 ? "  " : sharpName(note, names);
    }
    return labels;
}

std::string tuningLine(const Tuning& tuning, const NoteNameTable& names) {
    std::string line;
    for (int string = 0; string < kStringCount; ++string) {
        if (string != 0) {
            line += '\t';
        }
        line += sharpName(tuning.notes[gridString(string)], names);
    }
    return line;
}

std::string diagramTuningName(const Tuning& tuning) {
    if (isStandardTuning(tuning.notes)) {
        return translated(MELVORE_TEXT("DiagramEntry", "Regular"));
    }
    std::string name;
    recognizeTuning(tuning.notes, name);
    return name;
}

}  // namespace melvore
