/*
 * Holds the chord program's document state and turns each command into changes of it. That state
 * covers the current note set, its fingerings and pages, the history, the scratch pad, the user
 * directory, the tuning and the sound. Commands touching several parts open a Batch: notify only
 * gathers Change bits, and flush sends them once the outermost Batch ends, then shows any message
 * waiting in m_pendingMessage. Settings change through m_settings.change, which the subscription
 * answers only after finishStartUp. Until then, history length and span use values of their own.
 */
#include "document/mvwin_doc.h"

#include <algorithm>
#include <utility>

#include "document/document_batch.h"
#include "music/chord_names.h"
#include "music/chord_types.h"
#include "resources/command_ids.h"
#include "resources/strings.h"
#include "scratchpad/entry_attributes.h"

namespace melvore {

namespace {

// The history length used before the start-up.
constexpr int kHistoryLimitBeforeStart = 10;

}  // namespace

CMvwinDoc::CMvwinDoc(Settings& settings, DocumentUi& ui) : m_settings(settings), m_ui(ui) {
    // Before start-up a settings change reaches no observer; finishStartUp applies the language
    // and notifies by itself.
    m_settingsSubscription = m_settings.subscribe([this] {
        if (m_startedUp) {
            applyLanguage();
            notify(Change::Settings);
        }
    });
}

void CMvwinDoc::notify(Change changes) {
    // Outside a Batch a change goes out at once; inside one the bits only gather until the last
    // Batch closes.
    m_pending |= changes;
    if (m_batchDepth == 0) {
        flush();
    }
}

void CMvwinDoc::flush() {
    // The pending bits are cleared before observers run, so a notify made while they run starts a
    // fresh set.
    const Change changes = std::exchange(m_pending, Change::None);
    if (changes != Change::None) {
        m_observers.notify(changes);
    }
    // A message comes after the views show what led to it.
    if (!m_pendingMessage.empty()) {
        m_ui.showMessage(std::exchange(m_pendingMessage, {}), MessageIcon::Information);
    }
}

// --- Start ---------------------------------------------------------------------------------

void CMvwinDoc::finishStartUp() {
    const Batch batch(*this);
    m_startedUp = true;
    applyLanguage();
    // The row size passed is 6 minus the stored size mode, so mode 2 gives 4 chords per row; only
    // that size's frame unit is kept.
    m_frameUnit = chordSizeForRow(6 - m_settings->sizeMode()).frameUnit;
    notify(Change::Settings | Change::ChordSize);
}

void CMvwinDoc::openSound() {
    m_sound.open();
}

void CMvwinDoc::newDocument(const std::function<void(SettingsRecord&)>& reloadSettings) {
    const Batch batch(*this);
    // The history is cleared before the settings reload. Inside one Batch, the reload's own
    // notification and this one reach observers as one Settings change.
    m_history.ClearHistory();
    m_settings.change(reloadSettings);
    notify(Change::Settings);
}

void CMvwinDoc::applyLanguage() {
    // The note names change only when the stored language differs from theirs.
    if (m_noteNames.IsGerman() != m_settings->german) {
        m_noteNames.SetNoteNameLanguage(m_settings->german);
    }
}

// --- The current chord ---------------------------------------------------------------------

std::uint16_t CMvwinDoc::VoicingAt(int row, int column) const {
    // Rows above kMaxVoicings or columns above kStringCount read as 0. Column kStringCount holds
    // the window, as FindVoicings stores it.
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

// --- Sound ---------------------------------------------------------------------------------

bool CMvwinDoc::playFingering(int index, StrumOrder order, int startSlot) {
    std::array<std::uint8_t, kStringCount> frets{};
    // In scratch pad mode the index counts pad entries, otherwise fingerings of the current chord.
    // An index out of range plays nothing and returns false.
    if (m_scratchPadMode) {
        if (index < 0 || index >= m_scratchPad.count()) {
            return false;
        }
        const ScratchPadEntry& entry = m_scratchPad.entry(index);
        for (int string = 0; string < kStringCount; ++string) {
            // Pad frets are capped at 255 so they fit a byte.
            frets[string] = static_cast<std::uint8_t>(std::min<int>(entry.stringFret[string], 255));
        }
    } else {
        if (index < 0 || index >= m_voicingCount) {
            return false;
        }
        frets = voicing(index).frets;
    }
    m_sound.play(frets, m_tuning, order, startSlot);
    return true;
}

void CMvwinDoc::applySoundSettings(const SoundSettings& sound, const std::string& deviceName) {
    m_sound.apply(sound, deviceName);
}

StrumSlots CMvwinDoc::testNotes() const {
    if (m_voicingCount == 0) {
        return {};
    }
    // The test sound is the first fingering, lowest string first; with no fingerings there are no
    // notes.
    return fingeringSlots(voicing(0).frets, m_tuning, StrumOrder::LowestFirst);
}

bool CMvwinDoc::regularSpan() const {
    // Before start-up the span flips a member of its own instead of the settings, which the
    // subscription would not yet answer.
    return m_startedUp ? m_settings->regularSpan() : m_regularSpanBeforeStart;
}

void CMvwinDoc::FindVoicings(NoteMask mask) {
    // The counts reset first, so a note set without fingerings leaves 0 pages and an empty name.
    m_voicingCount = 0;
    m_pageCount = 0;
    VoicingList found;
    melvore::FindVoicings(mask, m_grid, regularSpan() ? Span::Regular : Span::Reduced, found);
    for (int row = 0; row < found.count; ++row) {
        const Voicing& voicing = found.rows[row];
        for (int string = 0; string < kStringCount; ++string) {
            // Each table row holds one fret per string, then the window in column kStringCount.
            m_voicingTable.set(row, string, voicing.frets[string]);
        }
        m_voicingTable.set(row, kStringCount, voicing.window);
    }
    m_voicingCount = found.count;
    if (m_voicingCount > 0) {
        // Only a chord with fingerings is named, with the user directory's entries taken into the
        // lookup. Its pages are counted, which also returns to page 0.
        ChordNameOf(mask, m_userDirectory.entries(), m_chordName);
        CountPages();
    } else {
        m_chordName.clear();
    }
    m_voicingsComputed = true;
    notify(Change::Chord | Change::Page);
}

// --- Notes and tuning ----------------------------------------------------------------------

NamedNote CMvwinDoc::NoteName(std::uint16_t noteBit, FlatFlags flatFlags, bool padToTwo) const {
    // A flatFlags of 2048 takes the document's current spelling instead.
    if (flatFlags == 2048) {
        flatFlags = m_flatFlags;
    }
    return melvore::NoteName(m_noteNames, noteBit, flatFlags, padToTwo, m_settings->noColour);
}

void CMvwinDoc::setTuning(const Tuning& tuning) {
    const Batch batch(*this);
    m_tuning = tuning;
    m_grid.RebuildFretNoteGrid(tuning.notes);
    // Fingerings come from the fret-note grid, so a shown chord is searched again under the new
    // tuning; with no fingerings nothing is searched.
    if (m_voicingCount != 0) {
        FindVoicings(m_noteMask);
    }
    notify(Change::Tuning);
}

void CMvwinDoc::acceptTuning(const Tuning& tuning, bool soundStrings) {
    const Batch batch(*this);
    // The setting is written only when it differs, sparing a Settings change.
    if (m_settings->soundStrings != soundStrings) {
        m_settings.change(
            [soundStrings](SettingsRecord& record) { record.soundStrings = soundStrings; });
    }
    setTuning(tuning);
}

// --- Pages ---------------------------------------------------------------------------------

void CMvwinDoc::CountPages() {
    const int perPage = chordSize().chordsPerPage;
    // Pages round up: 25 fingerings at 9 per page give 3 pages.
    m_pageCount = m_voicingCount / perPage + (m_voicingCount % perPage != 0 ? 1 : 0);
    m_currentPage = 0;
    notify(Change::Page);
}

int CMvwinDoc::ChordsOnPage() const {
    if (m_scratchPadMode) {
        return m_scratchPad.count();
    }
    const int perPage = chordSize().chordsPerPage;
    // Every page but the last is full. The last holds the remainder, or a full page when the count
    // divides evenly: 18 at 9 per page gives 9 on page 2, and 25 gives 7 on page 3.
    if (m_currentPage + 1 != m_pageCount) {
        return perPage;
    }
    const int remainder = m_voicingCount % perPage;
    if (remainder == 0 && m_voicingCount == (m_currentPage + 1) * perPage) {
        return perPage;
    }
    return remainder;
}

void CMvwinDoc::SetChordSize(int chordsPerRow) {
    const ChordSize size = chordSizeForRow(chordsPerRow);
    // The same frame unit means the same size, so nothing changes and nothing is notified.
    if (size.frameUnit == m_frameUnit) {
        return;
    }
    const Batch batch(*this);
    m_frameUnit = size.frameUnit;
    m_settings.change([&size](SettingsRecord& record) { record.setSizeMode(size.sizeMode()); });
    // Pages are counted again for the new page size, which returns to the first page.
    CountPages();
    notify(Change::ChordSize);
}

// --- History -------------------------------------------------------------------------------

bool CMvwinDoc::historyOn() const {
    // Before start-up the history is on and holds 10 entries, whatever the settings say.
    return !m_startedUp || m_settings->includeHistory;
}

int CMvwinDoc::historyLimit() const {
    if (!m_startedUp) {
        return kHistoryLimitBeforeStart;
    }
    return m_settings->includeHistory ? m_settings->historyBufferSize : 0;
}

void CMvwinDoc::changeHistorySettings(bool includeHistory, int bufferSize) {
    if (includeHistory == m_settings->includeHistory &&
        bufferSize == m_settings->historyBufferSize) {
        return;
    }
    const Batch batch(*this);
    // Turning history off empties it. Turning it on trims only after the settings are written,
    // because historyLimit reads the new length from them.
    if (!includeHistory) {
        m_history.ClearHistory();
    }
    m_settings.change([&](SettingsRecord& record) {
        record.includeHistory = includeHistory;
        record.historyBufferSize = bufferSize;
    });
    if (includeHistory) {
        m_history.TrimHistory(historyLimit(), false);
    }
}

// --- Commands ------------------------------------------------------------------------------

CommandState CMvwinDoc::StateOf(int command) const {
    // The second value marks the mode or span in force, as kScratchPad, kChordDisplay, kFretboard
    // and kReducedSpan show; every other command gives false there. Scratch pad mode turns off the
    // history commands and the chord display's page commands.
    const bool pad = m_scratchPadMode;
    const int padCount = m_scratchPad.count();
    const bool onHistory = historyOn() && !pad;
    const int position = m_history.position();
    const bool display = m_chordDisplay && !pad;
    const bool hasPageBefore = display && m_currentPage != 0;
    // A next page needs at least two pages and a current page that is not the last.
    const bool hasPageAfter = display && m_pageCount >= 2 && m_currentPage + 1 != m_pageCount;
    switch (command) {
        case cmd::kLoadHtml:
            return {pad, false};
        case cmd::kSaveAsHtml:
            // On the pad Save As HTML needs entries. Elsewhere it needs fingerings, except on the
            // fretboard, which saves even without a chord.
            return {pad ? padCount != 0 : m_voicingCount != 0 || !m_chordDisplay, false};
        case cmd::kSave:
            return {pad && m_scratchPad.changed(), false};
        case cmd::kMelvore:
        case cmd::kChordDirectory:
        case cmd::kUserDirectory:
            return {!pad, false};
        case cmd::kClear:
            return {pad ? padCount != 0 : m_voicingCount != 0, false};
        case cmd::kClearAll:
            return {onHistory && m_history.size() != 0, false};
        case cmd::kBack:
        case cmd::kStartHistory:
            // Back and Start need position 2 or more, since position 1 is the first entry.
            return {onHistory && position >= 2, false};
        case cmd::kForward:
        case cmd::kEndHistory:
            return {onHistory && position < m_history.size(), false};
        case cmd::kReducedSpan:
            return {!pad, !regularSpan()};
        case cmd::kCopy:
            return {somethingMarked(), false};
        case cmd::kCopyToScratchPad:
            return {somethingMarked() && display, false};
        case cmd::kCutFromScratchPad:
            return {somethingMarked() && pad, false};
        case cmd::kScratchPadAttributes:
            return {somethingMarked() && pad && padCount != 0, false};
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

void CMvwinDoc::acceptNoteEntry(const NoteEntryResult& result) {
    const Batch batch(*this);
    const bool diagram = result.page == kDiagramPage;
    // A page index outside the note entry pages falls back to page 0.
    m_noteEntry.pageIndex = result.page >= 0 && result.page < kNoteEntryPages ? result.page : 0;
    m_noteMask = result.mask;
    // The diagram page sets the spelling to 0 and leaves the stored notes-page mask and spelling
    // as they were; only the notes page records them.
    if (diagram) {
        m_flatFlags = 0;
        m_settings.change([&result](SettingsRecord& record) {
            record.diagramClearPrevious = result.clearPrevious;
        });
    } else {
        m_flatFlags = result.flatFlags;
        m_noteEntry.notesMask = result.mask;
        m_noteEntry.notesFlatFlags = result.flatFlags;
        m_settings.change([&result](SettingsRecord& record) {
            record.notesClearPrevious = result.clearPrevious;
        });
    }
    FinishChordChange(ChordSource::NoteEntry);
    m_noteEntry.diagramMarks = result.diagramMarks;
    m_noteEntry.fretNumber = result.fretNumber;
}

void CMvwinDoc::acceptNotes(NoteMask mask, FlatFlags flatFlags, bool clearPrevious) {
    NoteEntryResult result;
    result.mask = mask;
    result.flatFlags = flatFlags;
    result.clearPrevious = clearPrevious;
    // The stored diagram marks and fret number are passed through unchanged, so accepting notes
    // keeps them.
    result.diagramMarks = m_noteEntry.diagramMarks;
    result.fretNumber = m_noteEntry.fretNumber;
    acceptNoteEntry(result);
}

void CMvwinDoc::changeUserDirectory(const std::function<void(UserDirectory&)>& edit) {
    edit(m_userDirectory);
    notify(Change::UserDirectory);
}

void CMvwinDoc::takeUserDirectory(std::vector<CUdir> entries) {
    m_userDirectory.assign(std::move(entries));
    notify(Change::UserDirectory);
}

void CMvwinDoc::nameCurrentChord(const std::string& name, NoteMask mask, FlatFlags flatFlags) {
    const Batch batch(*this);
    m_userDirectory.add(name, mask, flatFlags);
    m_chordName = name;
    notify(Change::UserDirectory | Change::Chord);
}

void CMvwinDoc::chooseUserChord(std::size_t index) {
    // An index past the directory's end does nothing.
    if (index >= m_userDirectory.entries().size()) {
        return;
    }
    const CUdir& entry = m_userDirectory.entries()[index];
    chooseUserNotes(entry.noteMask(), entry.flatFlags());
}

void CMvwinDoc::chooseUserNotes(NoteMask mask, FlatFlags flatFlags) {
    const Batch batch(*this);
    // The mask is cut to kAllNotes before the search.
    m_noteMask = mask & kAllNotes;
    m_flatFlags = flatFlags;
    FinishChordChange(ChordSource::UserDirectory);
}

void CMvwinDoc::chooseDirectoryChord(NoteBit root, int type, bool shortNames) {
    const int rootIndex = noteIndexOf(root);
    // An unknown root, or a type outside the chord table, does nothing.
    if (rootIndex < 0 || type < 0 || type >= kChordTypeCount) {
        return;
    }
    const Batch batch(*this);
    m_directoryRoot = root;
    m_directoryType = type;
    m_settings.change([shortNames](SettingsRecord& record) { record.shortNames = shortNames; });
    m_noteMask = ChordMask(rootIndex, type);
    // The spelling is derived from the chord's notes.
    m_flatFlags = SpellingOf(m_noteMask);
    FinishChordChange(ChordSource::ChordDirectory);
}

void CMvwinDoc::FinishChordChange(ChordSource source) {
    const Batch batch(*this);
    FindVoicings(m_noteMask);
    // A chord with fingerings, or the empty set, is recorded; only directory chords may append
    // beyond 100 entries. A chord without fingerings is not recorded, and its message waits for
    // the flush, after the views show the empty result.
    if (m_voicingCount != 0 || m_noteMask == 0) {
        m_history.RecordChord(m_noteMask, historyLimit(), source == ChordSource::ChordDirectory);
    } else {
        m_pendingMessage = kTextNoChordsFound;
    }
}

void CMvwinDoc::OnClear() {
    const Batch batch(*this);
    // The mark goes first. Then the pad is emptied, or without history the chord is cleared, or
    // with history the current entry is dropped and the one before it shown.
    clearMark();
    if (m_scratchPadMode) {
        m_scratchPad.clear();
        notify(Change::ScratchPad);
    } else if (!historyOn()) {
        m_noteMask = 0;
        FindVoicings(m_noteMask);
    } else if (m_history.size() != 0) {
        if (const std::optional<NoteMask> shown = m_history.removeCurrent()) {
            m_noteMask = *shown;
        }
        // The search runs again even when the history gave no chord back.
        FindVoicings(m_noteMask);
    }
    // The mark goes even when nothing else changed.
    notify(Change::Chord);
}

void CMvwinDoc::OnClearAll() {
    // Without history Clear All does nothing at all.
    if (!historyOn()) {
        return;
    }
    const Batch batch(*this);
    m_history.ClearHistory();
    m_noteMask = 0;
    FindVoicings(m_noteMask);
}

void CMvwinDoc::showChordFromHistory(std::optional<NoteMask> mask) {
    // When the history cannot move, no search runs and nothing is notified.
    if (!mask) {
        return;
    }
    m_noteMask = *mask;
    FindVoicings(m_noteMask);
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
    const Batch batch(*this);
    // After start-up the span flips in the settings, before it in the member. Either way the chord
    // is searched again with the new span.
    if (m_startedUp) {
        m_settings.change([](SettingsRecord& record) { record.toggleSpan(); });
    } else {
        m_regularSpanBeforeStart = !m_regularSpanBeforeStart;
    }
    FindVoicings(m_noteMask);
}

void CMvwinDoc::setGermanNames(bool german) {
    if (german == m_settings->german) {
        return;
    }
    const Batch batch(*this);
    m_settings.change([german](SettingsRecord& record) { record.german = german; });
    applyLanguage();
    notify(Change::Settings);
}

void CMvwinDoc::OnChordDisplay() {
    m_chordDisplay = !m_chordDisplay;
    notify(Change::Mode);
}

void CMvwinDoc::OnFretboard() {
    const Batch batch(*this);
    m_chordDisplay = !m_chordDisplay;
    clearMark();
    notify(Change::Mode);
}

void CMvwinDoc::OnScratchPad() {
    m_scratchPadMode = !m_scratchPadMode;
    notify(Change::Mode);
}

void CMvwinDoc::changeScratchPad(const std::function<void(ScratchPad&)>& edit) {
    edit(m_scratchPad);
    notify(Change::ScratchPad);
}

void CMvwinDoc::changeScratchPadAttributes(int entry, const EntryAttributes& result) {
    if (entry < 0 || entry >= m_scratchPad.count()) {
        return;
    }
    const Batch batch(*this);
    // applyAttributes reports what it changed. The show-page-title setting is written only when
    // that changed, and observers hear of the pad only when something did.
    const AttributesApplied applied =
        applyAttributes(m_scratchPad, entry, result, m_settings->pageTitle);
    if (applied.showPageTitleChanged) {
        m_settings.change(
            [&result](SettingsRecord& record) { record.pageTitle = result.showPageTitle; });
    }
    if (applied.anything()) {
        notify(Change::ScratchPad);
    }
}

void CMvwinDoc::OnFirstPage() {
    m_currentPage = 0;
    notify(Change::Page);
}

void CMvwinDoc::OnPreviousPage() {
    // Page moves stay within range but notify even when the page stays the same.
    if (m_currentPage > 0) {
        --m_currentPage;
    }
    notify(Change::Page);
}

void CMvwinDoc::OnNextPage() {
    if (m_currentPage + 1 < m_pageCount) {
        ++m_currentPage;
    }
    notify(Change::Page);
}

void CMvwinDoc::OnLastPage() {
    // Last Page moves only when a later page exists.
    if (m_currentPage + 1 < m_pageCount && m_pageCount >= 2) {
        m_currentPage = m_pageCount - 1;
    }
    notify(Change::Page);
}

// --- Caption -------------------------------------------------------------------------------

Caption CMvwinDoc::RebuildCaption(const std::optional<ScreenMetrics>& screen) const {
    StatusFacts facts;
    facts.screen = screen;
    // Fills the tuning's name into the status facts.
    RecognizeTuning(m_tuning.notes, facts.tuningName);
    // Padded to two characters, the names stand in columns: "E A D G B E".
    for (int string = kStringCount - 1; string >= 0; --string) {
        // Strings go in from the highest index down.
        facts.openStrings[kStringCount - 1 - string] =
            NoteName(m_tuning.notes[string], m_flatFlags, true).name;
    }
    facts.scratchPadMode = m_scratchPadMode;
    facts.scratchPadCount = m_scratchPad.count();
    facts.chordDisplayShown = m_chordDisplay && !m_scratchPadMode;
    facts.voicingCount = m_voicingCount;
    facts.currentPage = m_currentPage;
    facts.pageCount = m_pageCount;
    // Pad mode is titled with the scratch pad text, otherwise with the chord name; the same string
    // fills both title fields of the caption.
    const std::string title = m_scratchPadMode ? std::string(kTextScratchPad) : m_chordName;
    return {title, title, statusText(facts)};
}

}  // namespace melvore
