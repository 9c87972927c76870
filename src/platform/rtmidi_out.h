#pragma once

#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/note_scheduler.h"
#include "sound/midi_out.h"

class RtMidiOut;

namespace melvore {

// The MIDI output ports of the system, through RtMidi: the ALSA sequencer's, then JACK's
// when a JACK server runs. The ports are listed once, on a worker thread from construction on
// (asking the libraries takes tens of ms), and the first use waits for the list; a system
// without a sequencer or a server simply has no ports of that kind.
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
    const std::vector<Port>& ports() const { return m_ports.get(); }
    void send(std::vector<unsigned char> message);

    std::shared_future<std::vector<Port>> m_ports;
    std::mutex m_sendMutex;  // the scheduler's thread and the caller's both send
    std::unique_ptr<::RtMidiOut> m_out;
    std::unique_ptr<NoteScheduler> m_scheduler;
};

}  // namespace melvore
