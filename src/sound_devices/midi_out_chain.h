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

}  // namespace melvore
