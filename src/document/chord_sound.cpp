#include "document/chord_sound.h"

#include <algorithm>

namespace melvore {

namespace {

using Kind = EdgeErrorKind;

// The failures of an operation that users are told about. The device failing in a way of
// its own (a synthesizer without a sound output) is told with what it said.
constexpr std::initializer_list<Kind> kToldOpenFailures = {
    Kind::MidiBadDeviceId,      Kind::MidiAllocated, Kind::MidiNoMemory,
    Kind::MidiInvalidParameter, Kind::MidiNoDevice,  Kind::MidiFailed};
constexpr std::initializer_list<Kind> kToldProgramFailures = {
    Kind::MidiInvalidHandle, Kind::MidiBusy, Kind::MidiNoStatusByte};

// A message on one line, for the status bar.
std::string oneLine(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
}

}  // namespace

ChordSound::ChordSound(Settings& settings, DocumentUi& ui) : m_settings(settings), m_ui(ui) {}

ChordSound::~ChordSound() {
    close();
}

void ChordSound::connect(MidiOut& midi) {
    m_midi = &midi;
}

void ChordSound::open() {
    // Listing the devices may wait for the system; by the first paint it has answered.
    m_deviceCount = m_midi->deviceNames().size();
    const Result<void> opened = openDevice();
    const Result<void> program = sendProgram();
    // A device that did not open cannot take a program either: the first failure says it.
    if (!opened) {
        reportInStatus(opened, kToldOpenFailures);
    } else {
        reportInStatus(program, kToldProgramFailures);
    }
}

void ChordSound::close() {
    m_midi->close();
}

Result<void> ChordSound::openDevice() {
    Result<void> opened = m_midi->openByName(m_settings->midiOutputName);
    if (opened && m_openFailure) {
        m_ui.showStatus({});  // the reason for the silence is gone
    }
    m_openFailure.reset();
    if (!opened) {
        m_openFailure = opened.error();
    }
    return opened;
}

Result<void> ChordSound::sendProgram() {
    return m_midi->setProgram(programForInstrument(m_settings->instrument));
}

bool ChordSound::told(const Result<void>& result,
                      std::initializer_list<EdgeErrorKind> kinds) const {
    return !result && m_deviceCount != 0 &&
           std::ranges::find(kinds, result.error().kind) != kinds.end();
}

void ChordSound::report(const Result<void>& result, std::initializer_list<EdgeErrorKind> kinds) {
    if (told(result, kinds)) {
        m_ui.showMessage(userMessage(result.error()), MessageIcon::None);
    }
}

void ChordSound::reportInStatus(const Result<void>& result,
                                std::initializer_list<EdgeErrorKind> kinds) {
    if (told(result, kinds)) {
        m_ui.showStatus(oneLine(userMessage(result.error())));
    }
}

std::string ChordSound::silenceReason() const {
    if (!m_openFailure) {
        return {};
    }
    const Result<void> failure = *m_openFailure;
    return told(failure, kToldOpenFailures) ? userMessage(*m_openFailure) : std::string();
}

SoundSettings ChordSound::soundSettings() const {
    return SoundSettings(m_settings.record());
}

void ChordSound::play(const std::array<std::uint8_t, kStringCount>& frets, const Tuning& tuning,
                      StrumOrder order, int startSlot) {
    if (const std::string reason = silenceReason(); !reason.empty()) {
        m_ui.showStatus(oneLine(reason));
    }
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
        report(sendProgram(), kToldProgramFailures);
    }
    if (deviceName == m_settings->midiOutputName) {
        return;
    }
    // The page names the device the stored name opens where that name is empty or gone: the
    // same device stays as it is.
    const std::vector<std::string> names = m_midi->deviceNames();
    const bool sameDevice = deviceIndexByName(names, deviceName) ==
                            deviceIndexByName(names, m_settings->midiOutputName);
    m_settings.change([&](SettingsRecord& record) { record.midiOutputName = deviceName; });
    if (!sameDevice) {
        m_midi->close();
        report(openDevice(), kToldOpenFailures);
    }
}

}  // namespace melvore
