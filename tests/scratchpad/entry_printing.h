/*
 * Prints a ScratchPadEntry on one line: frets, base fret, flags, title flag, finger word and
 * quoted titles. GoogleTest finds PrintTo through the entry's namespace.
 */
#pragma once

#include <ostream>

#include "scratchpad/scratch_pad.h"

namespace melvore {

// Scratch pad entries in GoogleTest's failure messages.
inline void PrintTo(const ScratchPadEntry& e, std::ostream* out) {
    *out << "frets";
    for (const auto fret : e.stringFret) {
        *out << ' ' << fret;
    }
    *out << " base " << e.baseFret << " flats " << e.flatFlags << " show " << e.showTitle
         << " fingers " << e.fingerWord << " '" << e.upperTitle << "' '" << e.lowerTitle << "'";
}

}  // namespace melvore
