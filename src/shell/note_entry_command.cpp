#include "shell/note_entry_command.h"

#include "dialogs/melvore_prop_sheet.h"
#include "document/mvwin_doc.h"
#include "music/chord_names.h"
#include "shell/message_box_ui.h"

namespace melvore {

ChordLookup chordLookupOf(const CMvwinDoc& doc) {
    return [&doc](NoteMask mask, std::string& name) {
        return ChordNameOf(mask, doc.userDirectory().entries(), name);
    };
}

void runNoteEntry(CMvwinDoc& doc, const Settings& settings, const AddChord& add, QWidget* parent) {
    doc.beginNoteEntry();
    const NoteEntrySetup setup = makeNoteEntrySetup(
        doc.noteEntryMemory(), {settings->notesClearPrevious, settings->diagramClearPrevious},
        doc.tuning(), doc.noteNames());
    CMelvorePropSheet sheet(setup, doc.fretNoteGrid(), doc.noteNames(), chordLookupOf(doc), add,
                            parent);
    if (runModal(sheet) == QDialog::Accepted) {
        doc.acceptNoteEntry(sheet.result());
    }
}

}  // namespace melvore
