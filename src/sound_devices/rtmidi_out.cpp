/*
 * Sends MIDI to ALSA sequencer and JACK ports through RtMidi. RtMidiPorts lists the ports of both
 * APIs once, on the first request, and keeps that list. open makes a fresh RtMidiOut for the
 * chosen port and a NoteScheduler whose sink sends note on and note off messages. Every send goes
 * through m_sendMutex, so the scheduler's thread and the caller never use the port at once.
 * RtMidi's warnings and errors become exceptions, which listing, opening and sending catch.
 */
#include "sound_devices/rtmidi_out.h"

#include <alsa/asoundlib.h>
#include <jack/jack.h>
#include <rtmidi/RtMidi.h>

#include <iostream>
#include <sstream>

namespace melvore {

namespace {

constexpr unsigned char kNoteOn = 0x90;      // on channel 1
constexpr unsigned char kNoteOff = 0x80;     // on channel 1
constexpr unsigned char kProgram = 0xC0;     // on channel 1
constexpr unsigned char kController = 0xB0;  // on channel 1
constexpr unsigned char kAllNotesOff = 123;
constexpr const char* kClientName = "Melvore";

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
void ignoreJackMessage(const char*) {}

// While it lives, ALSA's, JACK's and RtMidi's complaints about a missing sequencer or server
// (which RtMidi also throws or reports) stay off the terminal.
class QuietMidiLibraries {
public:
    // cerr's buffer is swapped for a string stream and put back by the destructor. The ALSA and
    // JACK handlers are not restored and stay set after this object goes.
    QuietMidiLibraries() : m_cerr(std::cerr.rdbuf(m_swallowed.rdbuf())) {
        snd_lib_error_set_handler(ignoreAlsaError);
        jack_set_error_function(ignoreJackMessage);
        jack_set_info_function(ignoreJackMessage);
    }
    ~QuietMidiLibraries() { std::cerr.rdbuf(m_cerr); }
    QuietMidiLibraries(const QuietMidiLibraries&) = delete;
    QuietMidiLibraries& operator=(const QuietMidiLibraries&) = delete;

private:
    std::ostringstream m_swallowed;
    std::streambuf* m_cerr;
};

// A warning RtMidi would print (such as "JACK server not running?") ends the attempt.
void throwOnError(RtMidiError::Type type, const std::string& text, void*) {
    // Throwing from the callback makes warnings as well as errors leave the surrounding try block.
    throw RtMidiError(text, type);
}

std::unique_ptr<RtMidiOut> makeOut(RtMidi::Api api) {
    auto out = std::make_unique<RtMidiOut>(api, kClientName);
    out->setErrorCallback(throwOnError, nullptr);
    return out;
}

}  // namespace

RtMidiPorts::RtMidiPorts() = default;

const std::vector<RtMidiPorts::Port>& RtMidiPorts::ports() const {
    // call_once builds the list once, even from const callers on several threads; a port that
    // appears later is never listed.
    std::call_once(m_listed, [this] { m_ports = listPorts(); });
    return m_ports;
}

std::vector<RtMidiPorts::Port> RtMidiPorts::listPorts() {
    const QuietMidiLibraries quiet;
    std::vector<Port> ports;
    // ALSA ports come first, so their device numbers come before JACK's.
    for (const RtMidi::Api api : {RtMidi::LINUX_ALSA, RtMidi::UNIX_JACK}) {
        try {
            const std::unique_ptr<RtMidiOut> out = makeOut(api);
            const unsigned count = out->getPortCount();
            for (unsigned number = 0; number < count; ++number) {
                ports.push_back({api, number, out->getPortName(number)});
            }
        } catch (const RtMidiError&) {
            // No ALSA sequencer, or no JACK server: no ports of that kind.
        }
    }
    return ports;
}

RtMidiPorts::~RtMidiPorts() {
    close();
}

std::vector<std::string> RtMidiPorts::deviceNames() const {
    std::vector<std::string> names;
    for (const Port& port : ports()) {
        names.push_back(port.name);
    }
    return names;
}

std::vector<DeviceInfo> RtMidiPorts::devices() const {
    std::vector<DeviceInfo> infos;
    for (const Port& port : ports()) {
        infos.push_back({.name = port.name, .technology = DeviceTechnology::HardwarePort});
    }
    return infos;
}

Result<void> RtMidiPorts::open(int index) {
    if (ports().empty()) {
        return EdgeError{EdgeErrorKind::MidiNoDevice, {}};
    }
    // Checked before close, so a bad number leaves an open port open.
    if (index < 0 || static_cast<std::size_t>(index) >= ports().size()) {
        return EdgeError{EdgeErrorKind::MidiBadDeviceId, std::to_string(index)};
    }
    close();
    const Port& port = ports()[static_cast<std::size_t>(index)];
    const QuietMidiLibraries quiet;
    try {
        std::unique_ptr<RtMidiOut> out = makeOut(static_cast<RtMidi::Api>(port.api));
        // The port list is as it was at start; look the port up again by its name.
        unsigned number = port.number;
        for (unsigned i = 0; i < out->getPortCount(); ++i) {
            if (out->getPortName(i) == port.name) {
                number = i;
            }
        }
        out->openPort(number, kClientName);
        // The port is swapped in under m_sendMutex, and the scheduler that sends through it starts
        // only after that.
        const std::lock_guard lock(m_sendMutex);
        m_out = std::move(out);
    } catch (const RtMidiError& error) {
        // The old port is already closed at this point, so after a failure nothing is open.
        return EdgeError{EdgeErrorKind::MidiFailed, port.name + ": " + error.getMessage()};
    }
    // The sink captures this; close resets the scheduler before m_out, so the sink never runs
    // without a port.
    m_scheduler = std::make_unique<NoteScheduler>([this](std::uint8_t note, std::uint8_t velocity) {
        if (velocity > 0) {
            send({kNoteOn, note, velocity});
        } else {
            send({kNoteOff, note, 0});
        }
    });
    return {};
}

void RtMidiPorts::close() {
    // The scheduler goes first: its destructor's cancel sends note offs through m_out, which must
    // still exist.
    m_scheduler.reset();
    if (m_out != nullptr) {
        // An All Notes Off controller message goes out before the port is released.
        send({kController, kAllNotesOff, 0});
    }
    const std::lock_guard lock(m_sendMutex);
    m_out.reset();
}

Result<void> RtMidiPorts::setProgram(std::uint8_t program) {
    if (m_out == nullptr) {
        return EdgeError{EdgeErrorKind::MidiInvalidHandle, {}};
    }
    if (program > 127) {
        return EdgeError{EdgeErrorKind::MidiInvalidParameter, std::to_string(program)};
    }
    // A program change has a single data byte, so this message is two bytes long.
    send({kProgram, program});
    return {};
}

void RtMidiPorts::playNote(const TimedNote& note) {
    if (m_scheduler != nullptr) {
        m_scheduler->schedule(note);
    }
}

void RtMidiPorts::send(std::vector<unsigned char> message) {
    // A note end can arrive when no port is set, so the null check happens under the lock.
    const std::lock_guard lock(m_sendMutex);
    if (m_out == nullptr) {
        return;
    }
    try {
        m_out->sendMessage(&message);
    } catch (const RtMidiError&) {
        // A port that went away plays nothing; nothing reports a note's fate.
    }
}

}  // namespace melvore
