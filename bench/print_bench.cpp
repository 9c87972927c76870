// How long printing takes: the 11 pages of a chord with 91 fingerings at three to a row into
// a PDF (under 1 s), and the print preview from the command to its first page (under 300 ms).
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QPdfWriter>
#include <QPrintPreviewDialog>

#include "document/chord_document.h"
#include "document/print_job.h"
#include "draw/faces.h"
#include "draw/paint_context.h"
#include "draw/printed_pages.h"
#include "settings/settings.h"
#include "shell/print_commands.h"

namespace {

using namespace melvore;

// C with chord type 8: 91 fingerings in the regular span, 11 pages of 9.
struct NinetyOneFingerings {
    NinetyOneFingerings() {
        SettingsRecord record;
        record.exp = exp_flags::kRegularSpan;
        record.setSizeMode(3);  // three to a row
        faces = checkFaces(record, installedFaces());
        settings.change([&record](SettingsRecord& current) { current = record; });
        doc.finishStartUp();
        doc.chooseDirectoryChord(noteBitOf(3), 8, false);
    }

    SilentUi ui;
    ViewFaces faces;
    Settings settings;
    ChordDocument doc{settings, ui};
};

void BM_PrintElevenPagesToPdf(benchmark::State& state) {
    NinetyOneFingerings chord;
    const PaintContext context{chord.doc, chord.settings.record(), chord.faces};
    const int pages = printJobOf(chord.doc).pageCount;
    for (auto _ : state) {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        QPdfWriter writer(&pdf);
        if (!printPages(writer, context, 1, pages)) {
            state.SkipWithError("printing failed");
        }
        benchmark::DoNotOptimize(pdf.size());
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_PrintElevenPagesToPdf)->Unit(benchmark::kMillisecond);

void BM_PreviewFirstPage(benchmark::State& state) {
    NinetyOneFingerings chord;
    PrintCommands commands(chord.doc, chord.settings, chord.faces, [](const std::string&) {});
    for (auto _ : state) {
        const std::unique_ptr<QPrintPreviewDialog> preview = commands.previewDialog(nullptr);
        preview->show();
        benchmark::DoNotOptimize(preview->grab());
    }
}
BENCHMARK(BM_PreviewFirstPage)->Unit(benchmark::kMillisecond);

}  // namespace
