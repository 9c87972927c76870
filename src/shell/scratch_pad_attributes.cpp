#include "shell/scratch_pad_attributes.h"

#include "dialogs/attr_spad_dlg.h"
#include "dialogs/run_modal.h"
#include "document/mvwin_doc.h"

namespace melvore {

void runScratchPadAttributes(QWidget* parent, CMvwinDoc& doc, Settings& settings, int entry) {
    if (entry < 0 || entry >= doc.scratchPad().count()) {
        return;
    }
    CAttrSPadDlg dialog(attributesOf(doc.scratchPad(), entry, settings->pageTitle),
                        doc.fretNoteGrid(), doc.noteNames(), parent);
    if (runModal(dialog) == QDialog::Accepted) {
        doc.changeScratchPadAttributes(entry, dialog.attributes());
    }
}

}  // namespace melvore
