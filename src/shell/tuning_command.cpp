/*
 * Runs the Tuning page modally on the document's tuning, note names, sound settings and MIDI
 * output, and gives the document the new tuning only when the page is accepted and modified.
 */
#include "shell/tuning_command.h"

#include "dialogs/run_modal.h"
#include "dialogs/tuning_dialog.h"
#include "document/mvwin_doc.h"

namespace melvore {

void runTuningPage(CMvwinDoc& doc, const Settings& settings, QWidget* parent) {
    CTuningDialog page(doc.tuning(), doc.noteNames(), settings->soundStrings, doc.soundSettings(),
                       doc.midiOut(), parent);
    if (runModal(page) == QDialog::Accepted && page.modified()) {
        doc.acceptTuning(page.tuning(), page.soundOnAdjust());
    }
}

}  // namespace melvore
