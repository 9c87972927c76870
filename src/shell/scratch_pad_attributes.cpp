/*
 * Opens the attributes dialog on one scratch pad entry, filled from that entry and the settings'
 * page title, and hands accepted attributes to the document.
 */
#include "shell/scratch_pad_attributes.h"

#include "dialogs/entry_attributes_dialog.h"
#include "dialogs/run_modal.h"
#include "document/chord_document.h"

namespace melvore {

void runScratchPadAttributes(QWidget* parent, ChordDocument& doc, Settings& settings, int entry) {
    // An index outside 0..count-1, which includes any index when the pad is empty, returns before
    // a dialog is built.
    if (entry < 0 || entry >= doc.scratchPad().count()) {
        return;
    }
    EntryAttributesDialog dialog(attributesOf(doc.scratchPad(), entry, settings->pageTitle),
                                 doc.fretNoteGrid(), doc.noteNames(), parent);
    if (runModal(dialog) == QDialog::Accepted) {
        doc.changeScratchPadAttributes(entry, dialog.attributes());
    }
}

}  // namespace melvore
