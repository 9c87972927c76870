// Times writing a full scratch pad page of 36 titled entries and reading it back.
#include <benchmark/benchmark.h>

#include <string>

#include "files/html_page.h"
#include "files/html_page_reader.h"

namespace {

using namespace melvore;

// Each of the ScratchPad::kCapacity entries has the same barre shape at fret 6. Only the number in
// the upper title tells them apart, and the lower title carries quotes and angle brackets,
// characters that HTML text has to escape.
HtmlPage fullPage() {
    HtmlPage page;
    page.pageTitle = "Thirty-six chords";
    page.pdfBaseName = "full";
    for (int i = 0; i < ScratchPad::kCapacity; ++i) {
        ScratchPadEntry entry;
        entry.stringFret = {6, 6, 7, 8, 8, 6};
        entry.baseFret = 6;
        entry.flatFlags = kFlatBb;
        entry.showTitle = true;
        entry.fingerWord = 0x00600160;
        entry.upperTitle = "Bb major " + std::to_string(i);
        entry.lowerTitle = "barre \"6\" <E form>";
        page.chords.push_back(entry);
    }
    return page;
}

void BM_WriteFullPage(benchmark::State& state) {
    const HtmlPage page = fullPage();
    const FretNoteGrid grid(kStandardTuning.notes);
    // The page and grid are built once outside the loop, so each iteration times writePage alone.
    for (auto _ : state) {
        benchmark::DoNotOptimize(writePage(page, grid));
    }
}
BENCHMARK(BM_WriteFullPage);

void BM_ReadFullPage(benchmark::State& state) {
    // The text is written once before timing, so each iteration measures only readPage on that
    // same full page.
    const std::string text = writePage(fullPage(), FretNoteGrid(kStandardTuning.notes));
    for (auto _ : state) {
        benchmark::DoNotOptimize(readPage(text, "full.html"));
    }
}
BENCHMARK(BM_ReadFullPage);

}  // namespace

BENCHMARK_MAIN();
