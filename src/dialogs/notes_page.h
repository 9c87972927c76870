#pragma once

#include <array>
#include <string>

#include "dialog_rules/notes_selection.h"
#include "dialogs/note_entry_page.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace melvore {

// The Notes page: seventeen note boxes, at most six of them ticked and never both boxes of a
// black key, "Clear", "&Add", "Clear previous selection on initialisation" and a chord symbol
// that ticks its notes as it is typed.
class NotesPage : public NoteEntryPage {
    Q_OBJECT

public:
    NotesPage(const NoteEntrySetup& setup, ChordLookup lookup, AddChord add,
              QWidget* parent = nullptr);

    NoteMask noteMask() const override { return m_selection.mask(); }
    FlatFlags flatFlags() const override { return m_selection.flatFlags(); }
    bool clearPrevious() const override;
    QCheckBox* noteBox(int box) const { return m_boxes[box]; }
    QLineEdit* symbolBox() const { return m_symbol; }
    // The chord symbol typed, when the ticked notes are its notes; empty otherwise.
    std::string chordSymbol() const;
    // False, after naming the nearest known symbols, when the typed symbol is unknown.
    bool validatePage() override;

private:
    void symbolEdited(const QString& text);
    void noteClicked(int box);
    void clearNotes();
    // Shows the selection: ticks, enabled boxes, Clear and Add, the caption.
    void showSelection();

    NotesSelection m_selection;
    std::array<QCheckBox*, kSpelledNoteCount> m_boxes{};
    QCheckBox* m_clearPrevious;
    QPushButton* m_clear;
    QLineEdit* m_symbol;
};

}  // namespace melvore
