#pragma once

#include <optional>

#include "dialogs/font_chooser.h"
#include "dialogs/sheet_page.h"

class QCheckBox;

namespace melvore {

// What the Display page shows and edits.
struct DisplayValues {
    bool notesColour = true;
    bool notesOnFrets = false;
    FontSetting chordHeaderFont;
    bool filterFonts = true;
};

// The Display page: note colours, notes on frets and the chord header font.
class CDlgPPDisplay : public SheetPage {
    Q_OBJECT

public:
    CDlgPPDisplay(const DisplayValues& values, FontChooser chooseFont, QWidget* parent = nullptr);

    DisplayValues values() const;
    // The font the user chose on this page, if any.
    const std::optional<FontSetting>& chosenFont() const { return m_chosenFont; }

private:
    void chooseFont();

    DisplayValues m_values;
    FontChooser m_chooseFont;
    std::optional<FontSetting> m_chosenFont;
    QCheckBox* m_notesColour;
    QCheckBox* m_notesOnFrets;
    QCheckBox* m_filterFonts;
};

}  // namespace melvore
