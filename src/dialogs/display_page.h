#pragma once

#include <optional>

#include "dialogs/sheet_page.h"
#include "settings/settings_record.h"

class QCheckBox;

namespace melvore {

// What the Display page shows and edits.
struct DisplayValues {
    bool notesColour;
    bool notesOnFrets;
    FontSetting chordHeaderFont;
    bool filterFonts;
    bool playerShapes;
    bool capoShapeNames;
    bool slashNames;
};

// The Display page: note colours, notes on frets, the chord header font, which shapes the
// chord lists hold, whether a chord header names the shape played behind a capo and whether
// fingerings over another bass than the root are titled with it.
class DisplayPage : public SheetPage {
    Q_OBJECT

public:
    explicit DisplayPage(const DisplayValues& values, QWidget* parent = nullptr);

    DisplayValues values() const;
    // The font the user chose on this page, if any.
    const std::optional<FontSetting>& chosenFont() const { return m_chosenFont; }

private:
    void pickFont();

    DisplayValues m_values;
    std::optional<FontSetting> m_chosenFont;
    QCheckBox* m_notesColour;
    QCheckBox* m_notesOnFrets;
    QCheckBox* m_filterFonts;
    QCheckBox* m_playerShapes;
    QCheckBox* m_capoShapeNames;
    QCheckBox* m_slashNames;
};

}  // namespace melvore
