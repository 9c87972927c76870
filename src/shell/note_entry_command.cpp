/*
 * Opens the note-entry sheet modally from the document's remembered note-entry state and the clear
 * and left-handed settings, with a chord-name lookup over the document's user directory, and
 * passes the sheet's result back only on OK.
 */
#include "shell/note_entry_command.h"

#include "dialogs/note_entry_dialog.h"
#include "document/chord_document.h"
#include "music/chord_names.h"
#include "shell/message_box_ui.h"

namespace melvore {

ChordLookup chordLookupOf(const ChordDocument& doc) {
    // The lambda keeps a reference to doc and reads its user directory at each call, so it must
    // not outlive the document.
    return [&doc](NoteMask mask, std::string& name) {
        return chordNameOf(mask, doc.userDirectory().entries(), name);
    };
}

void runNoteEntry(ChordDocument& doc, const Settings& settings, const AddChord& add,
                  QWidget* parent) {
    // Called before the setup is made, so the sheet is built from the document's state after its
    // note entry has begun.
    doc.beginNoteEntry();
    const NoteEntrySetup setup = makeNoteEntrySetup(
        doc.noteEntryMemory(),
        {settings->notesClearPrevious, settings->diagramClearPrevious, settings->leftHanded},
        doc.tuning(), doc.noteNames());
    NoteEntryDialog sheet(setup, doc.fretNoteGrid(), doc.noteNames(), chordLookupOf(doc), add,
                          parent);
    if (runModal(sheet) == QDialog::Accepted) {
        doc.acceptNoteEntry(sheet.result());
    }
}

}  // namespace melvore
