/*
 * Builds the Scratch Pad page from a copy of ScratchPadPageValues and returns an edited copy from
 * values(). The check boxes, the justification group, the font button and the set-all controls
 * mark the page changed. A picked font is held in m_chosenFont until values() folds it into the
 * copy.
 */
#include "dialogs/scratch_pad_page.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/filtered_font_dialog.h"
#include "dialogs/page_controls.h"
#include "settings/setting_descriptors.h"

namespace melvore {

ScratchPadPage::ScratchPadPage(const ScratchPadPageValues& values, int entryCount, QWidget* parent)
    : SheetPage(parent),
      m_values(values),
      m_pageTitle(addPageCheck(this, tr("Display Page Title"), values.pageTitle)),
      m_chordTitle(addPageCheck(this,
                                tr("Default to Display Chord Titles\non saving to Scratch Pad"),
                                values.chordTitle)),
      m_titleAtBottom(addPageCheck(this, tr("Display Chord Title at\nbottom of chord frame"),
                                   values.titleAtBottom)),
      m_justification(new QButtonGroup(this)),
      m_filterFonts(addPageCheck(this, tr("Filter fonts"), values.filterFonts)),
      m_setAll(addPageCheck(this, tr("Set All Chord Titles in\nActive Scratch Pad"), false)),
      m_display(new QRadioButton(tr("Display"), this)),
      m_hide(new QRadioButton(tr("Hide"), this)) {
    auto* justification = new QGroupBox(tr("Justification"), this);
    auto* justificationLayout = new QHBoxLayout(justification);
    const SettingRange& justifications = rangeOf(&SettingsRecord::chordTitleJustify);
    const int stored = static_cast<int>(values.justification);
    // A stored justification outside the setting's range shows the range's fallback instead of the
    // stored number.
    const int shown = justifications.contains(stored) ? stored : justifications.fallback;
    // Button ids follow the loop order: Left 0, Centre 1, Right 2. These are the numbers values()
    // casts back to TitleJustification.
    int id = 0;
    for (const QString& text : {tr("Left"), tr("Centre"), tr("Right")}) {
        auto* choice = new QRadioButton(text, justification);
        choice->setChecked(id == shown);
        m_justification->addButton(choice, id++);
        justificationLayout->addWidget(choice);
    }
    connect(m_justification, &QButtonGroup::idClicked, this, &ScratchPadPage::markChanged);

    auto* fontButton = addPageButton(this, tr("Chord Title Font..."));
    connect(fontButton, &QPushButton::clicked, this, &ScratchPadPage::pickFont);

    // With no entries Set All stays disabled and unticked, so values() leaves showAllTitles empty.
    const bool hasEntries = entryCount > 0;
    m_setAll->setEnabled(hasEntries);
    m_display->setChecked(true);
    m_display->setEnabled(false);
    m_hide->setEnabled(false);
    connect(m_setAll, &QCheckBox::toggled, this, [this](bool on) {
        m_display->setEnabled(on);
        m_hide->setEnabled(on);
    });
    // clicked fires for user clicks, not for setChecked, so the initial states set above do not
    // count as changes.
    for (QAbstractButton* button :
         std::initializer_list<QAbstractButton*>{m_pageTitle, m_chordTitle, m_titleAtBottom,
                                                 m_filterFonts, m_setAll, m_display, m_hide}) {
        connect(button, &QAbstractButton::clicked, this, &ScratchPadPage::markChanged);
    }

    auto* setAllLayout = new QHBoxLayout;
    setAllLayout->addWidget(m_setAll);
    setAllLayout->addWidget(m_display);
    setAllLayout->addWidget(m_hide);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pageTitle);
    layout->addWidget(m_chordTitle);
    layout->addWidget(m_titleAtBottom);
    layout->addWidget(justification);
    layout->addWidget(fontButton);
    layout->addWidget(m_filterFonts);
    layout->addLayout(setAllLayout);
    layout->addStretch();
}

ScratchPadPageValues ScratchPadPage::values() const {
    ScratchPadPageValues values = m_values;
    values.pageTitle = m_pageTitle->isChecked();
    values.chordTitle = m_chordTitle->isChecked();
    values.titleAtBottom = m_titleAtBottom->isChecked();
    values.justification = static_cast<TitleJustification>(m_justification->checkedId());
    values.filterFonts = m_filterFonts->isChecked();
    if (m_chosenFont) {
        values.titleFont = *m_chosenFont;
    }
    // Only a ticked Set All yields a value: true when Display is chosen, false for Hide. An
    // unticked box gives nullopt, which leaves the titles alone.
    values.showAllTitles =
        m_setAll->isChecked() ? std::optional(m_display->isChecked()) : std::nullopt;
    return values;
}

// The page never resets m_changed. setModified is public, so the modified flag can be cleared from
// outside while this one stays set.
void ScratchPadPage::markChanged() {
    m_changed = true;
    setModified(true);
}

void ScratchPadPage::pickFont() {
    // Each new pick starts from the last chosen font, not the opening one. When chooseFont returns
    // false, m_chosenFont and the changed state stay as they were.
    const FontSetting& current = m_chosenFont ? *m_chosenFont : m_values.titleFont;
    FontSetting chosen = current;
    if (chooseFont(this, chosen, FontPage::ScratchPad, m_filterFonts->isChecked())) {
        m_chosenFont = std::move(chosen);
        markChanged();
    }
}

}  // namespace melvore
