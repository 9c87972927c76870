#pragma once

#include "scratchpad/scratch_pad.h"

namespace melvore {

// What the chord sheet formats (ChordPro and MusicXML) keep of a scratch pad entry: the frets,
// the first fret of the frame and the fingers; the entry's upper title is the chord's name.
// Strings are indexed as everywhere (0 = the 1st string); sheets list them from the 6th.

// A fret above this leaves the string silent.
inline constexpr int kSheetHighestFret = 20;

inline bool sheetPlayed(int fret) {
    return fret <= kSheetHighestFret;
}
inline bool sheetFretted(int fret) {
    return fret > 0 && fret <= kSheetHighestFret;
}

// The fret a sheet's frame starts at: the frame's first fret (1 for a frame from the nut), or,
// when a fretted string lies above that fret (in the place above the frame's first fret line),
// the lowest fretted string's fret.
int sheetFirstFret(const ScratchPadEntry& chord);

// The finger a sheet gives a string: 1..4, 5 for the thumb, 0 for none. Only fretted strings
// have one; the finger word's other values (6, 7) draw nothing and give none.
int sheetFinger(const ScratchPadEntry& chord, int string);
bool sheetHasFingers(const ScratchPadEntry& chord);

}  // namespace melvore
