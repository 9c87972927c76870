#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "music/tuning.h"
#include "sound/sound_settings.h"
#include "sound/timed_note.h"

namespace melvore {

// The order of a strum: lowest string first (a click with the left button) or highest first
// (the right button).
enum class StrumOrder { LowestFirst, HighestFirst };

// A strum's six slots, each a MIDI note or 0 for silence; slot k starts k separations after
// the first.
using StrumSlots = std::array<std::uint8_t, kStringCount>;

// The notes of a strum from slot `startSlot` on. The delay of a note depends on its slot
// alone, so a silent slot leaves a gap of one separation, and starting at slot k delays the
// first note by k separations.
std::vector<TimedNote> strumNotes(const StrumSlots& slots, int startSlot,
                                  const SoundSettings& sound);

// The slots of a fingering: `frets` holds the frets of the strings from the 1st (highest) to
// the 6th, counted from the nut as in a Voicing or a scratch pad entry, so its window or base
// fret plays no part; a fret above 20 (kNotPlayed) leaves its string silent.
StrumSlots fingeringSlots(const std::array<std::uint8_t, kStringCount>& frets, const Tuning& tuning,
                          StrumOrder order);

// The notes that clicking a fingering plays.
std::vector<TimedNote> strumFingering(const std::array<std::uint8_t, kStringCount>& frets,
                                      const Tuning& tuning, const SoundSettings& sound,
                                      StrumOrder order, int startSlot = 0);

// One note sounded at once, as when a single string is tried.
TimedNote singleNote(std::uint8_t note, const SoundSettings& sound);

}  // namespace melvore
