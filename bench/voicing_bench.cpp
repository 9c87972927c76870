// Times the fingering search and the player shape search over every chord of the chord
// directory, in both spans.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <vector>

#include "music/chord_names.h"
#include "music/chord_types.h"
#include "music/player_shape_finder.h"
#include "music/voicing_finder.h"

namespace {

using namespace melvore;

std::vector<NoteMask> directoryChords() {
    std::set<NoteMask> masks;
    for (int root = 0; root < kNoteCount; ++root) {
        for (int type = 0; type < kChordTypeCount; ++type) {
            masks.insert(chordMask(root, type));
        }
    }
    return {masks.begin(), masks.end()};
}

// Reports the time one search of one chord takes, when an iteration searches `chords`.
void countPerChord(benchmark::State& state, std::size_t chords) {
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(chords));
    state.counters["time_per_chord"] =
        benchmark::Counter(static_cast<double>(state.iterations() * chords),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                           benchmark::Counter::OneK::kIs1000);
}

// One iteration searches every chord once.
void BM_FindVoicingsAllChords(benchmark::State& state) {
    const std::vector<NoteMask> chords = directoryChords();
    const FretNoteGrid grid(kStandardTuning.notes);
    const Span span = state.range(0) != 0 ? Span::Regular : Span::Reduced;
    VoicingList list;
    for (auto _ : state) {
        for (NoteMask chord : chords) {
            findVoicings(chord, grid, span, list);
            benchmark::DoNotOptimize(list.count);
        }
    }
    countPerChord(state, chords.size());
}
BENCHMARK(BM_FindVoicingsAllChords)->Arg(0)->Arg(1)->ArgName("regular");

// Each chord timed on its own (averaged over many runs), so that the median and the slow
// tail over all chords and both spans can be read off the counters.
void BM_FindVoicingsSpread(benchmark::State& state) {
    constexpr int kRunsPerChord = 200;
    const std::vector<NoteMask> chords = directoryChords();
    const FretNoteGrid grid(kStandardTuning.notes);
    VoicingList list;
    std::vector<double> microseconds;
    for (auto _ : state) {
        microseconds.clear();
        for (const Span span : {Span::Reduced, Span::Regular}) {
            for (NoteMask chord : chords) {
                const auto start = std::chrono::steady_clock::now();
                for (int run = 0; run < kRunsPerChord; ++run) {
                    findVoicings(chord, grid, span, list);
                    benchmark::DoNotOptimize(list.count);
                }
                const std::chrono::duration<double, std::micro> elapsed =
                    std::chrono::steady_clock::now() - start;
                microseconds.push_back(elapsed.count() / kRunsPerChord);
            }
        }
    }
    std::sort(microseconds.begin(), microseconds.end());
    const auto at = [&](double share) {
        return microseconds[static_cast<std::size_t>(share * (microseconds.size() - 1))];
    };
    state.counters["median_us"] = at(0.5);
    state.counters["p90_us"] = at(0.9);
    state.counters["max_us"] = microseconds.back();
}
BENCHMARK(BM_FindVoicingsSpread)->Iterations(3)->Unit(benchmark::kMillisecond);

// The player shapes of every chord, each with the roots its readings give; the document asks
// for the roots on every search, so they are timed too.
void BM_FindPlayerShapesAllChords(benchmark::State& state) {
    const std::vector<NoteMask> chords = directoryChords();
    const Span span = state.range(0) != 0 ? Span::Regular : Span::Reduced;
    VoicingList list;
    for (auto _ : state) {
        for (NoteMask chord : chords) {
            findPlayerShapes(chord, builtInChordRoots(chord), kStandardTuning, span, list);
            benchmark::DoNotOptimize(list.count);
        }
    }
    countPerChord(state, chords.size());
}
BENCHMARK(BM_FindPlayerShapesAllChords)->Arg(0)->Arg(1)->ArgName("regular");

}  // namespace

BENCHMARK_MAIN();
