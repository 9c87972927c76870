/*
 * A modal dialog over the document's user directory. fillList shows the entries sorted by name,
 * and selecting a line calls choose, which sets the chosen mask and flat flags and the Notes text.
 * Add, Modify and Delete each change the document through changeUserDirectory, then refill the
 * list, then call choose themselves. They must do it in that order, because fillList blocks the
 * list's signals, so a refill never chooses a line on its own. accept reads the chosen values that
 * choose left behind.
 */
#include "dialogs/user_directory_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/add_user_chord_dialog.h"
#include "dialogs/ok_cancel_buttons.h"
#include "dialogs/run_modal.h"
#include "dialogs/single_choice_list.h"
#include "document/chord_document.h"
#include "resources/strings.h"

namespace melvore {

UserDirectoryDialog::UserDirectoryDialog(ChordDocument& doc, QWidget* parent)
    : QDialog(parent),
      m_doc(doc),
      m_list(new SingleChoiceList(this)),
      m_notes(new QLineEdit(this)),
      m_modifyButton(new QPushButton(tr("&Modify"), this)),
      m_deleteButton(new QPushButton(tr("&Delete"), this)) {
    setWindowTitle(tr("User Directory"));

    m_list->setObjectName("userChordList");
    m_list->setAccessibleName(tr("User chords"));
    auto* listLabel = new QLabel(tr("User c&hords"), this);
    listLabel->setBuddy(m_list);
    // What is chosen is what is selected: a line that is only current, or no line, chooses
    // nothing.
    connect(m_list, &QListWidget::itemSelectionChanged, this,
            &UserDirectoryDialog::chooseSelectedLine);
    // The item is made current first, so its selection, and with it the choice, is in place before
    // the accept override checks for a chosen chord.
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        m_list->setCurrentItem(item);
        accept();
    });

    m_notes->setObjectName("notesBox");
    m_notes->setReadOnly(true);
    m_notes->setAccessibleName(tr("Notes"));
    auto* notesLabel = new QLabel(tr("Notes"), this);
    notesLabel->setBuddy(m_notes);

    auto* addButton = new QPushButton(tr("&Add"), this);
    addButton->setObjectName("addButton");
    connect(addButton, &QPushButton::clicked, this, &UserDirectoryDialog::addEntry);
    m_modifyButton->setObjectName("modifyButton");
    connect(m_modifyButton, &QPushButton::clicked, this, &UserDirectoryDialog::modifyEntry);
    m_deleteButton->setObjectName("deleteButton");
    connect(m_deleteButton, &QPushButton::clicked, this, &UserDirectoryDialog::deleteEntry);

    // OK and Cancel stand at the top of the side column, with the edit buttons below them and the
    // notes at the bottom.
    QDialogButtonBox* okCancel = makeOkCancelButtons(this, Qt::Vertical);
    auto* side = new QVBoxLayout;
    side->addWidget(okCancel);
    side->addSpacing(12);
    side->addWidget(addButton);
    side->addWidget(m_modifyButton);
    side->addWidget(m_deleteButton);
    side->addStretch();
    side->addWidget(notesLabel);
    side->addWidget(m_notes);

    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(listLabel);
    listColumn->addWidget(m_list, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(listColumn, 1);
    layout->addLayout(side);

    // The keyboard goes from the list to the buttons, in the order they stand.
    QWidget* previous = m_list;
    // Each widget in the list is linked to the one before it, so Tab runs list, OK/Cancel, Add,
    // Modify, Delete, Notes.
    for (QWidget* next : std::initializer_list<QWidget*>{okCancel, addButton, m_modifyButton,
                                                         m_deleteButton, m_notes}) {
        setTabOrder(previous, next);
        previous = next;
    }

    // Nothing is selected at the start, so the chosen mask stays 0. OK is refused until a line is
    // picked, unless the directory is empty.
    fillList(std::nullopt);
    m_list->setFocus();
}

// Lists the names sorted and selects the line of `selectEntry`, without choosing it.
void UserDirectoryDialog::fillList(std::optional<std::size_t> selectEntry) {
    const std::vector<UserChord>& entries = m_doc.userDirectory().entries();
    const std::vector<std::size_t> order = userChordListOrder(entries);
    // Blocking keeps clear() and setCurrentRow from emitting itemSelectionChanged, so a refill
    // leaves the chosen chord and the Notes text alone.
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    for (std::size_t entry : order) {
        m_list->addItem(QString::fromStdString(entries[entry].name));
    }
    if (selectEntry) {
        // The row is the entry's position in the sorted order. For example, order {2, 0, 1} with
        // entry 0 selects row 1.
        const auto line = std::find(order.begin(), order.end(), *selectEntry);
        m_list->setCurrentRow(static_cast<int>(line - order.begin()));
    }
    // With no entries there is nothing to modify or delete. Add stays enabled.
    m_modifyButton->setEnabled(!entries.empty());
    m_deleteButton->setEnabled(!entries.empty());
}

void UserDirectoryDialog::chooseSelectedLine() {
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    // The selected line is matched back to its entry by its name text. No selection, or a name
    // with no entry, chooses 0/0, which accept treats as nothing chosen.
    const auto entry = selected.isEmpty() ? std::nullopt
                                          : findUserChord(m_doc.userDirectory().entries(),
                                                          selected.first()->text().toStdString());
    if (entry) {
        const UserChord& chord = m_doc.userDirectory().entries()[*entry];
        choose(chord.noteMask(), chord.flatFlags());
    } else {
        choose(0, 0);
    }
}

void UserDirectoryDialog::choose(NoteMask mask, FlatFlags flatFlags) {
    m_chosenMask = mask;
    m_chosenFlatFlags = flatFlags;
    m_notes->setText(QString::fromStdString(userChordNotesText(mask, flatFlags)));
}

// The entry of the selected line; with none selected the user is told so.
std::optional<std::size_t> UserDirectoryDialog::selectedEntry() {
    QListWidgetItem* item = m_list->currentItem();
    // A line that is current but not selected counts as no selection here too, so it matches what
    // chooseSelectedLine chooses.
    if (item == nullptr || !item->isSelected()) {
        showDialogMessage(this, translated(kTextNoSelection).c_str());
        return std::nullopt;
    }
    return findUserChord(m_doc.userDirectory().entries(), item->text().toStdString());
}

void UserDirectoryDialog::addEntry() {
    // The Add dialog opens with no notes and no flats. An empty optional means the user cancelled,
    // and nothing changes.
    const auto chord = runAddNewChordDialog(this, 0, 0, TickForm::Free);
    if (!chord) {
        return;
    }
    m_doc.changeUserDirectory([&chord](UserDirectory& directory) {
        directory.add(chord->name, chord->mask, chord->flatFlags);
    });
    // The refill selects the last index, the place where the new chord is taken to be once add has
    // run.
    fillList(m_doc.userDirectory().entries().size() - 1);
    // Chosen explicitly, because the refill above emitted no selection signal.
    choose(chord->mask, chord->flatFlags);
}

void UserDirectoryDialog::modifyEntry() {
    const auto entry = selectedEntry();
    if (!entry) {
        return;
    }
    // Held as a copy, so the comparison below sees the values from before replace runs.
    const UserChord old = m_doc.userDirectory().entries()[*entry];
    AddUserChordDialog dialog(TickForm::Free, old.noteMask(), old.flatFlags(), this);
    dialog.setModify(m_list->currentItem()->text());
    if (runModal(dialog) != QDialog::Accepted) {
        return;
    }
    const NewUserChord chord = dialog.entry();
    const UserChord changed{chord.name, userChordValue(chord.mask, chord.flatFlags)};
    // If neither the name nor the stored value changed, the document is left as it is. The chord
    // is still chosen either way.
    if (changed.name != old.name || changed.value != old.value) {
        m_doc.changeUserDirectory(
            [&](UserDirectory& directory) { directory.replace(*entry, changed); });
        fillList(*entry);
    }
    choose(chord.mask, chord.flatFlags);
}

void UserDirectoryDialog::deleteEntry() {
    const auto entry = selectedEntry();
    if (!entry) {
        return;
    }
    // After removal the list has no selection and the choice is cleared, so OK asks for a new line
    // while entries remain.
    m_doc.changeUserDirectory([&entry](UserDirectory& directory) { directory.remove(*entry); });
    fillList(std::nullopt);
    choose(0, 0);
}

void UserDirectoryDialog::accept() {
    // 0/0 stands for nothing chosen. It is refused only while the directory has entries, so OK on
    // an empty directory closes with mask 0.
    if (m_chosenMask == 0 && m_chosenFlatFlags == 0 && !m_doc.userDirectory().entries().empty()) {
        showDialogMessage(this, translated(kTextNoSelection).c_str());
        return;
    }
    QDialog::accept();
}

}  // namespace melvore
