/*
 * Builds shown-title scratch pad entries from a title, six frets, a base fret and an optional
 * finger word and flat flags. It also prints entries on one line for GoogleTest.
 */
#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>

#include "scratchpad/scratch_pad.h"

namespace melvore {

// An entry named by its upper title, which is shown.
inline ScratchPadEntry padEntry(std::string title, std::array<std::uint16_t, 6> frets,
                                std::uint16_t baseFret, std::uint32_t fingerWord = 0,
                                FlatFlags flatFlags = 0) {
    ScratchPadEntry entry;
    entry.stringFret = frets;
    entry.baseFret = baseFret;
    entry.fingerWord = fingerWord;
    entry.flatFlags = flatFlags;
    // Only the upper title is set. The lower title keeps whatever a default-constructed entry
    // holds.
    entry.showTitle = true;
    // The title is taken by value, so it is moved in rather than copied.
    entry.upperTitle = std::move(title);
    return entry;
}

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
