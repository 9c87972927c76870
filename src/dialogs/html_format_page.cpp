/*
 * Builds the HTML options page around a working HtmlFormat copy that each control writes to
 * directly, so format() only returns that copy. The inline-style box enables or disables the font
 * and colour groups. The colour buttons open a colour dialog or reset to plain colours, and each
 * colour change repaints the preview.
 */
#include "dialogs/html_format_page.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/run_modal.h"
#include "files/html_page.h"
#include "settings/setting_descriptors.h"

namespace melvore {

namespace {

// Default gives the colours of a plain page, not the ones a first run starts with.
constexpr int kPlainText = 0x000000;
constexpr int kPlainBackground = 0xFFFFFF;

// Sets the alpha byte to opaque over a 0x00RRGGBB value: 0x336699 becomes the opaque colour with
// red 0x33, green 0x66 and blue 0x99.
QColor qColour(int rgb) {
    return QColor::fromRgb(static_cast<QRgb>(rgb) | 0xFF000000u);
}

}  // namespace

HtmlFormatPage::HtmlFormatPage(const HtmlFormat& format, QWidget* parent)
    : SheetPage(parent),
      m_format(format),
      m_fonts(new QComboBox(this)),
      m_fontGroup(new QGroupBox(tr("Melvore Html Font"), this)),
      m_colourGroup(new QGroupBox(tr("Colour settings"), this)),
      m_preview(new QLabel(tr("Colour settings"), this)),
      m_inlineStyle(new QCheckBox(tr("Enable inline style"), this)),
      m_language(new QCheckBox(tr("Incl. Language tag"), this)) {
    auto* layout = new QVBoxLayout(this);

    m_fonts->setObjectName("htmlFont");
    m_fonts->setAccessibleName(tr("Melvore Html Font"));
    for (const char* font : kHtmlFonts) {
        m_fonts->addItem(font);
    }
    const SettingRange& fonts = rangeOf(&SettingsRecord::htmlFontIndex);
    // An index outside the setting's range shows no selection and stores the range's fallback
    // until the user picks a font.
    const bool listed = fonts.contains(format.fontIndex);
    m_fonts->setCurrentIndex(listed ? format.fontIndex : -1);
    if (!listed) {
        m_format.fontIndex = fonts.fallback;
    }
    // activated fires only on a user's choice, not on setCurrentIndex, so the fallback above stays
    // unless a font is picked.
    connect(m_fonts, &QComboBox::activated, this, [this](int index) {
        if (index >= 0) {
            m_format.fontIndex = index;
        }
    });
    (new QVBoxLayout(m_fontGroup))->addWidget(m_fonts);
    layout->addWidget(m_fontGroup);

    auto* text = new QPushButton(tr("&Text"), m_colourGroup);
    auto* background = new QPushButton(tr("&Background"), m_colourGroup);
    auto* defaults = new QPushButton(tr("&Default"), m_colourGroup);
    connect(text, &QPushButton::clicked, this,
            [this] { chooseColour(m_format.textColour, QT_TR_NOOP("Text colour")); });
    connect(background, &QPushButton::clicked, this,
            [this] { chooseColour(m_format.backgroundColour, QT_TR_NOOP("Background colour")); });
    connect(defaults, &QPushButton::clicked, this, &HtmlFormatPage::setDefaults);
    m_preview->setObjectName("colourPreview");
    m_preview->setAccessibleName(tr("Colour preview"));
    m_preview->setAutoFillBackground(true);
    auto* colours = new QVBoxLayout(m_colourGroup);
    colours->addWidget(m_preview);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(text);
    buttons->addWidget(background);
    buttons->addWidget(defaults);
    colours->addLayout(buttons);
    layout->addWidget(m_colourGroup);

    // Set before the toggled connections below, so the set-up runs neither lambda; showInlineStyle
    // is called explicitly instead.
    m_inlineStyle->setChecked(format.inlineStyle);
    m_language->setChecked(format.language);
    connect(m_inlineStyle, &QCheckBox::toggled, this, [this](bool on) {
        m_format.inlineStyle = on;
        showInlineStyle();
    });
    connect(m_language, &QCheckBox::toggled, this, [this](bool on) { m_format.language = on; });
    layout->addWidget(m_inlineStyle);
    layout->addWidget(m_language);
    showInlineStyle();
    showColours();

    // Connected after all initial values are set, so construction leaves the page unmodified.
    const auto markModified = [this] { setModified(true); };
    for (QPushButton* button : {text, background, defaults}) {
        connect(button, &QPushButton::clicked, this, markModified);
    }
    connect(m_fonts, &QComboBox::activated, this, markModified);
    connect(m_inlineStyle, &QCheckBox::toggled, this, markModified);
    connect(m_language, &QCheckBox::toggled, this, markModified);
}

HtmlFormat HtmlFormatPage::format() const {
    return m_format;
}

void HtmlFormatPage::chooseColour(int& colour, const char* title) {
    QColorDialog chooser(qColour(colour), this);
    chooser.setWindowTitle(tr(title));
    chooser.setOption(QColorDialog::DontUseNativeDialog);
    if (runModal(chooser) == QDialog::Accepted) {
        // Drops the alpha byte to store 0x00RRGGBB; Cancel keeps the old colour.
        colour = static_cast<int>(chooser.selectedColor().rgb() & 0xFFFFFFu);
        showColours();
    }
}

void HtmlFormatPage::setDefaults() {
    m_format.textColour = kPlainText;
    m_format.backgroundColour = kPlainBackground;
    showColours();
}

void HtmlFormatPage::showInlineStyle() {
    // Both groups follow the inline-style flag, while the two check boxes stay enabled.
    m_fontGroup->setEnabled(m_format.inlineStyle);
    m_colourGroup->setEnabled(m_format.inlineStyle);
}

void HtmlFormatPage::showColours() {
    QPalette palette = m_preview->palette();
    palette.setColor(QPalette::WindowText, qColour(m_format.textColour));
    palette.setColor(QPalette::Window, qColour(m_format.backgroundColour));
    m_preview->setPalette(palette);
}

}  // namespace melvore
