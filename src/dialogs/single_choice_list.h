#pragma once

#include <QListWidget>

namespace melvore {

// A list of which at most one line is chosen, and the line the keyboard is on is always the
// chosen one: no line is ever drawn as current without being selected, so OK and Return take
// exactly the line the user sees. While nothing is chosen the keys move on from line 0, the
// top of the list: Home chooses line 0 and Down line 1.
class SingleChoiceList : public QListWidget {
public:
    explicit SingleChoiceList(QWidget* parent);

protected:
    void focusInEvent(QFocusEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

private:
    void currentFollowsSelection();

    bool m_takingFocus = false;
};

}  // namespace melvore
