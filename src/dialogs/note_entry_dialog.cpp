/*
 * Hosts the Notes and Diagram pages in tabs, keeps the window title on the front page's caption
 * and gathers what OK hands back. Each page's captionChanged retitles the sheet only while that
 * page is in front. A tab switch first validates the page being left. If it passes, the new page
 * looks its notes up again, and its captionChanged then retitles the sheet. m_shownPage records
 * the page last accepted as shown, so a refused switch can be undone.
 */
#include "dialogs/note_entry_dialog.h"

#include <QSignalBlocker>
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
    // Any startPage other than kDiagramPage opens on Notes. The currentChanged connection is made
    // further down, so this first choice runs no validation.
    m_tabs->setCurrentIndex(setup.startPage == kDiagramPage ? kDiagramPage : kNotesPage);
    m_shownPage = m_tabs->currentIndex();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(makeOkCancelButtons(this));

    for (NoteEntryPage* entryPage :
         {static_cast<NoteEntryPage*>(m_notes), static_cast<NoteEntryPage*>(m_diagram)}) {
        connect(entryPage, &NoteEntryPage::captionChanged, this, [this, entryPage] {
            if (m_tabs->currentWidget() == entryPage) {
                showActiveCaption();
            }
        });
    }
    connect(m_tabs, &QTabWidget::currentChanged, this, &NoteEntryDialog::showingPage);
    showActiveCaption();
}

NoteEntryResult NoteEntryDialog::result() const {
    const NoteEntryPage* active = page(m_tabs->currentIndex());
    NoteEntryResult result;
    result.page = m_tabs->currentIndex();
    result.mask = active->noteMask();
    result.flatFlags = active->flatFlags();
    if (active == m_notes) {
        // Only the Notes page carries a chord symbol. The diagram marks and the fret number always
        // come from the Diagram page, whichever page is active.
        result.symbol = m_notes->chordSymbol();
    }
    result.clearPrevious = active->clearPrevious();
    result.diagramMarks = m_diagram->entry().marks();
    result.fretNumber = m_diagram->entry().fretNumber();
    return result;
}

void NoteEntryDialog::accept() {
    if (page(m_tabs->currentIndex())->validatePage()) {
        QDialog::accept();
    }
}

NoteEntryPage* NoteEntryDialog::page(int index) const {
    // The cast relies on each tab being one of the two NoteEntryPage subclasses added in the
    // constructor.
    return static_cast<NoteEntryPage*>(m_tabs->widget(index));
}

// A page with a value out of range keeps the sheet on it. The page that comes to the front
// names its notes afresh: Add on the other page may have filed them meanwhile.
void NoteEntryDialog::showingPage(int index) {
    if (index == m_shownPage) {
        return;
    }
    if (!page(m_shownPage)->validatePage()) {
        // Blocking currentChanged keeps the turn back from re-entering showingPage.
        const QSignalBlocker blocker(m_tabs);
        m_tabs->setCurrentIndex(m_shownPage);
        return;
    }
    m_shownPage = index;
    page(index)->lookUp();
}

void NoteEntryDialog::showActiveCaption() {
    setWindowTitle(page(m_tabs->currentIndex())->caption());
}

}  // namespace melvore
