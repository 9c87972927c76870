#pragma once

#include <QDialog>
#include <array>

#include "dialog_rules/entry_attributes.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace melvore {

class FretNumberSpin;

// "Scratch Pad Chord Attributes": edits one scratch pad entry and the page title. The
// fingering is a grid of radio buttons laid out and drawn like a chord frame, one column per
// string (the 6th on the left) and row 0 for a string not played; the fret number moves the
// frame along the neck and the accidental buttons respell black keys. It names notes through
// `grid` and `names`, which must outlive it, and hands its result out through `attributes`.
class EntryAttributesDialog : public QDialog {
    Q_OBJECT

public:
    EntryAttributesDialog(const EntryAttributes& start, const FretNoteGrid& grid,
                          const NoteNameTable& names, QWidget* parent = nullptr);

    // What OK accepted; until then the starting values.
    const EntryAttributes& attributes() const { return m_result; }

    void accept() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void makeTitleControls();
    void makeFrameControls();
    void makeMarkControls();
    void chooseRow(int string, int row);
    void changeBaseFret(int base);
    void pressAccidental(int string);
    // Shows the frame's rows, the row 1 buttons' state, every note and accidental.
    void showFrame();
    void showNote(int string);

    EntryAttributes m_result;
    const FretNoteGrid& m_grid;
    const NoteNameTable& m_names;
    FrameEdit m_frame;

    QLineEdit* m_pageTitle;
    QCheckBox* m_showPageTitle;
    QLineEdit* m_upperTitle;
    QLineEdit* m_lowerTitle;
    QCheckBox* m_showTitle;
    FretNumberSpin* m_baseFret;
    // Indexed by string: 0 is the 1st string, drawn on the right.
    std::array<std::array<QRadioButton*, kAttributeRows>, kAttributeStrings> m_rows{};
    std::array<QButtonGroup*, kAttributeStrings> m_rowGroups{};
    std::array<QLabel*, kAttributeStrings> m_notes{};
    std::array<QPushButton*, kAttributeStrings> m_accidentals{};
    std::array<QCheckBox*, kAttributeStrings> m_xMarks{};
    std::array<QSpinBox*, kAttributeStrings> m_fingers{};
};

}  // namespace melvore
