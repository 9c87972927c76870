// How long the note-entry sheet takes from the Melvore command to its first frame on screen:
// made from a document, shown and painted once (offscreen). It should stay under 50 ms.
#include <benchmark/benchmark.h>

#include "dialogs/note_entry_dialog.h"
#include "document/chord_document.h"
#include "settings/settings.h"
#include "shell/note_entry_command.h"

namespace {

using namespace melvore;

void BM_OpenNoteEntrySheet(benchmark::State& state) {
    Settings settings;
    SilentUi ui;
    ChordDocument doc(settings, ui);
    doc.acceptNotes(290, kFlatBb, false);
    const ChordLookup lookup = chordLookupOf(doc);
    for (auto _ : state) {
        const NoteEntrySetup setup =
            makeNoteEntrySetup(doc.noteEntryMemory(), {}, doc.tuning(), doc.noteNames());
        NoteEntryDialog sheet(setup, doc.fretNoteGrid(), doc.noteNames(), lookup, {});
        sheet.show();
        benchmark::DoNotOptimize(sheet.grab());
    }
}
BENCHMARK(BM_OpenNoteEntrySheet)->Unit(benchmark::kMillisecond);

}  // namespace
