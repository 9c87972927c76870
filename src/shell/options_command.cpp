#include "shell/options_command.h"

#include "dialogs/display_page.h"
#include "dialogs/options_sheet.h"
#include "dialogs/run_modal.h"
#include "dialogs/scratch_pad_page.h"
#include "document/mvwin_doc.h"
#include "settings/settings.h"
#include "version.h"

namespace melvore {

namespace {

// An empty face name is shown as Arial.
FontSetting shownFont(FontSetting font) {
    if (font.face.empty()) {
        font.face = "Arial";
    }
    return font;
}

DisplayValues displayValues(const SettingsRecord& settings) {
    return {!settings.noColour, settings.noteFret, shownFont(settings.chordHeaderFont),
            settings.chordHeaderFilterFonts};
}

GeneralValues generalValues(const SettingsRecord& settings) {
    return {!settings.regularSpan(), settings.includeHistory,    settings.historyBufferSize,
            settings.webUpdates,     settings.checkIntervalDays, settings.lastCheckDate,
            settings.checkCount,     settings.versionAtLastCheck};
}

ScratchPadPageValues scratchPadValues(const SettingsRecord& settings) {
    return {settings.pageTitle,
            settings.chordTitle,
            !settings.chordTitleTop,
            settings.chordTitleJustify,
            shownFont(settings.scratchPadTitleFont),
            settings.scratchPadFilterFonts,
            std::nullopt};
}

void applyDisplay(const CDlgPPDisplay& page, CMvwinDoc& doc, Settings& settings) {
    const DisplayValues values = page.values();
    if (values.notesColour == settings->noColour) {
        doc.clearMark();
    }
    settings.change([&](SettingsRecord& record) {
        record.noteFret = values.notesOnFrets;
        record.noColour = !values.notesColour;
        if (page.chosenFont()) {
            record.chordHeaderFont = shownFont(*page.chosenFont());
        }
        record.chordHeaderFilterFonts = values.filterFonts;
    });
}

void applyGeneral(const CDlgPPGeneral& page, CMvwinDoc& doc, Settings& settings) {
    const GeneralValues values = page.values();
    if (values.reducedSpan == settings->regularSpan()) {
        doc.OnReducedSpan();
    }
    doc.changeHistorySettings(values.includeHistory, values.historyBufferSize);
    settings.change([&](SettingsRecord& record) {
        record.webUpdates = values.webUpdates;
        record.checkIntervalDays = values.checkIntervalDays;
    });
}

void applyScratchPad(const CDlgPPSpad& page, CMvwinDoc& doc, Settings& settings) {
    if (!page.changed()) {
        return;
    }
    const ScratchPadPageValues values = page.values();
    settings.change([&](SettingsRecord& record) {
        record.pageTitle = values.pageTitle;
        record.chordTitle = values.chordTitle;
        record.chordTitleTop = !values.titleAtBottom;
        record.chordTitleJustify = values.justification;
        if (page.chosenFont()) {
            record.scratchPadTitleFont = shownFont(*page.chosenFont());
        }
        record.scratchPadFilterFonts = values.filterFonts;
    });
    if (values.showAllTitles && !doc.scratchPad().empty()) {
        doc.changeScratchPad(
            [show = *values.showAllTitles](ScratchPad& pad) { pad.showAllTitles(show); });
    }
}

}  // namespace

OptionsCommand::OptionsCommand(CMvwinDoc& doc, Settings& settings, FontChooser chooseFont,
                               UpdateActions updateActions)
    : m_doc(doc),
      m_settings(settings),
      m_chooseFont(std::move(chooseFont)),
      m_updateActions(std::move(updateActions)) {}

void OptionsCommand::run(QWidget* parent) {
    const bool scratchPadView = m_doc.scratchPadMode();
    const SettingsRecord& settings = m_settings.record();
    CMvWin32PropertySheet sheet(parent);
    auto* display = new CDlgPPDisplay(displayValues(settings), m_chooseFont);
    sheet.addPage(display, QObject::tr("Display"));
    CDlgPPGeneral* general = nullptr;
    if (!scratchPadView) {
        general = new CDlgPPGeneral(generalValues(settings), kVersionNumber, m_updateActions);
        sheet.addPage(general, QObject::tr("General"));
        if (settings.versionAtLastCheck > kVersionNumber) {
            sheet.overrideCaption(1, QObject::tr("General*"), true);
        }
    }
    auto* scratchPad =
        new CDlgPPSpad(scratchPadValues(settings), m_doc.scratchPad().count(), m_chooseFont);
    sheet.addPage(scratchPad, QObject::tr("Scratch Pad"));

    QObject::connect(&sheet, &CMvWin32PropertySheet::applyRequested, [&] {
        applyDisplay(*display, m_doc, m_settings);
        if (general != nullptr) {
            applyGeneral(*general, m_doc, m_settings);
        }
        applyScratchPad(*scratchPad, m_doc, m_settings);
    });
    int& lastPage = m_lastPage[scratchPadView ? 1 : 0];
    sheet.setActivePage(lastPage);
    runModal(sheet);
    lastPage = sheet.activePage();
}

}  // namespace melvore
