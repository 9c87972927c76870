/*
 * Lets the user pick 3 to 6 chords per row with radio buttons whose group ids are the numbers
 * themselves. The opening value is passed through chordSizeForRow, an event filter on each button
 * takes over the arrow keys, and accept() stores the checked id for the caller to read afterwards.
 */
#include "dialogs/size_dialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/ok_cancel_buttons.h"
#include "layout/chord_size.h"

namespace melvore {

SizeDialog::SizeDialog(int chordsPerRow, QWidget* parent)
    : QDialog(parent),
      m_chordsPerRow(chordSizeForRow(chordsPerRow).chordsPerRow),
      m_choices(new QButtonGroup(this)) {
    setWindowTitle(tr("Size"));

    auto* group = new QGroupBox(tr("Chords per row"), this);
    auto* groupLayout = new QVBoxLayout(group);
    for (int perRow = 3; perRow <= 6; ++perRow) {
        auto* choice = new QRadioButton(QString::number(perRow), group);
        m_choices->addButton(choice, perRow);
        choice->installEventFilter(this);
        groupLayout->addWidget(choice);
        if (perRow == m_chordsPerRow) {
            choice->setChecked(true);
            choice->setFocus();
        }
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(makeOkCancelButtons(this));
}

// All four arrow keys step through the choices and wrap around at the ends, whichever way
// the buttons are laid out.
bool SizeDialog::eventFilter(QObject* watched, QEvent* event) {
    auto* choice = qobject_cast<QAbstractButton*>(watched);
    if (event->type() != QEvent::KeyPress || choice == nullptr || m_choices->id(choice) < 0) {
        return QDialog::eventFilter(watched, event);
    }
    int step = 0;
    switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Down:
        case Qt::Key_Right:
            step = 1;
            break;
        case Qt::Key_Up:
        case Qt::Key_Left:
            step = -1;
            break;
        default:
            return QDialog::eventFilter(watched, event);
    }
    const QList<QAbstractButton*> choices = m_choices->buttons();
    const qsizetype count = choices.size();
    // Adding count before the modulo keeps the index non-negative. For example, stepping back from
    // index 0 of 4 gives (0 - 1 + 4) % 4 = 3, the last button.
    QAbstractButton* next = choices[(choices.indexOf(choice) + step + count) % count];
    next->setChecked(true);
    // The focus reason matches the direction, as Tab and Shift+Tab would give it.
    next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void SizeDialog::accept() {
    // checkedId is the chords-per-row number itself, because the ids were assigned that way.
    m_chordsPerRow = m_choices->checkedId();
    QDialog::accept();
}

}  // namespace melvore
