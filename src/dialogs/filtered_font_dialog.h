#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "dialog_rules/font_choice.h"
#include "dialogs/face_styles.h"
#include "settings/settings_record.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;

namespace melvore {

// The font dialog of the options pages. Its face list is thinned out: with "Filter fonts"
// ticked only the common text faces remain, unticked every face but the vertical, symbol,
// icon and dingbat ones. The size is kept within the page's limits; style, strike-out,
// underline and colour are chosen as in any font dialog, and a sample shows the result.
class FilteredFontDialog : public QDialog {
    Q_OBJECT

public:
    // Offers the faces of this machine.
    FilteredFontDialog(const FontSetting& setting, FontPage page, bool filterFonts,
                       QWidget* parent = nullptr);
    // Offers `faces`, before filtering.
    FilteredFontDialog(const FontSetting& setting, FontPage page, bool filterFonts,
                       std::vector<std::string> faces, QWidget* parent = nullptr);

    // The setting made of the choice when OK was pressed; until then the opening setting.
    const FontSetting& fontSetting() const { return m_setting; }

    void accept() override;

private:
    void buildControls(bool filterFonts);
    void fillFaces(const std::string& keep);
    void fillStyles();
    void showSample();
    std::string chosenFace() const;
    FontChoice choiceAt(int sizeTenths) const;

    FontSetting m_setting;
    std::string m_openingFace;
    PointLimits m_limits;
    std::vector<std::string> m_allFaces;
    std::vector<std::string> m_faces;  // as listed
    std::vector<FaceStyle> m_styles;
    FontStyle m_style;   // weight and slant as last chosen; the codes as the setting had them
    int m_sampleTenths;  // the last size typed that can be shown
    QListWidget* m_faceList = nullptr;
    QCheckBox* m_filter = nullptr;
    QListWidget* m_styleList = nullptr;
    QComboBox* m_size = nullptr;
    QCheckBox* m_strikeOut = nullptr;
    QCheckBox* m_underline = nullptr;
    QComboBox* m_colour = nullptr;
    QLabel* m_sample = nullptr;
};

// Runs the font dialog for an options page's font button with the page's "Filter fonts"
// state: on OK `setting` takes the choice and the answer is true; Cancel changes nothing.
bool chooseFont(QWidget* parent, FontSetting& setting, FontPage page, bool filterFonts);

}  // namespace melvore
