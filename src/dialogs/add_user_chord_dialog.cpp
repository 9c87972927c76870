/*
 * Puts a name field and seventeen check boxes over a UserChordTicks model. Every change goes to
 * the model first, and showTicks then copies the model's ticked and enabled states back to every
 * box. OK is refused until refuseEntry finds nothing to object to, and runAddNewChordDialog
 * returns the name and notes only when the dialog is accepted.
 */
#include "dialogs/add_user_chord_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/note_box_place.h"
#include "dialogs/ok_cancel_buttons.h"
#include "dialogs/run_modal.h"

namespace melvore {

AddUserChordDialog::AddUserChordDialog(TickForm form, NoteMask mask, FlatFlags flatFlags,
                                       QWidget* parent)
    : QDialog(parent),
      m_ticks(form, mask, flatFlags),
      m_name(new QLineEdit(this)),
      m_notesGroup(new QGroupBox(tr("Notes"), this)),
      m_clearButton(new QPushButton(tr("&Clear"), this)) {
    setWindowTitle(tr("Add New Chord to User Directory"));

    m_name->setObjectName("chordName");
    // This limits what can be typed to kUserChordNameLimit characters.
    m_name->setMaxLength(kUserChordNameLimit);
    auto* nameLabel = new QLabel(tr("Chord Name"), this);
    nameLabel->setBuddy(m_name);

    auto* grid = new QGridLayout(m_notesGroup);
    for (int box = 0; box < kSpelledNoteCount; ++box) {
        auto* check = new QCheckBox(QString::fromUtf8(kSpelledNotes[box].english), m_notesGroup);
        check->setObjectName(QString("note") + kSpelledNotes[box].english);
        // Toggled rather than clicked: a screen reader toggles the box without a click.
        connect(check, &QCheckBox::toggled, this, [this, box](bool checked) {
            // showTicks calls setChecked, which emits toggled again; the box and the model then
            // already agree, so the guard stops the change from being applied a second time.
            if (checked != m_ticks.ticked(box)) {
                clickNote(box);
            }
        });
        const NoteBoxPlace place = noteBoxPlace(box);
        grid->addWidget(check, place.row, place.column);
        m_boxes[box] = check;
    }

    m_clearButton->setObjectName("clearButton");
    connect(m_clearButton, &QPushButton::clicked, this, &AddUserChordDialog::clearNotes);
    // The notes of a chord come from elsewhere: no frame, no clearing.
    if (form != TickForm::Free) {
        m_notesGroup->setTitle(QString());
        m_notesGroup->setFlat(true);
        m_clearButton->hide();
    }

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(m_name, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_clearButton);
    buttons->addStretch();
    buttons->addWidget(makeOkCancelButtons(this));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(nameRow);
    layout->addWidget(m_notesGroup);
    layout->addLayout(buttons);

    // Called after the boxes exist, so that they open with the model's ticks and with the disabled
    // boxes greyed.
    showTicks();
    m_name->setFocus();
}

// A name read from a file may be longer than the box takes from the keyboard: the box holds
// it whole, and only what the user deletes makes room to type again.
void AddUserChordDialog::setModify(const QString& name) {
    setWindowTitle(tr("Modify Chord in User Directory"));
    // QLineEdit cuts text longer than its maximum, so the limit is raised to the name's length
    // before the text is set. With a 40-character name, deleting 3 characters sets the limit to 37
    // and still allows no typing; typing resumes only once the text is shorter than 35.
    m_name->setMaxLength(std::max(kUserChordNameLimit, static_cast<int>(name.size())));
    m_name->setText(name);
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_name->setMaxLength(std::max(kUserChordNameLimit, static_cast<int>(text.size())));
    });
}

NewUserChord AddUserChordDialog::entry() const {
    return {m_name->text().toStdString(), m_ticks.noteMask(), m_ticks.flatFlags()};
}

void AddUserChordDialog::accept() {
    // On a refusal the dialog stays open, because QDialog::accept is not reached.
    if (const auto refusal = refuseEntry(m_name->text().toStdString(), m_ticks)) {
        showDialogMessage(this, refusal->message.c_str());
        if (refusal->nameAtFault) {
            m_name->setFocus();
        }
        return;
    }
    QDialog::accept();
}

void AddUserChordDialog::clickNote(int box) {
    m_ticks.click(box);
    showTicks();
}

void AddUserChordDialog::clearNotes() {
    m_ticks.clear();
    showTicks();
}

void AddUserChordDialog::showTicks() {
    for (int box = 0; box < kSpelledNoteCount; ++box) {
        // The tick is set before the enabled state, and the guard in the toggled handler keeps
        // setChecked from feeding back into the model.
        m_boxes[box]->setChecked(m_ticks.ticked(box));
        m_boxes[box]->setEnabled(m_ticks.enabled(box));
    }
}

std::optional<NewUserChord> runAddNewChordDialog(QWidget* parent, NoteMask mask,
                                                 FlatFlags flatFlags, TickForm form) {
    // The dialog lives on the stack, and its entry is read after runModal returns and before the
    // dialog is destroyed.
    AddUserChordDialog dialog(form, mask, flatFlags, parent);
    if (runModal(dialog) != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.entry();
}

}  // namespace melvore
