#include "dialogs/display_page.h"

#include <QVBoxLayout>

#include "dialogs/page_controls.h"

namespace melvore {

CDlgPPDisplay::CDlgPPDisplay(const DisplayValues& values, FontChooser chooseFont, QWidget* parent)
    : SheetPage(parent),
      m_values(values),
      m_chooseFont(std::move(chooseFont)),
      m_notesColour(addPageCheck(this, tr("Notes Colour"), values.notesColour)),
      m_notesOnFrets(addPageCheck(this, tr("Notes on frets"), values.notesOnFrets)),
      m_filterFonts(addPageCheck(this, tr("Filter fonts"), values.filterFonts)) {
    auto* fontButton = addPageButton(this, tr("Font Title..."));
    fontButton->setEnabled(static_cast<bool>(m_chooseFont));
    connect(fontButton, &QPushButton::clicked, this, &CDlgPPDisplay::chooseFont);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_notesColour);
    layout->addWidget(m_notesOnFrets);
    layout->addWidget(fontButton);
    layout->addWidget(m_filterFonts);
    layout->addStretch();
}

DisplayValues CDlgPPDisplay::values() const {
    DisplayValues values = m_values;
    values.notesColour = m_notesColour->isChecked();
    values.notesOnFrets = m_notesOnFrets->isChecked();
    values.filterFonts = m_filterFonts->isChecked();
    if (m_chosenFont) {
        values.chordHeaderFont = *m_chosenFont;
    }
    return values;
}

void CDlgPPDisplay::chooseFont() {
    const FontSetting& current = m_chosenFont ? *m_chosenFont : m_values.chordHeaderFont;
    if (auto chosen = m_chooseFont(current, m_filterFonts->isChecked())) {
        m_chosenFont = std::move(chosen);
        setModified(true);
    }
}

}  // namespace melvore
