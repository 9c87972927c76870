// Times what the window does after a chord change: the fingering search and a repaint of a
// full page of 36 chord frames into an image of the window's size.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "document/chord_document.h"
#include "draw/faces.h"
#include "draw/paint_context.h"
#include "draw/paint_document.h"
#include "settings/settings.h"

namespace {

using namespace melvore;

void BM_ChordChangeAndFullPageRepaint(benchmark::State& state) {
    SilentUi ui;
    SettingsRecord record;
    record.exp = exp_flags::kRegularSpan;  // six to a row, regular span
    const ViewFaces faces = checkFaces(record, installedFaces());
    Settings settings(record);
    ChordDocument doc(settings, ui);
    doc.finishStartUp();
    PaintContext context{doc, settings.record()};
    context.faces = faces;
    QImage image(1056, 1000, QImage::Format_ARGB32_Premultiplied);
    // C seventh and A diminished seventh both fill the first page of 36.
    const NoteMask chords[] = {1162, 585};
    int next = 0;
    for (auto _ : state) {
        doc.acceptNotes(chords[next], 0, false);
        next ^= 1;
        image.fill(Qt::white);
        QPainter painter(&image);
        paintDocument(painter, context, doc.currentPage());
    }
    state.counters["frames"] = doc.chordsOnPage();
}
BENCHMARK(BM_ChordChangeAndFullPageRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
