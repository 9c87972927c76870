/*
 * Plays notes through FluidSynth, either live or rendered into samples. A FluidSynthOut makes its
 * settings and synthesizer on first need and tries audio drivers on open. Only once a driver works
 * does it start loading the soundfont on a worker thread. A NoteScheduler then starts notes from
 * its own thread, and each start waits for that load. renderNotes builds a separate synthesizer,
 * turns every note into a start and an end at their samples, renders between them, then renders
 * the decay until it falls silent. FluidSynth's errors are kept for the details of either path's
 * failures.
 */
#include "sound_devices/fluid_synth_out.h"

#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <mutex>

#include "resources/strings.h"

namespace melvore {

namespace {

constexpr double kSampleRate = 44100.0;
constexpr int kChannel = 0;
constexpr int kPolyphony = 256;
constexpr double kGain = 0.6;  // FluidSynth's own 0.2 leaves a strum faint
// Eight buffers of 64 frames, 11.6 ms in all: with the scheduler's share a click's first note
// sounds within 20 ms. FluidSynth's own sixteen take 23 ms.
constexpr int kPeriodFrames = 64;
constexpr int kPeriods = 8;

// FluidSynth's own messages go nowhere but the last error, which a failure's detail quotes.
std::mutex logMutex;
// Shared by every instance and by renderNotes and guarded by logMutex; a newer error replaces an
// older one that was never taken.
std::string lastFluidError;

void keepError(int, const char* message, void*) {
    const std::lock_guard lock(logMutex);
    // A null message is stored as empty, so synthFailure then adds no reason.
    lastFluidError = message != nullptr ? message : "";
}

void dropMessage(int, const char*, void*) {}

// FluidSynth's log functions apply to the whole process, so they are set once for all instances:
// panics and errors are kept, everything else is dropped.
void quietenFluidSynth() {
    static std::once_flag once;
    std::call_once(once, [] {
        fluid_set_log_function(FLUID_PANIC, keepError, nullptr);
        fluid_set_log_function(FLUID_ERR, keepError, nullptr);
        fluid_set_log_function(FLUID_WARN, dropMessage, nullptr);
        fluid_set_log_function(FLUID_INFO, dropMessage, nullptr);
        fluid_set_log_function(FLUID_DBG, dropMessage, nullptr);
    });
}

std::string takeLastError() {
    const std::lock_guard lock(logMutex);
    // Taking the error clears it, so a later failure never quotes an older one.
    return std::exchange(lastFluidError, {});
}

// Both the live synthesizer and renderNotes start from these settings; the audio period settings
// matter only where a driver is made.
fluid_settings_t* newSettings() {
    quietenFluidSynth();
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
    fluid_settings_setint(settings, "synth.polyphony", kPolyphony);
    fluid_settings_setnum(settings, "synth.gain", kGain);
    // Samples load with the first program that uses them: the soundfont opens in a few ms and
    // only the instruments played take memory.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings, "audio.period-size", kPeriodFrames);
    fluid_settings_setint(settings, "audio.periods", kPeriods);
    return settings;
}

EdgeError synthFailure(const std::string& what) {
    const std::string reason = takeLastError();
    // For example, a failure message with a kept reason becomes the message, a colon and the
    // reason; with nothing kept it is the message alone.
    return {EdgeErrorKind::MidiFailed, reason.empty() ? what : what + ": " + reason};
}

}  // namespace

// The first of these paths that is a regular file wins. With the error_code overload a filesystem
// error counts as absent instead of throwing.
std::optional<std::string> findSoundFont() {
    static const std::array<const char*, 3> candidates = {
        "/usr/share/sounds/sf2/default-GM.sf2",
        "/usr/share/sounds/sf3/default-GM.sf3",
        "/usr/share/sounds/sf2/TimGM6mb.sf2",
    };
    for (const char* path : candidates) {
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) {
            return path;
        }
    }
    return std::nullopt;
}

void FluidSynthOut::SettingsDeleter::operator()(fluid_settings_t* settings) const {
    delete_fluid_settings(settings);
}

void FluidSynthOut::SynthDeleter::operator()(fluid_synth_t* synth) const {
    delete_fluid_synth(synth);
}

void FluidSynthOut::DriverDeleter::operator()(fluid_audio_driver_t* driver) const {
    delete_fluid_audio_driver(driver);
}

FluidSynthOut::FluidSynthOut(std::optional<std::string> soundFont, AudioOutput output)
    : m_soundFont(std::move(soundFont)), m_output(std::move(output)) {}

// m_settings marks that this ran. If new_fluid_synth fails, the settings stay and the synthesizer
// is not retried, so open reports the same failure each time.
void FluidSynthOut::makeSynth() {
    if (m_settings != nullptr) {
        return;
    }
    m_settings.reset(newSettings());
    m_synth.reset(new_fluid_synth(m_settings.get()));
}

void FluidSynthOut::startLoadingSoundFont() {
    makeSynth();
    fluid_synth_t* synth = m_synth.get();
    // A valid m_loaded means a load has already started. With no soundfont or no synthesizer
    // nothing starts, and m_loaded stays invalid.
    if (m_soundFont && synth != nullptr && !m_loaded.valid()) {
        // The worker gets copies of the synthesizer pointer and the path, not this. share() lets
        // the scheduler's sink and waitForSoundFont both wait on and read the one result.
        m_loaded = std::async(std::launch::async, [synth, path = *m_soundFont] {
                       return fluid_synth_sfload(synth, path.c_str(), 1) != FLUID_FAILED;
                   }).share();
    }
}

// close stops the scheduler and the driver first. A load still running uses m_synth, so it must
// finish before the members, the synthesizer among them, are destroyed.
FluidSynthOut::~FluidSynthOut() {
    close();
    if (m_loaded.valid()) {
        m_loaded.wait();
    }
}

std::vector<std::string> FluidSynthOut::deviceNames() const {
    return {kTextSoftwareSynthesizerName};
}

DeviceInfo FluidSynthOut::deviceInfo() {
    return {.name = kTextSoftwareSynthesizerName,
            .technology = DeviceTechnology::SoftwareSynthesizer,
            .voices = 16,  // one instrument per MIDI channel
            .notes = kPolyphony,
            .features = kFeatureVolume | kFeatureLeftRightVolume};
}

std::vector<DeviceInfo> FluidSynthOut::devices() const {
    return {deviceInfo()};
}

// The checks run in order: device number, synthesizer, soundfont. A second open with a driver
// already running succeeds without changing anything.
Result<void> FluidSynthOut::open(int index) {
    if (index != 0) {
        return EdgeError{EdgeErrorKind::MidiBadDeviceId, std::to_string(index)};
    }
    makeSynth();
    if (m_synth == nullptr) {
        return synthFailure(kTextSynthesizerDidNotStart.source);
    }
    if (!m_soundFont) {
        return EdgeError{EdgeErrorKind::MidiFailed, kTextNoSoundFont.source};
    }
    if (m_driver != nullptr) {
        return {};
    }
    // A configured driver is tried alone; with none configured, PulseAudio is tried first, then
    // ALSA.
    std::vector<AudioOutput> tries = {m_output};
    if (m_output.driver.empty()) {
        tries = {{"pulseaudio", ""}, {"alsa", ""}};
    }
    for (const AudioOutput& output : tries) {
        // Every try writes into the same settings object, so each try replaces audio.driver. A
        // device set by an earlier try stays under that driver's own key.
        fluid_settings_setstr(m_settings.get(), "audio.driver", output.driver.c_str());
        if (!output.device.empty()) {
            fluid_settings_setstr(m_settings.get(), ("audio." + output.driver + ".device").c_str(),
                                  output.device.c_str());
        }
        m_driver.reset(new_fluid_audio_driver(m_settings.get(), m_synth.get()));
        if (m_driver != nullptr) {
            // Without a sound output nothing could play, so the samples stay on disk.
            startLoadingSoundFont();
            // The scheduler's thread holds back notes until the soundfont is there.
            m_scheduler =
                std::make_unique<NoteScheduler>([this](std::uint8_t note, std::uint8_t velocity) {
                    // m_loaded is valid here, because startLoadingSoundFont has just run with both
                    // a soundfont and a synthesizer present. wait() returns once loading has
                    // ended, whether or not it succeeded.
                    m_loaded.wait();
                    fluid_synth_noteon(m_synth.get(), kChannel, note, velocity);
                    // Note ends arrive with velocity 0 and are not counted, so notesStarted()
                    // counts starts only.
                    if (velocity > 0) {
                        m_notesStarted.fetch_add(1, std::memory_order_release);
                    }
                });
            // Errors left by drivers that failed earlier in the loop are dropped, so a later
            // failure does not quote them.
            takeLastError();
            return {};
        }
    }
    // Reached only when every driver failed; the detail quotes the last kept error.
    return synthFailure(kTextNoSoundOutput.source);
}

void FluidSynthOut::close() {
    // The notes still to come go, and those sounding end before the output stops.
    m_scheduler.reset();
    m_driver.reset();
    if (m_synth != nullptr) {
        // Channel -1 silences every channel at once.
        fluid_synth_all_sounds_off(m_synth.get(), -1);
    }
}

Result<void> FluidSynthOut::setProgram(std::uint8_t program) {
    // The synthesizer may exist before open, but a program change needs a running output, so the
    // check is on the driver.
    if (m_driver == nullptr) {
        return EdgeError{EdgeErrorKind::MidiInvalidHandle, kTextSoftwareSynthesizerName};
    }
    // program is an 8-bit value, so only 128 to 255 are refused here.
    if (program > 127) {
        return EdgeError{EdgeErrorKind::MidiInvalidParameter, std::to_string(program)};
    }
    fluid_synth_program_change(m_synth.get(), kChannel, program);
    return {};
}

// Before open or after close there is no scheduler, and the note is dropped without a word.
void FluidSynthOut::playNote(const TimedNote& note) {
    if (m_scheduler != nullptr) {
        m_scheduler->schedule(note);
    }
}

bool FluidSynthOut::waitForSoundFont() {
    startLoadingSoundFont();
    // Starts the load itself if none has started, even before open. Returns false when there is no
    // soundfont or no synthesizer, or when loading failed.
    return m_loaded.valid() && m_loaded.get();
}

double FluidSynthOut::bufferLatencyMs() const {
    if (m_settings == nullptr) {
        // Before the first synthesizer exists, the constants give 64 × 8 / 44100 s ≈ 11.6 ms;
        // after that, the values are read back from the settings.
        return 1000.0 * kPeriodFrames * kPeriods / kSampleRate;
    }
    int periodSize = 0;
    int periods = 0;
    fluid_settings_getint(m_settings.get(), "audio.period-size", &periodSize);
    fluid_settings_getint(m_settings.get(), "audio.periods", &periods);
    return 1000.0 * periodSize * periods / kSampleRate;
}

long FluidSynthOut::notesStarted() const {
    // Acquire pairs with the sink's release increment, which runs on the scheduler's thread.
    return m_notesStarted.load(std::memory_order_acquire);
}

Result<StereoAudio> renderNotes(const std::vector<TimedNote>& notes, std::uint8_t program,
                                const std::string& soundFont) {
    // This synthesizer belongs to the rendering alone, apart from any live one, and the two
    // pointers free it on every return path.
    const std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings(
        newSettings(), delete_fluid_settings);
    const std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth(
        new_fluid_synth(settings.get()), delete_fluid_synth);
    if (synth == nullptr) {
        return synthFailure(kTextSynthesizerDidNotStart.source);
    }
    if (fluid_synth_sfload(synth.get(), soundFont.c_str(), 1) == FLUID_FAILED) {
        return synthFailure(std::string(kTextSoundFontNotLoaded.source) + " " + soundFont);
    }
    fluid_synth_program_change(synth.get(), kChannel, program);

    // Each note's start and end at its sample, in time order, a start before an end.
    struct Event {
        long sample;
        bool end;
        TimedNote note;
    };
    const auto sampleAt = [](int ms) {
        // Negative times clamp to sample 0; 10 ms gives 441 samples.
        return std::lround(std::max(0, ms) * kSampleRate / 1000.0);
    };
    std::vector<Event> events;
    for (const TimedNote& note : notes) {
        // Note numbers 0 and above 127 are skipped, just as NoteScheduler::schedule skips them.
        if (note.note == 0 || note.note > 127) {
            continue;
        }
        events.push_back({sampleAt(note.delayMs), false, note});
        // A zero or negative duration still lasts 1 ms, so a note's end always falls after its
        // start.
        events.push_back({sampleAt(note.delayMs + std::max(1, note.durationMs)), true, note});
    }
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        // At equal samples a start sorts before an end, and stable_sort keeps input order among
        // events that are otherwise equal.
        return a.sample != b.sample ? a.sample < b.sample : !a.end && b.end;
    });

    StereoAudio audio;
    audio.sampleRate = static_cast<int>(kSampleRate);
    const auto renderTo = [&](long sample) {
        const auto from = static_cast<long>(audio.left.size());
        // Events at or before the samples already written render nothing, as for several events at
        // one sample.
        if (sample <= from) {
            return;
        }
        audio.left.resize(static_cast<std::size_t>(sample));
        audio.right.resize(static_cast<std::size_t>(sample));
        // The new frames go after the existing ones: both channels are written from offset `from`
        // with a stride of 1.
        fluid_synth_write_float(synth.get(), static_cast<int>(sample - from), audio.left.data(),
                                static_cast<int>(from), 1, audio.right.data(),
                                static_cast<int>(from), 1);
    };
    for (const Event& event : events) {
        renderTo(event.sample);
        if (event.end) {
            fluid_synth_noteoff(synth.get(), kChannel, event.note.note);
        } else {
            // Velocity 0 would act as a note off, so starts play at velocity 1 or more.
            fluid_synth_noteon(synth.get(), kChannel, event.note.note,
                               std::clamp<int>(event.note.velocity, 1, 127));
        }
    }

    // The decay, a tenth of a second at a time, until it has faded below hearing (-80 dB),
    // for ten seconds at most.
    constexpr long kBlock = 4410;
    constexpr float kSilence = 1e-4F;
    // Each block adds 4410 samples. The quiet block that ends the loop stays in the output, and at
    // most 100 blocks are added.
    for (int block = 0; block < 100; ++block) {
        const long from = static_cast<long>(audio.left.size());
        renderTo(from + kBlock);
        float peak = 0.0F;
        for (auto i = static_cast<std::size_t>(from); i < audio.left.size(); ++i) {
            peak = std::max({peak, std::abs(audio.left[i]), std::abs(audio.right[i])});
        }
        if (peak < kSilence) {
            break;
        }
    }
    return audio;
}

}  // namespace melvore
