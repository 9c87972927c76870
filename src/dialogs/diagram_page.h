#pragma once

#include <array>

#include "dialogs/note_entry_page.h"
#include "music/tuning.h"

class QCheckBox;
class QLabel;
class QRadioButton;

namespace melvore {

class BoundedNumberEdit;
class NoteDiagramInput;

// The Diagram page: the small chord diagram with the note under each string, the fret number
// of its first fret row, the dot and eraser markers, the tuning, "Clear previous selection on
// initialisation" and "&Add".
class DiagramPage : public NoteEntryPage {
    Q_OBJECT

public:
    DiagramPage(const NoteEntrySetup& setup, const FretNoteGrid& grid, const NoteNameTable& names,
                ChordLookup lookup, AddChord add, QWidget* parent = nullptr);

    NoteMask noteMask() const override;
    bool clearPrevious() const override;
    // A typed fret number outside 1 to 20 keeps the page.
    bool validatePage() override;
    const DiagramEntry& entry() const;
    NoteDiagramInput* diagram() const { return m_diagram; }
    QLabel* noteLabel(int string) const { return m_noteLabels[string]; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void marksChanged();

    FretNoteGrid m_grid;
    NoteNameTable m_names;
    NoteDiagramInput* m_diagram;
    std::array<QLabel*, 6> m_noteLabels{};
    QWidget* m_controls;
    BoundedNumberEdit* m_fretNumber;
    QRadioButton* m_dot;
    QRadioButton* m_eraser;
    QCheckBox* m_clearPrevious;
};

}  // namespace melvore
