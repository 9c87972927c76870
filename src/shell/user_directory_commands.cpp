/*
 * Three modal commands that change the user chord directory through the document: choosing a user
 * chord, filing given notes under a typed name, and naming the current chord.
 */
#include "shell/user_directory_commands.h"

#include "dialogs/add_user_chord_dialog.h"
#include "dialogs/run_modal.h"
#include "dialogs/user_directory_dialog.h"
#include "document/chord_document.h"
#include "resources/strings.h"

namespace melvore {

void runUserDirectoryCommand(QWidget* parent, ChordDocument& doc) {
    UserDirectoryDialog dialog(doc, parent);
    if (runModal(dialog) == QDialog::Accepted) {
        doc.chooseUserNotes(dialog.chosenMask(), dialog.chosenFlatFlags());
    }
}

void fileUserChord(QWidget* parent, ChordDocument& doc, NoteMask mask, FlatFlags flatFlags) {
    // When the dialog gives no chord, the directory is left untouched.
    if (const auto chord = runAddNewChordDialog(parent, mask, flatFlags, TickForm::Locked)) {
        doc.changeUserDirectory([&chord](UserDirectory& directory) {
            directory.add(chord->name, chord->mask, chord->flatFlags);
        });
    }
}

void runAddChordCommand(QWidget* parent, ChordDocument& doc) {
    // Only a chord the document reports by the no-chord-found text, that is one without a name,
    // can be added.
    if (doc.chordName() != kTextNoChordIdFound) {
        return;
    }
    // With no notes at all (mask 0) the free form is used; any note picks the chord form.
    const TickForm form = doc.noteMask() == 0 ? TickForm::Free : TickForm::Chord;
    if (const auto chord = runAddNewChordDialog(parent, doc.noteMask(), doc.flatFlags(), form)) {
        doc.nameCurrentChord(chord->name, chord->mask, chord->flatFlags);
    }
}

}  // namespace melvore
