#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "sound/midi_out.h"
#include "sound_devices/note_scheduler.h"

class RtMidiOut;

namespace melvore {

// The MIDI output ports of the system, through RtMidi: the ALSA sequencer's, then JACK's
// when a JACK server runs. The ports are listed once, at the first use (asking the libraries
// takes tens of ms, which a program's start-up need not wait for); a system without a
// sequencer or a server simply has no ports of that kind.
class RtMidiPorts : public MidiOut {
public:
    RtMidiPorts();
    ~RtMidiPorts() override;

    std::vector<std::string> deviceNames() const override;
    std::vector<DeviceInfo> devices() const override;
    Result<void> open(int index) override;
    void close() override;
    Result<void> setProgram(std::uint8_t program) override;
    void playNote(const TimedNote& note) override;

private:
    struct Port {
        int api;  // RtMidi::Api
        unsigned number;
        std::string name;
    };

    static std::vector<Port> listPorts();
    const std::vector<Port>& ports() const;
    void send(std::vector<unsigned char> message);

    mutable std::once_flag m_listed;
    mutable std::vector<Port> m_ports;
    std::mutex m_sendMutex;  // the scheduler's thread and the caller's both send
    std::unique_ptr<::RtMidiOut> m_out;
    std::unique_ptr<NoteScheduler> m_scheduler;
};

}  // namespace melvore
