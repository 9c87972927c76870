#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "dialog_rules/user_chord_entry.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace melvore {

// The entry dialog of the user directory: a chord name and the seventeen note boxes. It opens
// on `mask` and `flatFlags` in one of three forms (see TickForm) and hands back the name and
// the ticked notes on OK; the caller files them.
class AddUserChordDialog : public QDialog {
    Q_OBJECT

public:
    AddUserChordDialog(TickForm form, NoteMask mask, FlatFlags flatFlags,
                       QWidget* parent = nullptr);

    // Edits the entry of this name: the caption says so and the name box starts with it.
    void setModify(const QString& name);

    NewUserChord entry() const;

    void accept() override;

private:
    void clickNote(int box);
    void clearNotes();
    void showTicks();

    UserChordTicks m_ticks;
    QLineEdit* m_name;
    QGroupBox* m_notesGroup;
    QPushButton* m_clearButton;
    std::array<QCheckBox*, kSpelledNoteCount> m_boxes{};
};

// Asks for the name of a new user chord of these notes (the Add buttons of the note-entry
// sheet use the locked form, the chord display's menu the chord form); nothing on Cancel.
std::optional<NewUserChord> runAddNewChordDialog(QWidget* parent, NoteMask mask,
                                                 FlatFlags flatFlags, TickForm form);

}  // namespace melvore
