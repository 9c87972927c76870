// Times reading a chord symbol: each parse should stay under 1 µs. The table mixes plain,
// long, slash and parenthesised symbols with unknown ones, which are read to the end too.
#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

#include "music/chord_symbol.h"

namespace {

using namespace melvore;

constexpr std::array<std::string_view, 16> kSymbols = {
    "C",       "F#m7b5", "Bbmaj7", "Ebsus2", "G7(b9)", "Dbm(maj9)", "C/E", "Am7/G",
    "E13b9b5", "Ab6/9",  "C6/9/E", "F#ø7",   "BbΔ9",   "Cmaj8",     "H7",  "G#m11/B",
};

void BM_ParseChordSymbol(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string_view symbol : kSymbols) {
            benchmark::DoNotOptimize(parseChordSymbol(symbol));
        }
    }
    // "time_per_symbol" reads in seconds: 1e-6 is the limit.
    state.counters["time_per_symbol"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kSymbols.size()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ParseChordSymbol);

}  // namespace

BENCHMARK_MAIN();
