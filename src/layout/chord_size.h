#pragma once

namespace melvore {

// The four chord sizes: chords per row, frame unit u (logical units), chords per page.
struct ChordSize {
    int chordsPerRow;
    int frameUnit;
    int chordsPerPage;

    int doubleChordsPerRow() const { return 2 * chordsPerRow; }
    // The item of the toolbar's size box ("3" is item 0).
    int comboItem() const { return chordsPerRow - 3; }
    // Bits 1..2 of the "exp" flags word.
    int sizeMode() const { return 6 - chordsPerRow; }
};

// For 3 to 6 chords per row; any other number gives 6.
ChordSize chordSizeForRow(int chordsPerRow);

// The size a frame unit stands for; any unit but 40, 50 and 60 counts as 80.
ChordSize chordSizeForUnit(int frameUnit);

}  // namespace melvore
