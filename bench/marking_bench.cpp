// Marking a full page of 36 chord frames: each step of a rubber band dragged over the page
// repaints the window, the band and the page drawn into a picture of the window (target under
// 8 ms), and Copy to Clipboard draws the marked page into a
// picture and hands it to the clipboard (target under 50 ms). Offscreen, at 96 DPI.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>

#include "display/page_view.h"
#include "document/chord_document.h"
#include "settings/settings.h"

namespace {

using namespace melvore;

// C seventh fills the first page of 36 at six frames to a row in the regular span.
struct FullPage {
    SilentUi ui;
    Settings settings{[] {
        SettingsRecord record;
        record.exp = exp_flags::kRegularSpan;
        return record;
    }()};
    ChordDocument doc{settings, ui};
    PageView view{doc, settings};

    FullPage() {
        view.resize(1100, 1000);
        view.show();
        view.startUp();
        doc.finishStartUp();
        doc.acceptNotes(1162, 0, false);
        view.updateView(Change::Chord);
    }

    void send(QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, view.viewport()->mapToGlobal(at), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(view.viewport(), &event);
    }
};

void BM_RubberBandOverAFullPage(benchmark::State& state) {
    FullPage page;
    page.send(QEvent::MouseButtonPress, {2, 2}, Qt::LeftButton);
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 100;
        page.send(QEvent::MouseMove, {100 + 9 * step, 100 + 8 * step}, Qt::LeftButton);
        benchmark::DoNotOptimize(page.view.viewport()->grab());
    }
    page.send(QEvent::MouseButtonRelease, {950, 900}, Qt::NoButton);
    state.counters["frames"] = page.doc.chordsOnPage();
}
BENCHMARK(BM_RubberBandOverAFullPage)->Unit(benchmark::kMillisecond);

void BM_CopyAFullPageToTheClipboard(benchmark::State& state) {
    FullPage page;
    page.doc.setMark({0, 0, 1100, 1400}, page.view.screenScale());
    for (auto _ : state) {
        QGuiApplication::clipboard()->setImage(page.view.markedAreaImage());
    }
    state.counters["marked"] = static_cast<double>(page.doc.markedFrames().positions.size());
}
BENCHMARK(BM_CopyAFullPageToTheClipboard)->Unit(benchmark::kMillisecond);

}  // namespace
