#include "modules/system_midi_out.h"

#include "modules/sound_module.h"
#include "resources/strings.h"

namespace melvore {

namespace {

// The built-in synthesizer where the sound module could not be loaded: listed, so that the
// failure is told, and failing to open with the reason.
class UnloadedSynthesizer : public MidiOut {
public:
    explicit UnloadedSynthesizer(EdgeError failure) : m_failure(std::move(failure)) {}

    std::vector<std::string> deviceNames() const override { return {kTextSoftwareSynthesizerName}; }

    Result<void> open(int index) override {
        if (index != 0) {
            return EdgeError{EdgeErrorKind::MidiBadDeviceId, std::to_string(index)};
        }
        return m_failure;
    }

    void close() override {}

    Result<void> setProgram(std::uint8_t) override {
        return EdgeError{EdgeErrorKind::MidiInvalidHandle, kTextSoftwareSynthesizerName};
    }

    void playNote(const TimedNote&) override {}

private:
    EdgeError m_failure;
};

// Loads the sound module when the devices are first listed or opened; until then nothing is
// open, so closing, a program and notes need nothing loaded. For one thread.
class SoundModuleMidiOut : public MidiOut {
public:
    std::vector<std::string> deviceNames() const override { return loaded().deviceNames(); }
    std::vector<DeviceInfo> devices() const override { return loaded().devices(); }
    Result<void> open(int index) override { return loaded().open(index); }

    void close() override {
        if (m_out != nullptr) {
            m_out->close();
        }
    }

    Result<void> setProgram(std::uint8_t program) override {
        if (m_out == nullptr) {
            return EdgeError{EdgeErrorKind::MidiInvalidHandle, {}};
        }
        return m_out->setProgram(program);
    }

    void playNote(const TimedNote& note) override {
        if (m_out != nullptr) {
            m_out->playNote(note);
        }
    }

private:
    MidiOut& loaded() const {
        if (m_out == nullptr) {
            const Result<const SoundDevices*> devices = soundDevices();
            if (devices) {
                m_out = devices.value()->makeMidiOut();
            } else {
                m_out = std::make_unique<UnloadedSynthesizer>(devices.error());
            }
        }
        return *m_out;
    }

    mutable std::unique_ptr<MidiOut> m_out;
};

}  // namespace

std::unique_ptr<MidiOut> makeSystemMidiOut() {
    return std::make_unique<SoundModuleMidiOut>();
}

}  // namespace melvore
