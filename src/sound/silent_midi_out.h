#pragma once

#include "sound/midi_out.h"

namespace melvore {

// A MIDI output with no device: it lists nothing, opens nothing and drops every note, so a
// program without sound runs silently.
class SilentMidiOut : public MidiOut {
public:
    std::vector<std::string> deviceNames() const override { return {}; }
    Result<void> open(int) override { return EdgeError{EdgeErrorKind::MidiNoDevice, {}}; }
    void close() override {}
    Result<void> setProgram(std::uint8_t) override { return {}; }
    void playNote(const TimedNote&) override {}
};

}  // namespace melvore
