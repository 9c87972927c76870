/*
 * Presents several MIDI outputs as one. The device lists are joined in source order, and open maps
 * an overall number to the source that owns it. That source is remembered, so setProgram, playNote
 * and close go to it alone.
 */
#include "sound_devices/midi_out_chain.h"

namespace melvore {

MidiOutChain::MidiOutChain(std::vector<std::unique_ptr<MidiOut>> sources)
    : m_sources(std::move(sources)) {}

std::vector<std::string> MidiOutChain::deviceNames() const {
    std::vector<std::string> names;
    for (const auto& source : m_sources) {
        for (std::string& name : source->deviceNames()) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

std::vector<DeviceInfo> MidiOutChain::devices() const {
    std::vector<DeviceInfo> infos;
    for (const auto& source : m_sources) {
        for (DeviceInfo& info : source->devices()) {
            infos.push_back(std::move(info));
        }
    }
    return infos;
}

Result<void> MidiOutChain::open(int index) {
    // The open device closes first, even if the new open then fails, so at most one source is ever
    // open.
    close();
    if (index >= 0) {
        int first = 0;
        for (const auto& source : m_sources) {
            // For example, with sources of 2 and 3 devices, number 3 opens the second source's
            // device 1.
            const int count = static_cast<int>(source->deviceNames().size());
            if (index < first + count) {
                Result<void> opened = source->open(index - first);
                if (opened) {
                    m_open = source.get();
                }
                return opened;
            }
            first += count;
        }
    }
    // A negative or too large number ends up here. Having no devices at all is reported
    // differently from a bad number.
    if (deviceNames().empty()) {
        return EdgeError{EdgeErrorKind::MidiNoDevice, {}};
    }
    return EdgeError{EdgeErrorKind::MidiBadDeviceId, std::to_string(index)};
}

void MidiOutChain::close() {
    if (m_open != nullptr) {
        m_open->close();
        m_open = nullptr;
    }
}

Result<void> MidiOutChain::setProgram(std::uint8_t program) {
    if (m_open == nullptr) {
        return EdgeError{EdgeErrorKind::MidiInvalidHandle, {}};
    }
    return m_open->setProgram(program);
}

void MidiOutChain::playNote(const TimedNote& note) {
    if (m_open != nullptr) {
        m_open->playNote(note);
    }
}

}  // namespace melvore
