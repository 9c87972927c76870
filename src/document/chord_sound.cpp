#include "document/chord_sound.h"

#include <algorithm>

namespace melvore {

namespace {

using Kind = EdgeErrorKind;

// The failures of an operation that users are told about.
constexpr std::initializer_list<Kind> kToldOpenFailures = {
    Kind::MidiBadDeviceId, Kind::MidiAllocated, Kind::MidiNoMemory, Kind::MidiInvalidParameter,
    Kind::MidiNoDevice};
constexpr std::initializer_list<Kind> kToldProgramFailures = {
    Kind::MidiInvalidHandle, Kind::MidiBusy, Kind::MidiNoStatusByte};

}  // namespace

ChordSound::ChordSound(Settings& settings, DocumentUi& ui) : m_settings(settings), m_ui(ui) {}

ChordSound::~ChordSound() {
    close();
}

void ChordSound::connect(MidiOut& midi) {
    m_midi = &midi;
    m_deviceCount = midi.deviceNames().size();
}

void ChordSound::open() {
    openDevice();
    sendProgram();
}

void ChordSound::close() {
    m_midi->close();
}

void ChordSound::openDevice() {
    report(m_midi->openByName(m_settings->midiOutputName), kToldOpenFailures);
}

void ChordSound::sendProgram() {
    report(m_midi->setProgram(programForInstrument(m_settings->instrument)), kToldProgramFailures);
}

void ChordSound::report(const Result<void>& result, std::initializer_list<EdgeErrorKind> told) {
    if (!result && m_deviceCount != 0 &&
        std::ranges::find(told, result.error().kind) != told.end()) {
        m_ui.showMessage(userMessage(result.error()), MessageIcon::None);
    }
}

SoundSettings ChordSound::soundSettings() const {
    return {m_settings->instrument, m_settings->velocity, m_settings->duration,
            m_settings->separation};
}

void ChordSound::play(const std::array<std::uint8_t, kStringCount>& frets, const Tuning& tuning,
                      StrumOrder order, int startSlot) {
    for (const TimedNote& note : strumFingering(frets, tuning, soundSettings(), order, startSlot)) {
        m_midi->playNote(note);
    }
}

void ChordSound::apply(const SoundSettings& sound, const std::string& deviceName) {
    const bool instrumentChanged = sound.instrument != m_settings->instrument;
    if (sound != soundSettings()) {
        m_settings.change([&](SettingsRecord& record) {
            record.instrument = sound.instrument;
            record.velocity = sound.velocity;
            record.duration = sound.duration;
            record.separation = sound.separation;
        });
    }
    if (instrumentChanged) {
        sendProgram();
    }
    if (deviceName != m_settings->midiOutputName) {
        m_settings.change([&](SettingsRecord& record) { record.midiOutputName = deviceName; });
        m_midi->close();
        openDevice();
    }
}

}  // namespace melvore
