/*
 * Turns fingerings into timed notes. fingeringSlots puts the MIDI note of each played string into
 * the slot its strum order gives. strumNotes makes a note of each sounding slot, delayed by its
 * slot times the separation, and strumFingering chains the two. singleNote sounds one note with no
 * delay.
 */
#include "sound/timed_notes.h"

#include <algorithm>

#include "music/voicing_finder.h"

namespace melvore {

namespace {

// Velocities outside 0..127 are clamped, so 200 plays at 127 and -5 at 0.
std::uint8_t midiVelocity(const SoundSettings& sound) {
    return static_cast<std::uint8_t>(std::clamp(sound.velocity, 0, 127));
}

}  // namespace

std::vector<TimedNote> strumNotes(const StrumSlots& slots, int startSlot,
                                  const SoundSettings& sound) {
    std::vector<TimedNote> notes;
    // A negative startSlot counts as 0, and a startSlot of 6 or more gives no notes.
    for (int slot = std::max(startSlot, 0); slot < kStringCount; ++slot) {
        if (slots[slot] != 0) {
            notes.push_back(
                {slots[slot], midiVelocity(sound), slot * sound.separation, sound.duration});
        }
    }
    return notes;
}

StrumSlots fingeringSlots(const std::array<std::uint8_t, kStringCount>& frets, const Tuning& tuning,
                          StrumOrder order) {
    StrumSlots slots{};
    for (int string = 0; string < kStringCount; ++string) {
        // With LowestFirst the strings run in reverse, so the 6th string (index 5) lands in slot 0
        // and sounds first.
        const int slot = order == StrumOrder::HighestFirst ? string : kStringCount - 1 - string;
        if (frets[string] < kNotPlayed) {
            slots[slot] = static_cast<std::uint8_t>(tuning.pitches[string] + frets[string]);
        }
    }
    return slots;
}

std::vector<TimedNote> strumFingering(const std::array<std::uint8_t, kStringCount>& frets,
                                      const Tuning& tuning, const SoundSettings& sound,
                                      StrumOrder order, int startSlot) {
    return strumNotes(fingeringSlots(frets, tuning, order), startSlot, sound);
}

TimedNote singleNote(std::uint8_t note, const SoundSettings& sound) {
    return {note, midiVelocity(sound), 0, sound.duration};
}

}  // namespace melvore
