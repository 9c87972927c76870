/*
 * Works out a print's page count and orientation from the display mode and chord size. Also builds
 * the tuning line that printed chord pages carry, from the tuning and capo.
 */
#include "document/print_job.h"

#include "document/chord_document.h"
#include "layout/chord_size.h"
#include "music/tuning.h"
#include "resources/fill.h"
#include "resources/strings.h"

namespace melvore {

int printedPageCount(int chords, int chordsPerPage) {
    // Rounds up: 37 chords at 36 a page give (37 + 35) / 36 = 2 pages.
    return chords <= 0 ? 0 : (chords + chordsPerPage - 1) / chordsPerPage;
}

PrintJob printJobOf(const ChordDocument& doc) {
    const int perPage = doc.chordSize().chordsPerPage;
    if (doc.scratchPadMode()) {
        return {printedPageCount(doc.scratchPad().count(), perPage), false};
    }
    if (doc.chordDisplay()) {
        return {printedPageCount(doc.voicingCount(), perPage), false};
    }
    return {1, true};
}

PageTuningLine pageTuningLine(const ChordDocument& doc, FlatFlags flatFlags) {
    if (doc.standardTuning() && doc.capo() == 0) {
        return {};
    }
    std::string notes;
    for (int string = kStringCount - 1; string >= 0; --string) {
        notes += doc.noteName(doc.tuning().notes[string], flatFlags, true).name;
    }
    const std::string capo =
        doc.capo() == 0 ? std::string() : fillNumbers(translated(kTextCapo), {doc.capo()});
    std::string name;
    // A tuning that recognizeTuning cannot name prints its notes alone, and counts as named only
    // when a capo follows.
    if (recognizeTuning(doc.tuning().notes, name) == 0) {
        return {notes + capo, doc.capo() != 0};
    }
    return {name + " (" + notes + ")" + capo, true};
}

}  // namespace melvore
