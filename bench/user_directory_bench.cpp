// Times naming with a user directory of 2000 entries, for a set the built-in directory knows
// and for one only the user's chords name, and reading a file of 2000 entries.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "files/text_decoding.h"
#include "files/user_directory_file.h"
#include "music/chord_names.h"

namespace {

using namespace melvore;

constexpr int kEntries = 2000;
constexpr NoteMask kMystery = 552;  // C D F#: no built-in chord

// Entries of other unnamed sets, with the named one last, so the walk goes through all.
std::vector<UserChord> userDirectory() {
    std::vector<UserChord> entries;
    for (int i = 0; i < kEntries - 1; ++i) {
        entries.push_back({"Chord number " + std::to_string(i), 0x7FF});
    }
    entries.push_back({"Mystery", kMystery});
    return entries;
}

void BM_NameBuiltInSet(benchmark::State& state) {
    const std::vector<UserChord> entries = userDirectory();
    std::string name;
    for (auto _ : state) {
        benchmark::DoNotOptimize(chordNameOf(1160, entries, name));  // C major
    }
}
BENCHMARK(BM_NameBuiltInSet);

void BM_NameUserSet(benchmark::State& state) {
    const std::vector<UserChord> entries = userDirectory();
    std::string name;
    for (auto _ : state) {
        benchmark::DoNotOptimize(chordNameOf(kMystery, entries, name));
    }
}
BENCHMARK(BM_NameUserSet);

void BM_ReadUserDirectoryFile(benchmark::State& state) {
    const std::string bytes = formatUserDirectory(userDirectory());
    for (auto _ : state) {
        benchmark::DoNotOptimize(parseUserDirectory(decodeText(bytes)));
    }
}
BENCHMARK(BM_ReadUserDirectoryFile);

}  // namespace

BENCHMARK_MAIN();
