#pragma once

#include <QObject>
#include <QUndoStack>

#include "core/observers.h"

namespace melvore {

class ChordDocument;

// Undo and Redo of the scratch pad: every command that changes the pad goes on a QUndoStack
// as the pad before and after it. The stack's clean state says whether the pad still holds
// what its page (the one loaded or saved last) holds.
class ScratchPadUndo : public QObject {
    Q_OBJECT
public:
    // `doc` must outlive this.
    explicit ScratchPadUndo(ChordDocument& doc, QObject* parent = nullptr);
    ~ScratchPadUndo() override;

    QUndoStack& stack() { return m_stack; }
    bool canUndo() const { return m_stack.canUndo(); }
    bool canRedo() const { return m_stack.canRedo(); }
    void undo() { m_stack.undo(); }
    void redo() { m_stack.redo(); }

    // The scratch pad was restored as it was at the last exit, when it did or did not hold
    // edits that its page has not.
    void restored(bool pageEdited);
    // The scratch pad holds edits that its page has not.
    bool pageEdited() const { return !m_stack.isClean(); }

private:
    ChordDocument& m_doc;
    QUndoStack m_stack;
    Subscription m_edits;
};

}  // namespace melvore
