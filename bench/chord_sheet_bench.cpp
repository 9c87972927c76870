// Times exporting a full scratch pad of 36 chords as ChordPro and as MusicXML (each should take
// well under 1 ms), and importing the ChordPro sheet back.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "files/chordpro_sheet.h"
#include "files/musicxml_sheet.h"

namespace {

using namespace melvore;

// Barres named as symbols and as copies of the chord display name them, with fingers.
std::vector<ScratchPadEntry> fullPad() {
    std::vector<ScratchPadEntry> chords;
    for (int i = 0; i < ScratchPad::kCapacity; ++i) {
        ScratchPadEntry entry;
        entry.stringFret = {6, 6, 6, 6, 8, 6};
        entry.baseFret = 6;
        entry.flatFlags = kFlatBb;
        entry.showTitle = true;
        entry.fingerWord = 0x00249249;
        entry.upperTitle = i % 2 == 0 ? "Bbm7" : "Bb minor seve_" + std::to_string(i);
        chords.push_back(entry);
    }
    return chords;
}

void BM_ExportChordPro(benchmark::State& state) {
    const std::vector<ScratchPadEntry> chords = fullPad();
    for (auto _ : state) {
        benchmark::DoNotOptimize(writeChordPro(chords));
    }
}
BENCHMARK(BM_ExportChordPro);

void BM_ExportMusicXml(benchmark::State& state) {
    const std::vector<ScratchPadEntry> chords = fullPad();
    const FretNoteGrid grid(kStandardTuning.notes);
    for (auto _ : state) {
        benchmark::DoNotOptimize(writeMusicXml("Thirty-six chords", chords, grid));
    }
}
BENCHMARK(BM_ExportMusicXml);

void BM_ImportChordPro(benchmark::State& state) {
    const std::string sheet = writeChordPro(fullPad());
    for (auto _ : state) {
        benchmark::DoNotOptimize(readChordPro(sheet));
    }
}
BENCHMARK(BM_ImportChordPro);

}  // namespace

BENCHMARK_MAIN();
