#include "dialogs/note_entry_dialog.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "dialogs/diagram_page.h"
#include "dialogs/notes_page.h"
#include "dialogs/ok_cancel_buttons.h"

namespace melvore {

NoteEntryDialog::NoteEntryDialog(const NoteEntrySetup& setup, const FretNoteGrid& grid,
                                 const NoteNameTable& names, ChordLookup lookup, AddChord add,
                                 QWidget* parent)
    : QDialog(parent),
      m_tabs(new QTabWidget(this)),
      m_notes(new NotesPage(setup, lookup, add)),
      m_diagram(new DiagramPage(setup, grid, names, lookup, add)) {
    m_tabs->setAccessibleName(tr("Pages"));
    m_tabs->addTab(m_notes, m_notes->windowTitle());
    m_tabs->addTab(m_diagram, m_diagram->windowTitle());
    m_tabs->setCurrentIndex(setup.startPage == kDiagramPage ? kDiagramPage : kNotesPage);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(makeOkCancelButtons(this));

    for (NoteEntryPage* page :
         {static_cast<NoteEntryPage*>(m_notes), static_cast<NoteEntryPage*>(m_diagram)}) {
        connect(page, &NoteEntryPage::captionChanged, this, [this, page] {
            if (m_tabs->currentWidget() == page) {
                showActiveCaption();
            }
        });
    }
    connect(m_tabs, &QTabWidget::currentChanged, this, &NoteEntryDialog::showActiveCaption);
    showActiveCaption();
}

NoteEntryResult NoteEntryDialog::result() const {
    const auto* page = static_cast<const NoteEntryPage*>(m_tabs->currentWidget());
    NoteEntryResult result;
    result.page = m_tabs->currentIndex();
    result.mask = page->noteMask();
    result.flatFlags = page->flatFlags();
    result.clearPrevious = page->clearPrevious();
    result.diagramMarks = m_diagram->entry().marks();
    result.fretNumber = m_diagram->entry().fretNumber();
    return result;
}

void NoteEntryDialog::showActiveCaption() {
    setWindowTitle(static_cast<const NoteEntryPage*>(m_tabs->currentWidget())->caption());
}

}  // namespace melvore
