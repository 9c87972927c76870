/*
 * Builds the Display page from a DisplayValues snapshot: six check boxes take their starting
 * states from it, and a button opens a font chooser. values() starts from the snapshot and
 * overwrites each check box field, and the chord header font once one has been chosen, so fields
 * this page does not edit pass through unchanged.
 */
#include "dialogs/display_page.h"

#include <QVBoxLayout>

#include "dialogs/filtered_font_dialog.h"
#include "dialogs/page_controls.h"

namespace melvore {

DisplayPage::DisplayPage(const DisplayValues& values, QWidget* parent)
    : SheetPage(parent),
      m_values(values),
      m_notesColour(addPageCheck(this, tr("Notes Colour"), values.notesColour)),
      m_notesOnFrets(addPageCheck(this, tr("Notes on frets"), values.notesOnFrets)),
      m_filterFonts(addPageCheck(this, tr("Filter fonts"), values.filterFonts)),
      m_playerShapes(addPageCheck(this, tr("Player shapes"), values.playerShapes)),
      m_capoShapeNames(addPageCheck(this, tr("Shape names with a capo"), values.capoShapeNames)),
      m_slashNames(addPageCheck(this, tr("Slash names"), values.slashNames)) {
    auto* fontButton = addPageButton(this, tr("Font Title..."));
    connect(fontButton, &QPushButton::clicked, this, &DisplayPage::pickFont);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_notesColour);
    layout->addWidget(m_notesOnFrets);
    layout->addWidget(fontButton);
    layout->addWidget(m_filterFonts);
    layout->addWidget(m_playerShapes);
    layout->addWidget(m_capoShapeNames);
    layout->addWidget(m_slashNames);
    layout->addStretch();
}

DisplayValues DisplayPage::values() const {
    DisplayValues values = m_values;
    values.notesColour = m_notesColour->isChecked();
    values.notesOnFrets = m_notesOnFrets->isChecked();
    values.filterFonts = m_filterFonts->isChecked();
    values.playerShapes = m_playerShapes->isChecked();
    values.capoShapeNames = m_capoShapeNames->isChecked();
    values.slashNames = m_slashNames->isChecked();
    if (m_chosenFont) {
        values.chordHeaderFont = *m_chosenFont;
    }
    return values;
}

void DisplayPage::pickFont() {
    // A second pick starts from the first pick rather than from the snapshot's font.
    const FontSetting& current = m_chosenFont ? *m_chosenFont : m_values.chordHeaderFont;
    FontSetting chosen = current;
    // The chooser filters by the box's current state, not its starting one; a cancelled choice
    // leaves the font and the modified flag alone.
    if (chooseFont(this, chosen, FontPage::Display, m_filterFonts->isChecked())) {
        m_chosenFont = std::move(chosen);
        setModified(true);
    }
}

}  // namespace melvore
