// Times the built-in synthesizer: how soon a click's first note reaches it, and how fast a
// strum renders offline.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "document/chord_document.h"
#include "resources/strings.h"
#include "settings/settings.h"
#include "sound/timed_notes.h"
#include "sound_devices/fluid_synth_out.h"

namespace {

using namespace melvore;
using Clock = std::chrono::steady_clock;

constexpr NoteBit kRootE = 128;
constexpr std::array<std::uint8_t, kStringCount> kOpenE = {0, 0, 1, 2, 2, 0};

// From a click's playFingering to the synthesizer taking the first note-on (manual time),
// with the audio buffers' latency beside it: the two make what the ear waits for. The live
// output plays into ALSA's null device.
void BM_ClickToFirstNoteOn(benchmark::State& state) {
    FluidSynthOut synth(findSoundFont(), {"alsa", "null"});
    if (!synth.waitForSoundFont()) {
        state.SkipWithError("no General MIDI soundfont is installed");
        return;
    }
    SilentUi ui;
    Settings settings;
    settings.change(
        [](SettingsRecord& record) { record.midiOutputName = kTextSoftwareSynthesizerName; });
    ChordDocument doc(settings, ui);
    doc.connectMidiOut(synth);
    doc.finishStartUp();
    doc.openSound();
    if (!doc.silenceReason().empty()) {
        state.SkipWithError(doc.silenceReason().c_str());
        return;
    }
    doc.chooseDirectoryChord(kRootE, 0, false);
    std::vector<double> waitedMs;
    for (auto _ : state) {
        const long before = synth.notesStarted();
        const Clock::time_point click = Clock::now();
        doc.playFingering(0, StrumOrder::LowestFirst, 0);
        while (synth.notesStarted() == before) {
            std::this_thread::yield();
        }
        const std::chrono::duration<double> waited = Clock::now() - click;
        state.SetIterationTime(waited.count());
        waitedMs.push_back(waited.count() * 1000);
        // The strum's other five strings start before the next click.
        while (synth.notesStarted() < before + kStringCount) {
            std::this_thread::yield();
        }
    }
    std::ranges::sort(waitedMs);
    state.counters["median_schedule_ms"] = waitedMs[waitedMs.size() / 2];
    state.counters["worst_schedule_ms"] = waitedMs.back();
    state.counters["buffer_ms"] = synth.bufferLatencyMs();
}
BENCHMARK(BM_ClickToFirstNoteOn)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Renders the open E major strum with its decay, soundfont load included, as melvore-cli
// play --wav does. "realtime" is seconds of sound per second of rendering.
void BM_OfflineStrumRendering(benchmark::State& state) {
    const std::optional<std::string> soundFont = findSoundFont();
    if (!soundFont) {
        state.SkipWithError("no General MIDI soundfont is installed");
        return;
    }
    const std::vector<TimedNote> notes = strumFingering(
        kOpenE, kStandardTuning, SoundSettings{defaultSettings()}, StrumOrder::LowestFirst);
    double seconds = 0;
    for (auto _ : state) {
        const Result<StereoAudio> audio = renderNotes(notes, kDefaultProgram, *soundFont);
        seconds = static_cast<double>(audio.value().left.size()) / audio.value().sampleRate;
    }
    state.counters["sound_s"] = seconds;
    state.counters["realtime"] = benchmark::Counter(
        seconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OfflineStrumRendering)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
