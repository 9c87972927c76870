#include "shell/scratch_pad_undo.h"

#include "document/chord_document.h"

namespace melvore {

namespace {

// One change of the scratch pad, which the document has already made when it is pushed.
class ScratchPadChange : public QUndoCommand {
public:
    ScratchPadChange(ChordDocument& doc, const ScratchPadEdit& edit)
        : m_doc(doc),
          m_before(edit.before),
          m_after(edit.after),
          m_pageLoaded(edit.kind == ScratchPadEditKind::PageLoaded) {}

    void undo() override { apply(m_before); }
    void redo() override {
        if (m_done) {
            apply(m_after);
        }
        m_done = true;
    }

private:
    void apply(ScratchPad pad) {
        // A page saved with Save As since stays the page, and its PDF the PDF, unless this
        // change chose the page.
        if (!m_pageLoaded) {
            pad.setPagePath(m_doc.scratchPad().pagePath());
            pad.setPagePdf(m_doc.scratchPad().pagePdf());
        }
        m_doc.restoreScratchPad(pad);
    }

    ChordDocument& m_doc;
    const ScratchPad m_before;
    const ScratchPad m_after;
    const bool m_pageLoaded;
    bool m_done = false;
};

}  // namespace

ScratchPadUndo::ScratchPadUndo(ChordDocument& doc, QObject* parent) : QObject(parent), m_doc(doc) {
    m_edits = m_doc.subscribeScratchPadEdits([this](const ScratchPadEdit& edit) {
        if (edit.kind != ScratchPadEditKind::PageSaved) {
            m_stack.push(new ScratchPadChange(m_doc, edit));
        }
        // The pad now holds what its page holds.
        if (edit.kind != ScratchPadEditKind::Changed) {
            m_stack.setClean();
        }
    });
}

ScratchPadUndo::~ScratchPadUndo() {
    // The stack empties itself as it goes, and says so: not to a window that is going too.
    m_stack.blockSignals(true);
}

void ScratchPadUndo::restored(bool pageEdited) {
    m_stack.clear();
    if (pageEdited) {
        m_stack.resetClean();
    } else {
        m_stack.setClean();
    }
}

}  // namespace melvore
