#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "sound/device_info.h"
#include "sound/timed_note.h"

namespace melvore {

// A MIDI output device. One device is open at a time; a note plays on its own after its
// delay, so a strum is a run of calls that all return at once, and notes overlap freely.
class MidiOut {
public:
    virtual ~MidiOut() = default;

    // The output devices' names; a device's number is its place in this list.
    virtual std::vector<std::string> deviceNames() const = 0;

    // The devices with what they can do, in the order of deviceNames(); a device that tells
    // nothing about itself shows its name alone.
    virtual std::vector<DeviceInfo> devices() const;

    // Opens device `index`. The caller closes the open device first. A failure leaves no
    // device open; notes played then are dropped.
    virtual Result<void> open(int index) = 0;

    // Opens the device deviceIndexByName finds for `name`.
    Result<void> openByName(std::string_view name);

    // Closes the open device, if any; stopping what still sounds is the device's matter.
    virtual void close() = 0;

    // Selects General MIDI program 0..127 for the notes that follow.
    virtual Result<void> setProgram(std::uint8_t program) = 0;

    // Plays a note. Nothing reports whether it sounded.
    virtual void playNote(const TimedNote& note) = 0;
};

// The number of the last device called exactly `name`; 0 when none is, so a device that went
// away gives way to the first one.
int deviceIndexByName(const std::vector<std::string>& names, std::string_view name);

}  // namespace melvore
