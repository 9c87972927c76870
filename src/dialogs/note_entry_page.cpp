/*
 * Implements the shared part of the note-entry pages. Subclasses supply the note mask; lookUp
 * turns it into the caption and the Add button's state. Add files the notes through the AddChord
 * callback and then looks them up again.
 */
#include "dialogs/note_entry_page.h"

#include <QMessageBox>
#include <QPushButton>

#include "resources/strings.h"

namespace melvore {

NoteEntryPage::NoteEntryPage(ChordLookup lookup, AddChord add, QWidget* parent)
    : QWidget(parent),
      m_lookup(std::move(lookup)),
      m_add(std::move(add)),
      m_addButton(new QPushButton(tr("&Add"), this)),
      m_caption(kNoteEntryCaption) {
    connect(m_addButton, &QPushButton::clicked, this, &NoteEntryPage::addChord);
}

void NoteEntryPage::lookUp() {
    const NoteEntryLookup found = lookUpNoteEntry(noteMask(), m_lookup);
    m_addButton->setEnabled(found.addEnabled);
    m_caption = QString::fromStdString(found.caption);
    emit captionChanged(m_caption);
}

void NoteEntryPage::addChord() {
    // An empty selection is refused with a warning and never reaches m_add.
    if (noteMask() == 0) {
        QMessageBox box(QMessageBox::Warning, kNoteEntryCaption,
                        QString::fromStdString(translated(kTextNoNotesSelected)), QMessageBox::Ok,
                        this);
        box.exec();
        return;
    }
    // An empty callback is skipped, but the lookup below still runs.
    if (m_add) {
        m_add(noteMask(), flatFlags());
    }
    // A chord just filed names these notes from now on.
    lookUp();
}

}  // namespace melvore
