#include "document/mvwin_doc.h"

#include "music/chord_names.h"
#include "music/chord_types.h"
#include "resources/command_ids.h"
#include "resources/fill.h"
#include "resources/strings.h"
#include "settings/settings_record.h"

namespace melvore {

namespace {

// The history length used before the main window exists.
constexpr int kHistoryLimitWithoutWindow = 10;

int inRange(int value, int lowest, int highest, int fallback) {
    return value >= lowest && value <= highest ? value : fallback;
}

}  // namespace

CMvwinDoc::CMvwinDoc(DocumentUi& ui) : m_ui(ui) {}

void CMvwinDoc::finishStartUp(SettingsRecord& settings) {
    m_settings = &settings;
    DocumentSettings& copy = m_workingSettings;
    copy.midiOutputName = settings.midiOutputName;
    copy.instrument = inRange(settings.instrument, 3000, 3125, 3025);
    copy.velocity = inRange(settings.velocity, 0, 127, 64);
    copy.duration = inRange(settings.duration, 1, 9999, 2500);
    copy.separation = inRange(settings.separation, 0, 2000, 30);
    copy.soundStrings = inRange(settings.soundStrings, 0, 1, 0);
    copy.noteFret = inRange(settings.noteFret, 0, 1, 0);
    copy.noColour = inRange(settings.noColour, 0, 1, 0);
    copy.graphx = settings.graphx == 16 || settings.graphx == 32 ? settings.graphx : 32;
    copy.notesClearPrevious = settings.notesClearPrevious;
    copy.diagramClearPrevious = settings.diagramClearPrevious;
    copy.shortNames = settings.shortNames;
    copy.german = settings.german;
    copy.userDirLocation = settings.userDirLocation;
    if (copy.german != 0) {
        m_noteNames.SetNoteNameLanguage(true);
    }
    const ChordSize size = chordSizeForRow(6 - settings.sizeMode());
    m_frameUnit = size.frameUnit;
    m_ui.selectChordSizeItem(size.comboItem());
}

void CMvwinDoc::copySettingsBack() const {
    if (m_settings == nullptr) {
        return;
    }
    const DocumentSettings& copy = m_workingSettings;
    SettingsRecord& settings = *m_settings;
    settings.midiOutputName = copy.midiOutputName;
    settings.instrument = copy.instrument;
    settings.velocity = copy.velocity;
    settings.duration = copy.duration;
    settings.separation = copy.separation;
    settings.soundStrings = copy.soundStrings;
    settings.noteFret = copy.noteFret;
    settings.noColour = copy.noColour;
    settings.notesClearPrevious = copy.notesClearPrevious;
    settings.diagramClearPrevious = copy.diagramClearPrevious;
    settings.shortNames = copy.shortNames;
    settings.german = copy.german;
    settings.userDirLocation = copy.userDirLocation;
}

void CMvwinDoc::deleteContents() {
    m_history.ClearHistory();
}

// --- The current chord ---------------------------------------------------------------------

std::uint16_t CMvwinDoc::VoicingAt(int row, int column) const {
    if (row > kMaxVoicings || column > kStringCount) {
        return 0;
    }
    return m_voicingTable.get(row, column);
}

Voicing CMvwinDoc::voicing(int row) const {
    Voicing voicing{};
    for (int string = 0; string < kStringCount; ++string) {
        voicing.frets[string] = static_cast<std::uint8_t>(VoicingAt(row, string));
    }
    voicing.window = static_cast<std::uint8_t>(VoicingAt(row, kStringCount));
    return voicing;
}

bool CMvwinDoc::regularSpanSetting() const {
    return m_settings != nullptr ? m_settings->regularSpan() : m_span != 0;
}

void CMvwinDoc::FindVoicings(NoteMask mask) {
    if (m_settings != nullptr) {
        m_span = m_settings->regularSpan() ? 1 : 0;
    }
    m_voicingCount = 0;
    m_pageCount = 0;
    VoicingList found;
    melvore::FindVoicings(mask, m_grid, m_span != 0 ? Span::Regular : Span::Reduced, found);
    for (int row = 0; row < found.count; ++row) {
        const Voicing& voicing = found.rows[row];
        for (int string = 0; string < kStringCount; ++string) {
            m_voicingTable.set(row, string, voicing.frets[string]);
        }
        m_voicingTable.set(row, kStringCount, voicing.window);
    }
    m_voicingCount = found.count;
    if (m_voicingCount > 0) {
        ChordNameOf(mask, m_userChords, m_chordName);
        CountPages();
    } else {
        m_chordName.clear();
    }
    m_voicingsComputed = true;
}

// --- Notes and tuning ----------------------------------------------------------------------

NamedNote CMvwinDoc::NoteName(std::uint16_t noteBit, FlatFlags flatFlags, bool padToTwo) const {
    if (flatFlags == 2048) {
        flatFlags = m_flatFlags;
    }
    return melvore::NoteName(m_noteNames, noteBit, flatFlags, padToTwo,
                             m_workingSettings.noColour != 0);
}

void CMvwinDoc::setTuning(const Tuning& tuning) {
    m_tuning = tuning;
    m_grid.RebuildFretNoteGrid(tuning.notes);
    RebuildCaption();
    if (m_voicingCount != 0) {
        FindVoicings(m_noteMask);
        refreshViews();
    }
}

// --- Pages ---------------------------------------------------------------------------------

void CMvwinDoc::CountPages() {
    const int perPage = chordSize().chordsPerPage;
    m_pageCount = m_voicingCount / perPage + (m_voicingCount % perPage != 0 ? 1 : 0);
    m_currentPage = 0;
    RebuildCaption();
}

int CMvwinDoc::ChordsOnPage() const {
    if (m_scratchPadMode) {
        return m_scratchPadCount;
    }
    const int perPage = chordSize().chordsPerPage;
    if (m_currentPage + 1 != m_pageCount) {
        return perPage;
    }
    const int remainder = m_voicingCount % perPage;
    if (remainder == 0 && m_voicingCount == (m_currentPage + 1) * perPage) {
        return perPage;
    }
    return remainder;
}

void CMvwinDoc::SetChordSize(int chordsPerRow, bool fromDialog) {
    const ChordSize size = chordSizeForRow(chordsPerRow);
    if (size.frameUnit == m_frameUnit) {
        return;
    }
    m_frameUnit = size.frameUnit;
    if (m_settings != nullptr) {
        m_settings->setSizeMode(size.sizeMode());
    }
    if (fromDialog) {
        m_ui.selectChordSizeItem(size.comboItem());
    }
    m_ui.redrawAllViews();
    CountPages();
}

// --- History -------------------------------------------------------------------------------

bool CMvwinDoc::historyOn() const {
    return m_settings == nullptr || m_settings->includeHistory != 0;
}

int CMvwinDoc::historyLimit() const {
    if (m_settings == nullptr) {
        return kHistoryLimitWithoutWindow;
    }
    return m_settings->includeHistory != 0 ? m_settings->historyBufferSize : 0;
}

void CMvwinDoc::changeHistorySettings(int includeHistory, int bufferSize) {
    if (m_settings == nullptr || ((includeHistory != 0) == (m_settings->includeHistory != 0) &&
                                  bufferSize == m_settings->historyBufferSize)) {
        return;
    }
    if (includeHistory == 0) {
        m_history.ClearHistory();
    }
    m_settings->includeHistory = includeHistory;
    m_settings->historyBufferSize = bufferSize;
    if (includeHistory != 0) {
        m_history.TrimHistory(historyLimit(), false);
    }
}

// --- Commands ------------------------------------------------------------------------------

CommandState CMvwinDoc::StateOf(int command) const {
    const bool pad = m_scratchPadMode;
    const bool onHistory = historyOn() && !pad;
    const int position = m_history.position();
    const bool display = m_chordDisplay && !pad;
    const bool hasPageBefore = display && m_currentPage != 0;
    const bool hasPageAfter = display && m_pageCount >= 2 && m_currentPage + 1 != m_pageCount;
    switch (command) {
        case cmd::kLoadHtml:
            return {pad, false};
        case cmd::kSaveAsHtml:
            return {pad ? m_scratchPadCount != 0 : m_voicingCount != 0 || !m_chordDisplay, false};
        case cmd::kSave:
            return {pad && m_scratchPadChanged, false};
        case cmd::kMelvore:
        case cmd::kChordDirectory:
        case cmd::kUserDirectory:
            return {!pad, false};
        case cmd::kClear:
            return {pad ? m_scratchPadCount != 0 : m_voicingCount != 0, false};
        case cmd::kClearAll:
            return {onHistory && m_history.size() != 0, false};
        case cmd::kBack:
        case cmd::kStartHistory:
            return {onHistory && position >= 2, false};
        case cmd::kForward:
        case cmd::kEndHistory:
            return {onHistory && position < m_history.size(), false};
        case cmd::kReducedSpan:
            return {!pad, !regularSpanSetting()};
        case cmd::kCopy:
            return {m_marked, false};
        case cmd::kCopyToScratchPad:
            return {m_marked && display, false};
        case cmd::kCutFromScratchPad:
            return {m_marked && pad, false};
        case cmd::kScratchPadAttributes:
            return {m_marked && pad && m_scratchPadCount != 0, false};
        case cmd::kFirstPage:
            return {hasPageBefore, false};
        case cmd::kPreviousPage:
            return {hasPageBefore && m_pageCount > 1, false};
        case cmd::kNextPage:
        case cmd::kLastPage:
            return {hasPageAfter, false};
        case cmd::kScratchPad:
            return {true, pad};
        case cmd::kChordDisplay:
            return {!pad, m_chordDisplay};
        case cmd::kFretboard:
            return {!pad, !m_chordDisplay};
        default:
            return {true, false};
    }
}

void CMvwinDoc::acceptNotes(NoteMask mask, FlatFlags flatFlags, int clearPrevious) {
    m_noteMask = mask;
    m_rememberedNotesMask = mask;
    m_flatFlags = flatFlags;
    m_rememberedNotesFlatFlags = flatFlags;
    m_workingSettings.notesClearPrevious = clearPrevious;
    FinishChordChange(ChordSource::NoteEntry);
}

void CMvwinDoc::chooseDirectoryChord(NoteBit root, int type, bool shortNames) {
    const int rootIndex = noteIndexOf(root);
    if (rootIndex < 0 || type < 0 || type >= kChordTypeCount) {
        return;
    }
    m_directoryRoot = root;
    m_directoryType = type;
    m_workingSettings.shortNames = shortNames ? 1 : 0;
    m_noteMask = ChordMask(rootIndex, type);
    m_flatFlags = SpellingOf(m_noteMask);
    FinishChordChange(ChordSource::ChordDirectory);
}

void CMvwinDoc::FinishChordChange(ChordSource source) {
    FindVoicings(m_noteMask);
    refreshViews();
    if (m_voicingCount != 0 || m_noteMask == 0) {
        m_history.RecordChord(m_noteMask, historyLimit(), source == ChordSource::ChordDirectory);
    } else {
        m_ui.showMessage(kTextNoChordsFound, MessageIcon::Information);
    }
}

void CMvwinDoc::refreshViews() {
    m_ui.redrawAllViews();
    RebuildCaption();
}

void CMvwinDoc::OnClear() {
    m_marked = false;
    m_ui.clearMark();
    if (m_scratchPadMode) {
        m_scratchPadCount = 0;
        m_scratchPadChanged = false;
    } else if (!historyOn()) {
        m_noteMask = 0;
        FindVoicings(m_noteMask);
    } else if (m_history.size() != 0) {
        if (const std::optional<NoteMask> shown = m_history.removeCurrent()) {
            m_noteMask = *shown;
        }
        FindVoicings(m_noteMask);
    }
    refreshViews();
}

void CMvwinDoc::OnClearAll() {
    if (!historyOn()) {
        return;
    }
    m_history.ClearHistory();
    m_noteMask = 0;
    FindVoicings(m_noteMask);
    refreshViews();
}

void CMvwinDoc::showChordFromHistory(std::optional<NoteMask> mask) {
    if (!mask) {
        return;
    }
    m_noteMask = *mask;
    FindVoicings(m_noteMask);
    refreshViews();
}

void CMvwinDoc::OnBack() {
    showChordFromHistory(m_history.back());
}
void CMvwinDoc::OnForward() {
    showChordFromHistory(m_history.forward());
}
void CMvwinDoc::OnStartHistory() {
    showChordFromHistory(m_history.toStart());
}
void CMvwinDoc::OnEndHistory() {
    showChordFromHistory(m_history.toEnd());
}

void CMvwinDoc::OnReducedSpan() {
    if (m_settings != nullptr) {
        m_settings->toggleSpan();
    } else {
        m_span ^= 1;
    }
    FindVoicings(m_noteMask);
    refreshViews();
}

void CMvwinDoc::setGermanNames(bool german) {
    if (german == (m_workingSettings.german != 0)) {
        return;
    }
    m_workingSettings.german = german ? 1 : 0;
    m_noteNames.SetNoteNameLanguage(german);
    // The tuning in the status text is named in the new language too.
    refreshViews();
}

void CMvwinDoc::OnChordDisplay() {
    m_chordDisplay = !m_chordDisplay;
    refreshViews();
}

void CMvwinDoc::OnFretboard() {
    m_chordDisplay = !m_chordDisplay;
    m_marked = false;
    m_ui.clearMark();
    refreshViews();
}

void CMvwinDoc::OnScratchPad() {
    m_scratchPadMode = !m_scratchPadMode;
    refreshViews();
}

void CMvwinDoc::OnFirstPage() {
    if (m_currentPage != 0) {
        m_currentPage = 0;
    }
    refreshViews();
}

void CMvwinDoc::OnPreviousPage() {
    if (m_currentPage > 0) {
        --m_currentPage;
    }
    refreshViews();
}

void CMvwinDoc::OnNextPage() {
    if (m_currentPage + 1 < m_pageCount) {
        ++m_currentPage;
    }
    refreshViews();
}

void CMvwinDoc::OnLastPage() {
    if (m_currentPage + 1 < m_pageCount && m_pageCount >= 2) {
        m_currentPage = m_pageCount - 1;
    }
    refreshViews();
}

// --- Caption -------------------------------------------------------------------------------

std::string CMvwinDoc::statusText() const {
    std::string status = kTextTuningPrefix;
    int compactness = 0;
    const bool chordDisplayShown = m_chordDisplay && !m_scratchPadMode;
    if (const std::optional<ScreenMetrics> screen = m_ui.viewScreen()) {
        const int dpi = (screen->dpiX + screen->dpiY + 1) / 2;
        const bool large = screen->desktopWidth >= 1280 && screen->desktopHeight >= 1024;
        const bool medium = screen->desktopWidth >= 1024 && screen->desktopHeight >= 768;
        if (large) {
            status = dpi <= 120 ? kTextTuningPrefix : kTextTuningPrefixShort;
        } else if (medium) {
            status = dpi <= 96    ? kTextTuningPrefix
                     : dpi <= 120 ? kTextTuningPrefixShort
                                  : kTextTuningPrefixShortest;
            compactness = dpi > 120 ? 5 : 0;
        } else {
            status = dpi <= 96 ? kTextTuningPrefixShort : kTextTuningPrefixShortest;
            compactness = dpi <= 96 ? 0 : dpi <= 120 ? 6 : 10;
        }
    }

    std::string tuningName;
    const bool named = RecognizeTuning(m_tuning.notes, tuningName) != 0;
    if (named) {
        status += tuningName + " (";
    }
    // Padded to two characters, the names stand in columns: "E A D G B E".
    for (int string = kStringCount - 1; string >= 0; --string) {
        std::string name = NoteName(m_tuning.notes[string], m_flatFlags, true).name;
        if (string == 0 && named) {
            name = name.substr(0, 1) + ")";
        }
        status += name;
    }

    if (m_scratchPadMode) {
        if (m_scratchPadCount != 0) {
            status += fillNumbers(kTextScratchPadCount, {m_scratchPadCount});
        }
    } else if (m_voicingCount != 0) {
        if (compactness != 0 && chordDisplayShown) {
            --compactness;
            if (compactness <= 6) {
                status += fillNumbers(kTextInversionsCompact, {m_voicingCount});
            } else {
                status += fillNumbers(kTextInversionsShortest, {m_voicingCount});
                compactness -= 3;
            }
        } else {
            status += fillNumbers(kTextInversions, {m_voicingCount});
        }
        if (chordDisplayShown) {
            status += fillNumbers(compactness == 0 ? kTextPageOf : kTextPageCompact,
                                  {m_currentPage + 1, m_pageCount});
        }
    }
    return status;
}

bool CMvwinDoc::RebuildCaption() {
    const std::string status = statusText();
    m_marked = false;
    m_ui.clearMark();
    const std::string& title = m_scratchPadMode ? std::string(kTextScratchPad) : m_chordName;
    return m_ui.showCaption(title, title, status);
}

}  // namespace melvore
