/*
 * Works out what a chord sheet keeps of a scratch pad entry: the frame's first fret, the finger of
 * each fretted string, and whether any string has a finger.
 */
#include "files/chord_sheet.h"

#include <algorithm>

#include "music/tuning.h"

namespace melvore {

int sheetFirstFret(const ScratchPadEntry& chord) {
    // A baseFret of 0 starts the search at 1, and any fretted string below it lowers the result.
    // For example, base 5 with a string at fret 3 gives 3.
    int first = std::max<int>(chord.baseFret, 1);
    for (const int fret : chord.stringFret) {
        if (sheetFretted(fret)) {
            first = std::min(first, fret);
        }
    }
    return first;
}

int sheetFinger(const ScratchPadEntry& chord, int string) {
    const int finger = fingerOf(chord.fingerWord, string);
    return sheetFretted(chord.stringFret[static_cast<std::size_t>(string)]) && finger <= 5 ? finger
                                                                                           : 0;
}

bool sheetHasFingers(const ScratchPadEntry& chord) {
    for (int string = 0; string < kStringCount; ++string) {
        if (sheetFinger(chord, string) != 0) {
            return true;
        }
    }
    return false;
}

}  // namespace melvore
