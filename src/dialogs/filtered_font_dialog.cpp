/*
 * Runs the options pages' font dialog: a face list, a style list rebuilt for each face, an
 * editable size box, effect controls and a live sample. A face choice flows through fillFaces and
 * fillStyles into m_styles, and a style pick writes into m_style. Every control change ends in
 * showSample, which builds its font from choiceAt. Nothing reaches m_setting until accept parses
 * the size, checks it against the page limits and folds choiceAt into the setting; chooseFont
 * copies that out only on OK. buildControls must run before fillFaces, which reads the filter box
 * and fills the lists that buildControls creates.
 */
#include "dialogs/filtered_font_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QVBoxLayout>
#include <array>

#include "dialogs/ok_cancel_buttons.h"
#include "dialogs/run_modal.h"
#include "draw/faces.h"
#include "resources/fill.h"
#include "resources/strings.h"

namespace melvore {

namespace {

// A colour list entry: an untranslated name marked for translation, and its value with red in the
// low byte.
struct NamedColour {
    const char* name;
    std::uint32_t colour;  // 0x00BBGGRR
};

// The sixteen colours offered before any custom one; each name goes through tr when the box is
// filled.
constexpr std::array<NamedColour, 16> kColours = {{
    {QT_TRANSLATE_NOOP("melvore::FilteredFontDialog", "Black"), 0x000000},
    {QT_TRANSLATE_NOOP("melvore::FilteredFontDialog", "Maroon"), 0x000080},
    {QT_TRANSLATE_NOOP("melvore::FilteredFontDialog", "Green"), 0x008000},
    {QT_TRANSLATE_NOOP("melvore::FilteredFontDialog", "Olive"), 0x008080},
    {QT_TRANSLATE_NOOP("melvore::FilteredFontDialog", "Navy"), 0x800000},
    {QT_TRANSLATE_NOOP("melvore::FilteredFontDialog", "Purple"), 0x800080},
    {QT_TRANSLATE_NOOP("melvore::FilteredFontDialog", "Teal"), 0x808000},
    {QT_TRANSLATE_NOOP("melvore::FilteredFontDialog", "Grey"), 0x808080},
    {QT_TRANSLATE_NOOP("melvore::FilteredFontDialog", "Silver"), 0xC0C0C0},
    {QT_TRANSLATE_NOOP("melvore::FilteredFontDialog", "Red"), 0x0000FF},
    {QT_TRANSLATE_NOOP("melvore::FilteredFontDialog", "Lime"), 0x00FF00},
    {QT_TRANSLATE_NOOP("melvore::FilteredFontDialog", "Yellow"), 0x00FFFF},
    {QT_TRANSLATE_NOOP("melvore::FilteredFontDialog", "Blue"), 0xFF0000},
    {QT_TRANSLATE_NOOP("melvore::FilteredFontDialog", "Fuchsia"), 0xFF00FF},
    {QT_TRANSLATE_NOOP("melvore::FilteredFontDialog", "Aqua"), 0xFFFF00},
    {QT_TRANSLATE_NOOP("melvore::FilteredFontDialog", "White"), 0xFFFFFF},
}};

// Sizes in whole points offered in the size box; only those within the page's limits are added,
// but any size can still be typed.
constexpr std::array<int, 16> kListedSizes = {8,  9,  10, 11, 12, 14, 16, 18,
                                              20, 22, 24, 26, 28, 36, 48, 72};

// Takes red from the low byte, green from the next and blue from the third, so 0x0000FF gives pure
// red, as the "Red" entry expects.
QColor qColour(std::uint32_t colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

// Formats tenths of a point with no needless decimal: 120 gives "12", 125 gives "12.5".
QString sizeText(int tenths) {
    return tenths % 10 == 0 ? QString::number(tenths / 10)
                            : QString("%1.%2").arg(tenths / 10).arg(tenths % 10);
}

// The colour value is stored as the item's data, which findData and currentData use to match it
// and read it back.
void addColour(QComboBox& box, const QString& name, std::uint32_t colour) {
    QPixmap swatch(24, 14);
    swatch.fill(qColour(colour));
    box.addItem(QIcon(swatch), name, colour);
}

// The label over a list or box, which gives the keyboard to it.
QLabel* labelFor(QWidget* control, const QString& text) {
    // Created under the control's parent, so it shares the control's container.
    auto* label = new QLabel(text, control->parentWidget());
    label->setBuddy(control);
    // The accessible name drops the mnemonic ampersand and the last character, the colon: "&Font:"
    // becomes "Font".
    control->setAccessibleName(QString(text).remove('&').chopped(1));
    return label;
}

}  // namespace

// Offers the installed faces as fontDialogFaces returns them, then leaves all set-up to the other
// constructor.
FilteredFontDialog::FilteredFontDialog(const FontSetting& setting, FontPage page, bool filterFonts,
                                       QWidget* parent)
    : FilteredFontDialog(setting, page, filterFonts, fontDialogFaces(installedFaces()), parent) {}

FilteredFontDialog::FilteredFontDialog(const FontSetting& setting, FontPage page, bool filterFonts,
                                       std::vector<std::string> faces, QWidget* parent)
    : QDialog(parent),
      m_setting(setting),
      m_openingFace(settingFace(setting)),
      m_limits(fontSizeLimits(page)),
      m_allFaces(std::move(faces)),
      m_style(fontStyleOf(setting)),
      m_sampleTenths(fontSizeOf(setting.sizeWeight)) {
    setWindowTitle(tr("Font"));
    buildControls(filterFonts);
    // Selects the row that startingFaceIndex gives for the setting's face, then fills the styles
    // and the sample.
    fillFaces(m_openingFace);
    m_faceList->setFocus();
}

void FilteredFontDialog::buildControls(bool filterFonts) {
    auto* grid = new QGridLayout(this);

    m_faceList = new QListWidget(this);
    m_faceList->setObjectName("faceList");
    m_faceList->setMinimumWidth(200);
    m_faceList->setMaximumHeight(160);
    grid->addWidget(labelFor(m_faceList, tr("&Font:")), 0, 0);
    grid->addWidget(m_faceList, 1, 0);
    // A new face needs its own style list, and the sample follows the new face.
    connect(m_faceList, &QListWidget::currentRowChanged, this, [this] {
        fillStyles();
        showSample();
    });

    m_filter = new QCheckBox(tr("Filter fonts"), this);
    m_filter->setObjectName("filterFonts");
    m_filter->setChecked(filterFonts);
    grid->addWidget(m_filter, 2, 0);
    // Refills the list under the other filter, passing the face now selected so that it can stay
    // selected.
    connect(m_filter, &QCheckBox::toggled, this, [this] { fillFaces(chosenFace()); });

    m_styleList = new QListWidget(this);
    m_styleList->setObjectName("styleList");
    m_styleList->setMaximumHeight(160);
    grid->addWidget(labelFor(m_styleList, tr("Font st&yle:")), 0, 1);
    grid->addWidget(m_styleList, 1, 1);
    connect(m_styleList, &QListWidget::currentRowChanged, this, [this](int row) {
        // Ignores -1 and any row past m_styles, so an emptied list never writes into m_style; only
        // a user's pick arrives here, because fillStyles blocks this signal while it fills the
        // list.
        if (row >= 0 && row < static_cast<int>(m_styles.size())) {
            m_style.weight = m_styles[static_cast<std::size_t>(row)].weight;
            m_style.italic = m_styles[static_cast<std::size_t>(row)].italic;
            showSample();
        }
    });

    m_size = new QComboBox(this);
    m_size->setObjectName("size");
    m_size->setEditable(true);
    m_size->setInsertPolicy(QComboBox::NoInsert);
    m_size->setMinimumContentsLength(4);
    for (int points : kListedSizes) {
        if (points >= m_limits.minimum && points <= m_limits.maximum) {
            m_size->addItem(QString::number(points));
        }
    }
    // Shows the setting's size even when it is not listed or lies outside the limits, e.g. 125
    // tenths as "12.5".
    m_size->setEditText(sizeText(m_sampleTenths));
    grid->addWidget(labelFor(m_size, tr("&Size:")), 0, 2);
    grid->addWidget(m_size, 1, 2, Qt::AlignTop);
    connect(m_size, &QComboBox::editTextChanged, this, [this](const QString& text) {
        const std::optional<int> tenths = parseFontSize(text.toStdString());
        // Zero, negative or unreadable text leaves the last valid size in the sample; a size
        // outside the page limits still shows here and is refused only by accept.
        if (tenths && *tenths > 0) {
            m_sampleTenths = *tenths;
            showSample();
        }
    });

    auto* effects = new QGroupBox(tr("Effects"), this);
    auto* effectsLayout = new QVBoxLayout(effects);
    m_strikeOut = new QCheckBox(tr("Stri&keout"), effects);
    m_strikeOut->setObjectName("strikeOut");
    m_strikeOut->setChecked(m_style.strikeOut);
    m_underline = new QCheckBox(tr("&Underline"), effects);
    m_underline->setObjectName("underline");
    m_underline->setChecked(m_style.underline);
    m_colour = new QComboBox(effects);
    m_colour->setObjectName("colour");
    for (const NamedColour& entry : kColours) {
        addColour(*m_colour, tr(entry.name), entry.colour);
    }
    // Looks up the setting's colour by item data; a colour not among the sixteen is added as a
    // last "Custom" entry, so it is kept unchanged.
    int colourIndex = m_colour->findData(m_setting.colour);
    if (colourIndex < 0) {
        addColour(*m_colour, tr("Custom"), m_setting.colour);
        colourIndex = m_colour->count() - 1;
    }
    m_colour->setCurrentIndex(colourIndex);
    effectsLayout->addWidget(m_strikeOut);
    effectsLayout->addWidget(m_underline);
    effectsLayout->addWidget(labelFor(m_colour, tr("&Colour:")));
    effectsLayout->addWidget(m_colour);
    grid->addWidget(effects, 3, 0);
    for (QCheckBox* box : {m_strikeOut, m_underline}) {
        connect(box, &QCheckBox::toggled, this, &FilteredFontDialog::showSample);
    }
    connect(m_colour, &QComboBox::currentIndexChanged, this, &FilteredFontDialog::showSample);

    auto* sampleGroup = new QGroupBox(tr("Sample"), this);
    auto* sampleLayout = new QVBoxLayout(sampleGroup);
    m_sample = new QLabel(tr("AaBbYyZz"), sampleGroup);
    m_sample->setObjectName("sample");
    m_sample->setAccessibleName(tr("Sample"));
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setFrameShape(QFrame::StyledPanel);
    m_sample->setFixedSize(260, 80);
    sampleLayout->addWidget(m_sample);
    grid->addWidget(sampleGroup, 3, 1, 1, 2);

    grid->addWidget(makeOkCancelButtons(this), 4, 0, 1, 3);
}

void FilteredFontDialog::fillFaces(const std::string& keep) {
    m_faces = listedFaces(m_allFaces, m_filter->isChecked());
    // Blocking currentRowChanged keeps clear and setCurrentRow from running fillStyles and
    // showSample for each passing row; they run once below instead.
    const QSignalBlocker quiet(m_faceList);
    m_faceList->clear();
    for (const std::string& face : m_faces) {
        m_faceList->addItem(QString::fromStdString(face));
    }
    m_faceList->setCurrentRow(startingFaceIndex(m_faces, keep));
    fillStyles();
    showSample();
}

void FilteredFontDialog::fillStyles() {
    m_styles = faceStyles(QString::fromStdString(chosenFace()));
    // Blocking the signal keeps setCurrentRow from writing the nearest style's weight into
    // m_style.
    const QSignalBlocker quiet(m_styleList);
    m_styleList->clear();
    for (const FaceStyle& style : m_styles) {
        m_styleList->addItem(style.name);
    }
    // The style shown may differ from the setting's weight (500 shows as "Regular"); the
    // weight itself changes only when the user picks a style.
    m_styleList->setCurrentRow(nearestStyle(m_styles, m_style.weight, m_style.italic));
}

void FilteredFontDialog::showSample() {
    // Uses the last valid typed size, not the box text, so the sample never shows a size it cannot
    // read.
    const FontChoice choice = choiceAt(m_sampleTenths);
    // With no face selected, the sample falls back to Arial.
    QFont font(QString::fromStdString(choice.face.empty() ? "Arial" : choice.face));
    font.setPointSizeF(choice.sizeTenths / 10.0);
    // Clamped to 1..1000, the range QFont accepts for a weight.
    font.setWeight(static_cast<QFont::Weight>(std::clamp(choice.style.weight, 1, 1000)));
    font.setItalic(choice.style.italic);
    font.setUnderline(choice.style.underline);
    font.setStrikeOut(choice.style.strikeOut);
    m_sample->setFont(font);
    QPalette palette = m_sample->palette();
    palette.setColor(QPalette::WindowText, qColour(choice.colour));
    m_sample->setPalette(palette);
    const QListWidgetItem* style = m_styleList->currentItem();
    // Gives screen readers the result as text, e.g. "Arial, 12.5 points, Bold"; the style part is
    // left out when no style row is current.
    m_sample->setAccessibleDescription(tr("%1, %2 points%3")
                                           .arg(font.family(), sizeText(choice.sizeTenths),
                                                style ? ", " + style->text() : QString()));
}

// Returns an empty string when no face row is current, as with an empty list.
std::string FilteredFontDialog::chosenFace() const {
    const QListWidgetItem* item = m_faceList->currentItem();
    return item == nullptr ? std::string() : item->text().toStdString();
}

FontChoice FilteredFontDialog::choiceAt(int sizeTenths) const {
    // Starts from m_style for the weight, the slant and the setting's codes, then takes the
    // effects from the check boxes.
    FontChoice choice{chosenFace(), m_colour->currentData().toUInt(), sizeTenths, m_style};
    choice.style.strikeOut = m_strikeOut->isChecked();
    choice.style.underline = m_underline->isChecked();
    // The pitch comes with the face; its family is known only for the face the setting had.
    const bool fixed = QFontInfo(QFont(QString::fromStdString(choice.face))).fixedPitch();
    // The low bits give fixed (1) or variable (2) pitch from the resolved font, and the high
    // nibble is kept only for the opening face. For example, an opening code of 0x31 on the same
    // face resolved as proportional gives 0x30 | 2 = 0x32, and any other fixed-pitch face gives
    // 0x01.
    const std::uint8_t family = choice.face == m_openingFace ? (m_style.pitchAndFamily & 0xF0) : 0;
    choice.style.pitchAndFamily = static_cast<std::uint8_t>(family | (fixed ? 1 : 2));
    return choice;
}

void FilteredFontDialog::accept() {
    const std::optional<int> tenths = parseFontSize(m_size->currentText().toStdString());
    // The limits are whole points, so tenths are compared with them times ten: with limits 6..72,
    // "5.5" parses to 55, which is below 60 and is refused.
    if (!tenths || *tenths < m_limits.minimum * 10 || *tenths > m_limits.maximum * 10) {
        showDialogMessage(
            this, fillNumbers(translated(kTextFontSizeLimits), {m_limits.minimum, m_limits.maximum})
                      .c_str());
        // The dialog stays open with the size text selected for retyping.
        m_size->setFocus();
        m_size->lineEdit()->selectAll();
        return;
    }
    // Uses the size just parsed rather than m_sampleTenths, which can hold an earlier value.
    m_setting = chosenFontSetting(m_setting, choiceAt(*tenths));
    QDialog::accept();
}

// Cancel leaves `setting` untouched; only an accepted dialog copies its result into it.
bool chooseFont(QWidget* parent, FontSetting& setting, FontPage page, bool filterFonts) {
    FilteredFontDialog dialog(setting, page, filterFonts, parent);
    if (runModal(dialog) != QDialog::Accepted) {
        return false;
    }
    setting = dialog.fontSetting();
    return true;
}

}  // namespace melvore
