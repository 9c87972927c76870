#pragma once

#include <array>
#include <cstdint>

#include "music/notes.h"
#include "music/tuning.h"

namespace melvore {

inline constexpr int kMaxVoicings = 150;
inline constexpr std::uint8_t kNotPlayed = 21;

// One fingering: the fret of each string (0 open, kNotPlayed for a string left silent) and
// the first fret of the window it was found in, which is also its lowest fret.
struct Voicing {
    std::array<std::uint8_t, kStringCount> frets;
    std::uint8_t window;

    bool operator==(const Voicing&) const = default;
};

struct VoicingList {
    std::array<Voicing, kMaxVoicings> rows;
    int count = 0;
};

enum class Span { Reduced = 0, Regular = 1 };

// Lists every fingering that plays exactly the notes of `mask` within one of the twelve fret
// windows, at most 150 of them: ordered by window, then by the frets of the 1st string, the
// 2nd, ... the 6th, a silent string after every fret.
//
// Within a window a string that can sound a chord note must play one, and some string must
// stand at the window's first fret, so each fingering belongs to exactly one window.
void findVoicings(NoteMask mask, const FretNoteGrid& grid, Span span, VoicingList& out);

struct FretWindow {
    int first;
    int last;
};

// The frets searched for window start 0..11.
FretWindow fretWindow(int start, Span span);

}  // namespace melvore
