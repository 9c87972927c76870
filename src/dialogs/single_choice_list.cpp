#include "dialogs/single_choice_list.h"

#include <QSignalBlocker>

namespace melvore {

SingleChoiceList::SingleChoiceList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A click below the last line empties the selection but leaves the line current, and an
    // assistive tool selects a line without making it current.
    connect(this, &QListWidget::itemSelectionChanged, this,
            &SingleChoiceList::currentFollowsSelection);
}

// Taking the focus, a list asks for its first line to make it current without selecting it;
// it is given none, so that nothing is current that the user did not choose.
void SingleChoiceList::focusInEvent(QFocusEvent* event) {
    m_takingFocus = true;
    QListWidget::focusInEvent(event);
    m_takingFocus = false;
}

QModelIndex SingleChoiceList::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if (m_takingFocus) {
        return {};
    }
    if (currentIndex().isValid() || count() == 0) {
        return QListWidget::moveCursor(action, modifiers);
    }
    // Move from line 0 and put nothing back, so that the line reached differs from the
    // (missing) current one and is therefore selected.
    const QSignalBlocker quiet(selectionModel());
    selectionModel()->setCurrentIndex(model()->index(0, 0), QItemSelectionModel::NoUpdate);
    const QModelIndex next = QListWidget::moveCursor(action, modifiers);
    selectionModel()->clearCurrentIndex();
    return next;
}

// Ctrl+click on the chosen line would leave it current but no longer selected.
QItemSelectionModel::SelectionFlags SingleChoiceList::selectionCommand(const QModelIndex& index,
                                                                       const QEvent* event) const {
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    return command.testFlag(QItemSelectionModel::Deselect) ? QItemSelectionModel::NoUpdate
                                                           : command;
}

void SingleChoiceList::currentFollowsSelection() {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty()) {
        selectionModel()->clearCurrentIndex();
    } else if (currentIndex() != selected.first()) {
        selectionModel()->setCurrentIndex(selected.first(), QItemSelectionModel::NoUpdate);
    }
}

}  // namespace melvore
