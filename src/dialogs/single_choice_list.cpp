#include "dialogs/single_choice_list.h"

#include <QSignalBlocker>

namespace melvore {

SingleChoiceList::SingleChoiceList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
}

// Taking the focus, a list makes its first line current without selecting it.
void SingleChoiceList::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    const QModelIndex current = currentIndex();
    if (current.isValid() && !selectionModel()->isSelected(current)) {
        selectionModel()->clearCurrentIndex();
    }
}

QModelIndex SingleChoiceList::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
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

}  // namespace melvore
