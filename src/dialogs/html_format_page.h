#pragma once

#include "dialogs/sheet_page.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace melvore {

// The HTML settings: the page heading's font and colours, whether the heading carries them as
// an inline style, and whether the page carries a language tag. Colours are 0x00RRGGBB.
struct HtmlFormat {
    int fontIndex;
    int textColour;
    int backgroundColour;
    bool inlineStyle;
    bool language;

    bool operator==(const HtmlFormat&) const = default;
};

// The HTML page: how saved pages look. The font and colour controls are enabled only while
// the inline style is on; the colour group's preview shows the text colour on the background.
class HtmlFormatPage : public SheetPage {
    Q_OBJECT

public:
    explicit HtmlFormatPage(const HtmlFormat& format, QWidget* parent = nullptr);

    // The values on the page; a font index outside the setting's range that was never changed
    // becomes the range's fallback.
    HtmlFormat format() const;

private:
    void chooseColour(int& colour, const char* title);
    void setDefaults();
    void showInlineStyle();
    void showColours();

    HtmlFormat m_format;
    QComboBox* m_fonts;
    QGroupBox* m_fontGroup;
    QGroupBox* m_colourGroup;
    QLabel* m_preview;
    QCheckBox* m_inlineStyle;
    QCheckBox* m_language;
};

}  // namespace melvore
