#pragma once

#include <atomic>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sound/midi_out.h"
#include "sound_devices/note_scheduler.h"
#include "sound_devices/wav_file.h"

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_audio_driver_t;

namespace melvore {

// The General MIDI soundfont to play with: the system's default one (the largest installed),
// else the small one that always comes with the program; none when neither is there.
std::optional<std::string> findSoundFont();

// Where the live synthesizer plays. No driver: the desktop's sound server (PulseAudio or
// PipeWire's pulse server), else ALSA's default device.
struct AudioOutput {
    std::string driver;  // a FluidSynth audio driver such as "pulseaudio" or "alsa"
    std::string device;  // its device, empty for the driver's default
};

// The built-in synthesizer as a MIDI output with one device, "Software synthesizer". Nothing
// starts before the first open, so a program that makes one early does not wait for it: the
// synthesizer is made then and, once a sound output has opened, the soundfont loads on a
// worker thread; notes played before it has loaded start, late, when it has.
class FluidSynthOut : public MidiOut {
public:
    explicit FluidSynthOut(std::optional<std::string> soundFont = findSoundFont(),
                           AudioOutput output = {});
    ~FluidSynthOut() override;

    std::vector<std::string> deviceNames() const override;
    std::vector<DeviceInfo> devices() const override;
    Result<void> open(int index) override;
    void close() override;
    Result<void> setProgram(std::uint8_t program) override;
    void playNote(const TimedNote& note) override;

    // Waits for the soundfont; true when it loaded.
    bool waitForSoundFont();

    // The time the live output's audio buffers take to play, in ms: the synthesizer's share
    // of a note's latency.
    double bufferLatencyMs() const;

    // How many notes the synthesizer has been told to start, so far.
    long notesStarted() const;

    static DeviceInfo deviceInfo();

private:
    // Makes the synthesizer, once.
    void makeSynth();
    // Starts loading the soundfont on a worker thread, once.
    void startLoadingSoundFont();

    struct SettingsDeleter {
        void operator()(_fluid_hashtable_t* settings) const;
    };
    struct SynthDeleter {
        void operator()(_fluid_synth_t* synth) const;
    };
    struct DriverDeleter {
        void operator()(_fluid_audio_driver_t* driver) const;
    };

    std::optional<std::string> m_soundFont;
    AudioOutput m_output;
    std::unique_ptr<_fluid_hashtable_t, SettingsDeleter> m_settings;
    std::unique_ptr<_fluid_synth_t, SynthDeleter> m_synth;
    std::shared_future<bool> m_loaded;
    std::unique_ptr<_fluid_audio_driver_t, DriverDeleter> m_driver;
    std::atomic<long> m_notesStarted{0};
    std::unique_ptr<NoteScheduler> m_scheduler;
};

// Renders the notes with the built-in synthesizer at 44.1 kHz, as float samples, from the
// first note's start to the end of the last one's decay.
Result<StereoAudio> renderNotes(const std::vector<TimedNote>& notes, std::uint8_t program,
                                const std::string& soundFont);

}  // namespace melvore
