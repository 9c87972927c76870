#pragma once

#include <optional>

#include "dialogs/sheet_page.h"
#include "settings/settings_record.h"

class QButtonGroup;
class QCheckBox;
class QRadioButton;

namespace melvore {

// What the Scratch Pad page shows and edits.
struct ScratchPadPageValues {
    bool pageTitle;
    bool chordTitle;
    bool titleAtBottom;
    TitleJustification justification;
    FontSetting titleFont;
    bool filterFonts;
    // Set all chord titles of the scratch pad once: shown, hidden, or left alone.
    std::optional<bool> showAllTitles;
};

// The Scratch Pad page: page and chord titles, their font, and showing or hiding every
// chord title at once. `changed` says whether the user touched anything on it.
class ScratchPadPage : public SheetPage {
    Q_OBJECT

public:
    ScratchPadPage(const ScratchPadPageValues& values, int entryCount, QWidget* parent = nullptr);

    ScratchPadPageValues values() const;
    bool changed() const { return m_changed; }
    const std::optional<FontSetting>& chosenFont() const { return m_chosenFont; }

private:
    void markChanged();
    void pickFont();

    ScratchPadPageValues m_values;
    std::optional<FontSetting> m_chosenFont;
    bool m_changed = false;
    QCheckBox* m_pageTitle;
    QCheckBox* m_chordTitle;
    QCheckBox* m_titleAtBottom;
    QButtonGroup* m_justification;
    QCheckBox* m_filterFonts;
    QCheckBox* m_setAll;
    QRadioButton* m_display;
    QRadioButton* m_hide;
};

}  // namespace melvore
