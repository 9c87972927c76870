#pragma once

#include <memory>
#include <vector>

#include "sound/midi_out.h"

namespace melvore {

// The MIDI outputs of several sources as one list of devices: device numbers run through the
// first source's devices, then the next one's. One device of all is open at a time.
class MidiOutChain : public MidiOut {
public:
    explicit MidiOutChain(std::vector<std::unique_ptr<MidiOut>> sources);

    std::vector<std::string> deviceNames() const override;
    std::vector<DeviceInfo> devices() const override;
    Result<void> open(int index) override;
    void close() override;
    Result<void> setProgram(std::uint8_t program) override;
    void playNote(const TimedNote& note) override;

private:
    std::vector<std::unique_ptr<MidiOut>> m_sources;
    MidiOut* m_open = nullptr;
};

// The program's MIDI output: the built-in synthesizer ("Software synthesizer", device 0,
// playing through the desktop's sound server, else ALSA), then every MIDI output port of the
// system (ALSA sequencer, JACK). Its soundfont starts loading on a worker thread here, so the
// call returns at once. On a machine without sound the synthesizer's open() fails with a
// MidiFailed error that says why; the caller shows that once and plays on silently.
std::unique_ptr<MidiOut> makeSystemMidiOut();

}  // namespace melvore
