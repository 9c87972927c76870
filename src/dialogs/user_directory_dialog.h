#pragma once

#include <QDialog>
#include <optional>

#include "music/notes.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace melvore {

class ChordDocument;

// The User Directory dialog: the user chords by name, with Add, Modify and Delete, which
// change the document's directory at once (Cancel keeps them), and OK to choose a chord.
class UserDirectoryDialog : public QDialog {
    Q_OBJECT

public:
    explicit UserDirectoryDialog(ChordDocument& doc, QWidget* parent = nullptr);

    // The notes of the chosen line; 0 when none is chosen.
    NoteMask chosenMask() const { return m_chosenMask; }
    FlatFlags chosenFlatFlags() const { return m_chosenFlatFlags; }

    void accept() override;

private:
    void fillList(std::optional<std::size_t> selectEntry);
    void chooseSelectedLine();
    void choose(NoteMask mask, FlatFlags flatFlags);
    std::optional<std::size_t> selectedEntry();
    void addEntry();
    void modifyEntry();
    void deleteEntry();

    ChordDocument& m_doc;
    QListWidget* m_list;
    QLineEdit* m_notes;
    QPushButton* m_modifyButton;
    QPushButton* m_deleteButton;
    NoteMask m_chosenMask = 0;
    FlatFlags m_chosenFlatFlags = 0;
};

}  // namespace melvore
