/*
 * Fills the Options sheet's pages from the settings record and the document and, on Apply, writes
 * them back inside one changeTogether call. The General and Tuning pages are left out in the
 * scratch pad view, so page indices differ between views and the last page is kept per view.
 * On/off choices that the document owns are switched through its toggles only when the page
 * differs from the stored value.
 */
#include "shell/options_command.h"

#include "dialogs/display_page.h"
#include "dialogs/general_page.h"
#include "dialogs/html_format_page.h"
#include "dialogs/midi_out_page.h"
#include "dialogs/options_dialog.h"
#include "dialogs/run_modal.h"
#include "dialogs/scratch_pad_page.h"
#include "dialogs/sound_page.h"
#include "dialogs/tuning_page.h"
#include "document/chord_document.h"
#include "resources/strings.h"
#include "settings/settings.h"
#include "shell/update_command.h"
#include "version.h"

namespace melvore {

namespace {

// An empty face name is shown as the face it is written as.
FontSetting shownFont(FontSetting font) {
    // Used both when filling pages and when storing a chosen font, so a stored font always has a
    // face.
    if (font.face.empty()) {
        font.face = kFaceForEmpty;
    }
    return font;
}

DisplayValues displayValues(const SettingsRecord& settings) {
    // Some page values are the inverse of the stored flag: colour shows as on while the record
    // keeps noColour false.
    return {!settings.noColour,
            settings.noteFret,
            shownFont(settings.chordHeaderFont),
            settings.chordHeaderFilterFonts,
            settings.playerShapes,
            settings.capoShapeNames,
            settings.slashNames};
}

GeneralValues generalValues(const SettingsRecord& settings) {
    // The page asks about a reduced span while the record keeps a regular one, hence the negation.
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

void applyDisplay(const DisplayPage& page, ChordDocument& doc, Settings& settings) {
    const DisplayValues values = page.values();
    // Equal means the colour choice changed: noColour true before and colour ticked now makes both
    // true, so the mark is cleared.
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
        record.capoShapeNames = values.capoShapeNames;
        record.slashNames = values.slashNames;
    });
    // playerShapes is not written in the change above, so this compares with the old value and
    // toggles through the document only on a difference.
    if (values.playerShapes != settings->playerShapes) {
        doc.togglePlayerShapes();
    }
}

void applyGeneral(const GeneralPage& page, ChordDocument& doc, Settings& settings) {
    const GeneralValues values = page.values();
    // Equal means changed: reduced span ticked while the record still says regular, or the
    // reverse; either way the document toggles it.
    if (values.reducedSpan == settings->regularSpan()) {
        doc.toggleReducedSpan();
    }
    doc.changeHistorySettings(values.includeHistory, values.historyBufferSize);
    settings.change([&](SettingsRecord& record) {
        record.webUpdates = values.webUpdates;
        record.checkIntervalDays = values.checkIntervalDays;
    });
}

void applyScratchPad(const ScratchPadPage& page, ChordDocument& doc, Settings& settings) {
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
    // Set only when the user chose it, and an empty pad is left untouched.
    if (values.showAllTitles && !doc.scratchPad().empty()) {
        doc.changeScratchPad(
            [show = *values.showAllTitles](ScratchPad& pad) { pad.showAllTitles(show); });
    }
}

HtmlFormat htmlFormat(const SettingsRecord& settings) {
    return {settings.htmlFontIndex, settings.htmlText, settings.htmlBackground,
            settings.htmlInlineStyle, settings.htmlLanguage};
}

void applyHtml(const HtmlFormatPage& page, Settings& settings) {
    const HtmlFormat format = page.format();
    settings.change([&format](SettingsRecord& record) {
        record.htmlFontIndex = format.fontIndex;
        record.htmlText = format.textColour;
        record.htmlBackground = format.backgroundColour;
        record.htmlInlineStyle = format.inlineStyle;
        record.htmlLanguage = format.language;
    });
}

UpdateActions updateActions(UpdateCommand* updates) {
    if (updates == nullptr) {
        return {};
    }
    return {[updates] { updates->runUpdateCheck(true); },
            [updates] { updates->goToDownloadPage(); }};
}

}  // namespace

OptionsCommand::OptionsCommand(ChordDocument& doc, Settings& settings)
    : m_doc(doc), m_settings(settings) {}

void OptionsCommand::run(QWidget* parent) {
    // Read once, so the page set and the remembered page stay with the view the sheet opened from.
    const bool scratchPadView = m_doc.scratchPadMode();
    const SettingsRecord& settings = m_settings.record();
    OptionsDialog sheet(parent);
    auto* display = new DisplayPage(displayValues(settings));
    sheet.addPage(display, QObject::tr("Display"));
    GeneralPage* general = nullptr;
    TuningPage* tuning = nullptr;
    if (!scratchPadView) {
        general =
            new GeneralPage(generalValues(settings), kVersionNumber, updateActions(m_updates));
        sheet.addPage(general, QObject::tr("General"));
        // General sits at index 1, after Display, and its caption gains a star when the last check
        // saw a newer version.
        if (settings.versionAtLastCheck > kVersionNumber) {
            sheet.overrideCaption(1, QObject::tr("General*"), true);
        }
        if (m_updates != nullptr) {
            // general is the connection's context, so the slot goes when the page is destroyed; it
            // reads the check date and count at that moment.
            QObject::connect(m_updates, &UpdateCommand::checkFinished, general,
                             [general, this](quint32 result) {
                                 general->showCheckResult(result, m_settings->lastCheckDate,
                                                          m_settings->checkCount);
                             });
        }
        tuning = new TuningPage(m_doc.tuning(), m_doc.capo(), m_doc.noteNames(),
                                settings.soundStrings, m_doc.soundSettings(), m_doc.midiOut());
        sheet.addPage(tuning, QObject::tr("Tuning"));
    }
    auto* scratchPad = new ScratchPadPage(scratchPadValues(settings), m_doc.scratchPad().count());
    sheet.addPage(scratchPad, QObject::tr("Scratch Pad"));
    auto* html = new HtmlFormatPage(htmlFormat(settings));
    sheet.addPage(html, QObject::tr("HTML"));
    auto* sound = new SoundPage(m_doc.soundSettings(), m_doc.testNotes(), m_doc.midiOut());
    sound->setSilenceReason(m_doc.silenceReason());
    sheet.addPage(sound, QObject::tr("Sound"));
    auto* midiOut = new MidiOutPage(settings.midiOutputName, m_doc.midiOut().devices());
    sheet.addPage(midiOut, QString::fromStdString(translated(kTextMidiOutCaption)));

    // The pages apply in this order, and their subscribers hear of all the changes at once.
    QObject::connect(&sheet, &OptionsDialog::applyRequested, [&] {
        m_settings.changeTogether([&] {
            applyDisplay(*display, m_doc, m_settings);
            if (general != nullptr) {
                applyGeneral(*general, m_doc, m_settings);
            }
            if (tuning != nullptr && tuning->modified()) {
                m_doc.acceptTuning(tuning->tuning(), tuning->capo(), tuning->soundOnAdjust());
            }
            applyScratchPad(*scratchPad, m_doc, m_settings);
            applyHtml(*html, m_settings);
            m_doc.applySoundSettings(sound->sound(), midiOut->deviceName());
        });
    });
    // Index 1 for the scratch pad view, 0 otherwise; the reference lets the page left on be stored
    // back after the sheet closes.
    int& lastPage = m_lastPage[scratchPadView ? 1 : 0];
    sheet.setActivePage(lastPage);
    runModal(sheet);
    lastPage = sheet.activePage();
}

}  // namespace melvore
