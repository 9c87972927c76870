#pragma once

#include <cstdint>

namespace melvore {

// What a command changed, for the document's observers: the window rebuilds its title and
// status panes and the view draws again, once per command.
enum class Change : std::uint32_t {
    None = 0,
    Chord = 1,            // the current chord, its fingerings and name
    Page = 2,             // the page shown, or the number of pages
    Mode = 4,             // chord display, fretboard or scratch pad
    Tuning = 8,           // the open strings
    Settings = 16,        // a setting, language and chord size included
    ScratchPad = 32,      // the scratch pad's entries
    ChordSize = 64,       // chords per row
    UserDirectory = 128,  // the user's chord names
    Mark = 256,           // the marked area of the page
};

constexpr Change operator|(Change a, Change b) {
    return static_cast<Change>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr Change& operator|=(Change& a, Change b) {
    return a = a | b;
}
constexpr bool any(Change changes, Change wanted) {
    return (static_cast<std::uint32_t>(changes) & static_cast<std::uint32_t>(wanted)) != 0;
}

}  // namespace melvore
