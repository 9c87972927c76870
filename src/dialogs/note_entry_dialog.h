#pragma once

#include <QDialog>
#include <array>

#include "dialog_rules/note_entry.h"
#include "dialog_rules/note_entry_setup.h"
#include "dialogs/note_entry_page.h"
#include "music/tuning.h"

class QTabWidget;

namespace melvore {

class DiagramPage;
class NotesPage;

// The note-entry sheet: the Notes and Diagram pages, OK and Cancel. Its caption names the
// chord that the active page's notes form.
class NoteEntryDialog : public QDialog {
    Q_OBJECT

public:
    NoteEntryDialog(const NoteEntrySetup& setup, const FretNoteGrid& grid,
                    const NoteNameTable& names, ChordLookup lookup, AddChord add,
                    QWidget* parent = nullptr);

    NotesPage* notesPage() const { return m_notes; }
    DiagramPage* diagramPage() const { return m_diagram; }
    QTabWidget* tabs() const { return m_tabs; }
    // What the active page hands to the document on OK.
    NoteEntryResult result() const;

    void accept() override;

private:
    NoteEntryPage* page(int index) const;
    void showingPage(int index);
    void showActiveCaption();

    QTabWidget* m_tabs;
    NotesPage* m_notes;
    DiagramPage* m_diagram;
    int m_shownPage = kNotesPage;
};

}  // namespace melvore
