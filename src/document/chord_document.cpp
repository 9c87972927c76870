/*
 * Keeps the chord being looked up with its voicings split into pages, the tuning and capo, the
 * chord history, the user directory and the scratch pad, and turns each command into changes of
 * them. Every change is reported through notify, which adds Change flags to m_pending. The flags
 * go to the observers only when m_batchDepth is zero, so flags raised while it is above zero wait
 * and go out together. flush then shows any pending message. Settings are read through m_settings
 * and written through its change, and the subscription made in the constructor answers those
 * writes. Most chord commands call takeChord and then finishChordChange, which finds the voicings
 * and records history.
 */
#include "document/chord_document.h"

#include <algorithm>
#include <utility>

#include "dialog_rules/entry_attributes.h"
#include "document/document_batch.h"
#include "music/capo.h"
#include "music/chord_names.h"
#include "music/chord_symbol.h"
#include "music/chord_types.h"
#include "music/player_shape_finder.h"
#include "music/slash_bass.h"
#include "music/symbol_chord.h"
#include "resources/strings.h"

namespace melvore {

namespace {

// The history length used before the start-up.
constexpr int kHistoryLimitBeforeStart = 10;

}  // namespace

ChordDocument::ChordDocument(Settings& settings, DocumentUi& ui) : m_settings(settings), m_ui(ui) {
    // The capo in the settings is applied at once.
    retune(m_tuning, m_settings->capo);
    m_settingsSubscription = m_settings.subscribe([this](const ChangedSettings& changed) {
        // Checked against m_capo so that, with the same check in setCapo, one capo change retunes
        // only once, whichever path runs first.
        if (changed.contains(&SettingsRecord::capo) && m_settings->capo != m_capo) {
            const Batch batch(*this);
            retune(m_tuning, m_settings->capo);
        }
        // Before start-up, a settings change reaches no observer from here.
        if (m_startedUp) {
            if (changed.contains(&SettingsRecord::german)) {
                applyLanguage();
            }
            // Slash names move the chord display's rows: a mark would cover other frames.
            if (changed.contains(&SettingsRecord::slashNames) && !m_scratchPadMode) {
                clearMark();
            }
            notify(Change::Settings);
        }
    });
}

void ChordDocument::notify(Change changes) {
    // A mark covers frames of what was shown: kept over another chord, page or view it would
    // pick frames the user never picked.
    if (any(changes, Change::Chord | Change::Page | Change::Mode | Change::ChordSize) &&
        somethingMarked()) {
        m_mark = {};
        changes |= Change::Mark;
    }
    m_pending |= changes;
    // Flags add up in m_pending; outside any batch they go out at once.
    if (m_batchDepth == 0) {
        flush();
    }
}

void ChordDocument::flush() {
    // Taken with exchange so an observer that calls notify again starts a fresh set instead of
    // seeing these flags twice.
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

void ChordDocument::finishStartUp() {
    const Batch batch(*this);
    // Set before the rest, so historyOn, historyLimit and regularSpan read the settings from here
    // on.
    m_startedUp = true;
    applyLanguage();
    // The size mode counts down from six chords per row: a size mode of 2 gives the frame unit for
    // 4 per row.
    m_frameUnit = chordSizeForRow(6 - m_settings->sizeMode()).frameUnit;
    notify(Change::Settings | Change::ChordSize);
}

void ChordDocument::openSound() {
    m_sound.open();
}

void ChordDocument::newDocument(const std::function<void(SettingsRecord&)>& reloadSettings) {
    const Batch batch(*this);
    // The history is emptied before the settings are reloaded through the caller's function.
    m_history.clearHistory();
    m_settings.change(reloadSettings);
    notify(Change::Settings);
}

void ChordDocument::applyLanguage() {
    // The note names change only when the language differs.
    if (m_noteNames.isGerman() != m_settings->german) {
        m_noteNames.setNoteNameLanguage(m_settings->german);
    }
}

// --- The current chord ---------------------------------------------------------------------

Voicing ChordDocument::voicing(int row) const {
    // Rows outside the list give an empty Voicing rather than reading past it.
    if (row < 0 || row >= m_voicings.count) {
        return Voicing{};
    }
    return m_voicings.rows[static_cast<std::size_t>(row)];
}

// --- Sound ---------------------------------------------------------------------------------

bool ChordDocument::playFingering(int index, StrumOrder order, int startSlot) {
    std::array<std::uint8_t, kStringCount> frets{};
    if (m_scratchPadMode) {
        if (index < 0 || index >= m_scratchPad.count()) {
            return false;
        }
        const ScratchPadEntry& entry = m_scratchPad.entry(index);
        for (int string = 0; string < kStringCount; ++string) {
            // A pad entry's frets are capped at 255 to fit a byte, so an entry of 300 plays as
            // 255.
            frets[string] = static_cast<std::uint8_t>(std::min<int>(entry.stringFret[string], 255));
        }
    } else {
        if (index < 0 || index >= m_voicings.count) {
            return false;
        }
        frets = voicing(index).frets;
    }
    // Played against the tuning at the capo, the same tuning the voicings were found on.
    m_sound.play(frets, m_tuningAtCapo, order, startSlot);
    return true;
}

void ChordDocument::applySoundSettings(const SoundSettings& sound, const std::string& deviceName) {
    m_sound.apply(sound, deviceName);
}

StrumSlots ChordDocument::testNotes() const {
    // Gives the first voicing, lowest string first; empty when there is none.
    if (m_voicings.count == 0) {
        return {};
    }
    return fingeringSlots(voicing(0).frets, m_tuningAtCapo, StrumOrder::LowestFirst);
}

bool ChordDocument::regularSpan() const {
    // Before start-up the span lives in a flag of its own, so toggling it then leaves the settings
    // alone.
    return m_startedUp ? m_settings->regularSpan() : m_regularSpanBeforeStart;
}

void ChordDocument::findVoicings(NoteMask mask) {
    // The list and page count are emptied first, so a search that finds nothing leaves no pages
    // and an empty chord name.
    m_pageCount = 0;
    m_voicings = VoicingList{};
    const Span span = regularSpan() ? Span::Regular : Span::Reduced;
    // A slash chord's bass stands where the player shapes put the root.
    if (playerShapes()) {
        findPlayerShapes(mask, m_bass != 0 ? m_bass : builtInChordRoots(mask), m_tuningAtCapo, span,
                         m_voicings);
    } else {
        melvore::findVoicings(mask, m_grid, span, m_voicings);
        // Fingerings are found for the notes first, and then only those over the slash chord's
        // bass are kept.
        if (m_bass != 0) {
            keepFingeringsOverBass(m_voicings, m_bass, m_tuningAtCapo);
        }
    }
    if (m_voicings.count > 0) {
        // Without a typed symbol the name is looked up, with the user directory's entries
        // included; with one, it is built from the symbol.
        if (m_symbol.empty()) {
            chordNameOf(mask, m_userDirectory.entries(), m_chordName);
        } else {
            m_chordName = symbolChordName(m_symbol, mask);
        }
        countPages();
    } else {
        m_chordName.clear();
    }
    m_voicingsComputed = true;
    notify(Change::Chord | Change::Page);
}

// --- Notes and tuning ----------------------------------------------------------------------

NamedNote ChordDocument::noteName(std::uint16_t noteBit, FlatFlags flatFlags, bool padToTwo) const {
    // A flatFlags of 2048 asks for the document's own m_flatFlags.
    if (flatFlags == 2048) {
        flatFlags = m_flatFlags;
    }
    return melvore::noteName(m_noteNames, noteBit, flatFlags, padToTwo, m_settings->noColour);
}

void ChordDocument::setTuning(const Tuning& tuning) {
    const Batch batch(*this);
    // Keeps the current capo.
    retune(tuning, m_capo);
}

void ChordDocument::setCapo(int fret) {
    const Batch batch(*this);
    // Out-of-range frets are clamped: -1 gives 0, and anything above kHighestCapoFret gives
    // kHighestCapoFret.
    const int capo = std::clamp(fret, 0, kHighestCapoFret);
    if (capo != m_settings->capo) {
        m_settings.change([capo](SettingsRecord& record) { record.capo = capo; });
    }
    if (capo != m_capo) {
        retune(m_tuning, capo);
    }
}

void ChordDocument::retune(const Tuning& tuning, int capo) {
    m_tuning = tuning;
    m_capo = capo;
    m_tuningAtCapo = melvore::tuningAtCapo(tuning, capo);
    m_grid.rebuildFretNoteGrid(m_tuningAtCapo.notes);
    // Voicings are found again only when some were shown, so a chord with none stays empty until
    // the next chord change.
    if (m_voicings.count != 0) {
        findVoicings(m_noteMask);
    }
    notify(Change::Tuning);
}

void ChordDocument::acceptTuning(const Tuning& tuning, int capo, bool soundStrings) {
    const Batch batch(*this);
    if (m_settings->soundStrings != soundStrings) {
        m_settings.change(
            [soundStrings](SettingsRecord& record) { record.soundStrings = soundStrings; });
    }
    // When the capo changed, setCapo retunes with the old tuning. The retune after it applies the
    // new tuning at the capo now in m_capo, so both end up in effect.
    setCapo(capo);
    retune(tuning, m_capo);
}

// --- Pages ---------------------------------------------------------------------------------

void ChordDocument::countPages() {
    const int perPage = chordSize().chordsPerPage;
    // Pages round up: 25 voicings at 12 a page give 2 full pages plus 1, so 3. The first page is
    // shown again.
    m_pageCount = m_voicings.count / perPage + (m_voicings.count % perPage != 0 ? 1 : 0);
    m_currentPage = 0;
    notify(Change::Page);
}

int ChordDocument::chordsOnPage() const {
    if (m_scratchPadMode) {
        return m_scratchPad.count();
    }
    const int perPage = chordSize().chordsPerPage;
    // Every page but the last is full.
    if (m_currentPage + 1 != m_pageCount) {
        return perPage;
    }
    const int remainder = m_voicings.count % perPage;
    // A last page that is exactly full has a remainder of 0: 24 voicings at 12 a page show 12 on
    // the second page, while 25 show 1 on the third. With no voicings the page count is 0 and a
    // full page is returned, so markByKey checks the voicing count first.
    if (remainder == 0 && m_voicings.count == (m_currentPage + 1) * perPage) {
        return perPage;
    }
    return remainder;
}

bool ChordDocument::hasPageBefore() const {
    return chordsShown() && m_currentPage != 0;
}

bool ChordDocument::hasPageAfter() const {
    // A next page needs at least two pages and a current page short of the last.
    return chordsShown() && m_pageCount >= 2 && m_currentPage + 1 != m_pageCount;
}

void ChordDocument::setChordSize(int chordsPerRow) {
    const ChordSize size = chordSizeForRow(chordsPerRow);
    // An unchanged frame unit changes nothing and keeps the current page.
    if (size.frameUnit == m_frameUnit) {
        return;
    }
    const Batch batch(*this);
    m_frameUnit = size.frameUnit;
    m_settings.change([&size](SettingsRecord& record) { record.setSizeMode(size.sizeMode()); });
    // Counting pages again goes back to the first page, since the page size changed.
    countPages();
    notify(Change::ChordSize);
}

// --- History -------------------------------------------------------------------------------

bool ChordDocument::historyOn() const {
    // Before start-up, history is always on and limited to kHistoryLimitBeforeStart entries.
    return !m_startedUp || m_settings->includeHistory;
}

int ChordDocument::historyLimit() const {
    if (!m_startedUp) {
        return kHistoryLimitBeforeStart;
    }
    // After start-up with history off, the limit is 0.
    return m_settings->includeHistory ? m_settings->historyBufferSize : 0;
}

bool ChordDocument::canGoBack() const {
    return historyOn() && !m_scratchPadMode && m_history.position() >= 2;
}

bool ChordDocument::canGoForward() const {
    return historyOn() && !m_scratchPadMode && m_history.position() < m_history.size();
}

bool ChordDocument::canClearHistory() const {
    return historyOn() && !m_scratchPadMode && m_history.size() != 0;
}

void ChordDocument::changeHistorySettings(bool includeHistory, int bufferSize) {
    if (includeHistory == m_settings->includeHistory &&
        bufferSize == m_settings->historyBufferSize) {
        return;
    }
    const Batch batch(*this);
    // Turning history off empties it before the settings say it is off.
    if (!includeHistory) {
        m_history.clearHistory();
    }
    m_settings.change([&](SettingsRecord& record) {
        record.includeHistory = includeHistory;
        record.historyBufferSize = bufferSize;
    });
    // Trimmed after the write, so historyLimit reads the new buffer size.
    if (includeHistory) {
        m_history.trimHistory(historyLimit(), false);
    }
}

// --- Commands ------------------------------------------------------------------------------

void ChordDocument::acceptNoteEntry(const NoteEntryResult& result) {
    const Batch batch(*this);
    const bool diagram = result.page == kDiagramPage;
    // A page outside the note entry pages is stored as 0.
    m_noteEntry.pageIndex = result.page >= 0 && result.page < kNoteEntryPages ? result.page : 0;
    // A diagram carries no symbol. takeChord may set flats from a parsed symbol, which the lines
    // below overwrite either way.
    takeChord({result.mask, diagram ? std::string() : result.symbol});
    if (diagram) {
        m_flatFlags = 0;
        m_settings.change([&result](SettingsRecord& record) {
            record.diagramClearPrevious = result.clearPrevious;
        });
    } else {
        // Only the notes page remembers its mask and flats for the next entry.
        m_flatFlags = result.flatFlags;
        m_noteEntry.notesMask = result.mask;
        m_noteEntry.notesFlatFlags = result.flatFlags;
        m_settings.change([&result](SettingsRecord& record) {
            record.notesClearPrevious = result.clearPrevious;
        });
    }
    finishChordChange(ChordSource::NoteEntry);
    m_noteEntry.diagramMarks = result.diagramMarks;
    m_noteEntry.fretNumber = result.fretNumber;
}

void ChordDocument::acceptNotes(NoteMask mask, FlatFlags flatFlags, bool clearPrevious) {
    // Reuses the last diagram marks and fret number, so passing through acceptNoteEntry keeps
    // them.
    NoteEntryResult result;
    result.mask = mask;
    result.flatFlags = flatFlags;
    result.clearPrevious = clearPrevious;
    result.diagramMarks = m_noteEntry.diagramMarks;
    result.fretNumber = m_noteEntry.fretNumber;
    acceptNoteEntry(result);
}

void ChordDocument::changeUserDirectory(const std::function<void(UserDirectory&)>& edit) {
    edit(m_userDirectory);
    notify(Change::UserDirectory);
}

void ChordDocument::takeUserDirectory(std::vector<UserChord> entries) {
    m_userDirectory.assign(std::move(entries));
    notify(Change::UserDirectory);
}

void ChordDocument::nameCurrentChord(const std::string& name, NoteMask mask, FlatFlags flatFlags) {
    const Batch batch(*this);
    m_userDirectory.add(name, mask, flatFlags);
    // The new name shows at once, without finding the voicings again.
    m_chordName = name;
    notify(Change::UserDirectory | Change::Chord);
}

void ChordDocument::chooseUserChord(std::size_t index) {
    // An index past the directory's end is ignored.
    if (index >= m_userDirectory.entries().size()) {
        return;
    }
    const UserChord& entry = m_userDirectory.entries()[index];
    chooseUserNotes(entry.noteMask(), entry.flatFlags());
}

void ChordDocument::chooseUserNotes(NoteMask mask, FlatFlags flatFlags) {
    const Batch batch(*this);
    // Bits outside kAllNotes are dropped. The flats are set after takeChord so the entry's
    // spelling wins.
    takeChord(mask & kAllNotes);
    m_flatFlags = flatFlags;
    finishChordChange(ChordSource::UserDirectory);
}

bool ChordDocument::chooseChordSymbol(const std::string& typed) {
    const std::optional<ChordSymbol> symbol = parseChordSymbol(typed);
    // Text that does not parse changes nothing and returns false.
    if (!symbol) {
        return false;
    }
    const Batch batch(*this);
    // The typed text is kept as the symbol, so the title shows it as typed.
    takeChord({symbol->notes, typed});
    finishChordChange(ChordSource::ChordSymbol);
    return true;
}

void ChordDocument::chooseDirectoryChord(NoteBit root, int type, bool shortNames) {
    const int rootIndex = noteIndexOf(root);
    // An unknown root, or a type outside the chord types, is ignored before anything changes.
    if (rootIndex < 0 || type < 0 || type >= kChordTypeCount) {
        return;
    }
    const Batch batch(*this);
    m_directoryRoot = root;
    m_directoryType = type;
    m_settings.change([shortNames](SettingsRecord& record) { record.shortNames = shortNames; });
    takeChord(chordMask(rootIndex, type));
    // The flats follow the spelling of the new chord's notes.
    m_flatFlags = spellingOf(m_noteMask);
    finishChordChange(ChordSource::ChordDirectory);
}

void ChordDocument::finishChordChange(ChordSource source) {
    const Batch batch(*this);
    findVoicings(m_noteMask);
    // A chord is recorded when it has voicings or is empty. Otherwise the history is untouched,
    // and the no-chords message waits for flush to show it after the views update.
    if (m_voicings.count != 0 || m_noteMask == 0) {
        m_history.recordChord({m_noteMask, m_symbol}, historyLimit(),
                              source == ChordSource::ChordDirectory);
    } else {
        m_pendingMessage = translated(kTextNoChordsFound);
    }
}

void ChordDocument::clear() {
    const Batch batch(*this);
    // In scratch pad mode only the pad is emptied.
    if (m_scratchPadMode) {
        changeScratchPad([](ScratchPad& pad) { pad.clear(); });
    } else if (!historyOn()) {
        takeChord(0);
        findVoicings(m_noteMask);
    } else if (m_history.size() != 0) {
        // With history, the current entry is removed and whatever removeCurrent returns is shown;
        // when it returns nothing, the old mask is searched again.
        if (const std::optional<HistoryEntry> shown = m_history.removeCurrent()) {
            takeChord(*shown);
        }
        findVoicings(m_noteMask);
    }
    // The shown chord counts as changed, so the mark goes even when nothing else did.
    notify(Change::Chord);
}

void ChordDocument::clearAll() {
    // With history off there is nothing to clear.
    if (!historyOn()) {
        return;
    }
    const Batch batch(*this);
    m_history.clearHistory();
    takeChord(0);
    findVoicings(m_noteMask);
}

void ChordDocument::takeChord(const HistoryEntry& chord) {
    m_noteMask = chord.mask;
    m_symbol = chord.symbol;
    // The bass is reset first, so a chord whose symbol gives no bass keeps none; the flats change
    // only when the symbol parses.
    m_bass = 0;
    if (const std::optional<ChordSymbol> symbol = parseChordSymbol(m_symbol)) {
        m_bass = symbol->bass.value_or(0);
        m_flatFlags = symbolSpelling(*symbol);
    }
}

void ChordDocument::showChordFromHistory(const std::optional<HistoryEntry>& chord) {
    // When the history gives no entry, the shown chord stays. Unlike finishChordChange, nothing is
    // recorded.
    if (!chord) {
        return;
    }
    takeChord(*chord);
    findVoicings(m_noteMask);
}

void ChordDocument::showPreviousChord() {
    showChordFromHistory(m_history.back());
}
void ChordDocument::showNextChord() {
    showChordFromHistory(m_history.forward());
}
void ChordDocument::showFirstChord() {
    showChordFromHistory(m_history.toStart());
}
void ChordDocument::showLastChord() {
    showChordFromHistory(m_history.toEnd());
}

void ChordDocument::toggleReducedSpan() {
    const Batch batch(*this);
    // Before start-up the private flag flips and the settings stay untouched.
    if (m_startedUp) {
        m_settings.change([](SettingsRecord& record) { record.toggleSpan(); });
    } else {
        m_regularSpanBeforeStart = !m_regularSpanBeforeStart;
    }
    findVoicings(m_noteMask);
}

void ChordDocument::togglePlayerShapes() {
    const Batch batch(*this);
    m_settings.change([](SettingsRecord& record) { record.playerShapes = !record.playerShapes; });
    findVoicings(m_noteMask);
}

void ChordDocument::toggleLeftHanded() {
    const Batch batch(*this);
    m_settings.change([](SettingsRecord& record) { record.leftHanded = !record.leftHanded; });
    clearMark();
}

void ChordDocument::toggleClearDiagrams() {
    const Batch batch(*this);
    m_settings.change([](SettingsRecord& record) { record.clearDiagrams = !record.clearDiagrams; });
}

void ChordDocument::setGermanNames(bool german) {
    if (german == m_settings->german) {
        return;
    }
    const Batch batch(*this);
    m_settings.change([german](SettingsRecord& record) { record.german = german; });
    applyLanguage();
    notify(Change::Settings);
}

void ChordDocument::toggleChordDisplay() {
    m_chordDisplay = !m_chordDisplay;
    notify(Change::Mode);
}

void ChordDocument::toggleFretboard() {
    // Flips the same flag as toggleChordDisplay: paintDocument draws the fretboard whenever the
    // scratch pad is off and this flag is false.
    m_chordDisplay = !m_chordDisplay;
    notify(Change::Mode);
}

void ChordDocument::toggleScratchPad() {
    m_scratchPadMode = !m_scratchPadMode;
    notify(Change::Mode);
}

void ChordDocument::changeScratchPad(const std::function<void(ScratchPad&)>& edit,
                                     ScratchPadEditKind kind) {
    // A copy taken before the edit, so the report carries both states.
    const ScratchPad before = m_scratchPad;
    edit(m_scratchPad);
    notify(Change::ScratchPad);
    reportScratchPadEdit(before, kind);
}

void ChordDocument::restoreScratchPad(const ScratchPad& pad) {
    const Batch batch(*this);
    // The mark goes first and the restore itself is not reported as an edit.
    clearMark();
    m_scratchPad = pad;
    notify(Change::ScratchPad);
}

void ChordDocument::scratchPadSaved(const std::string& path) {
    // Reported as PageSaved even when the path and flag were already so.
    changeScratchPad(
        [&path](ScratchPad& pad) {
            pad.setPagePath(path);
            pad.setChanged(false);
        },
        ScratchPadEditKind::PageSaved);
}

void ChordDocument::reportScratchPadEdit(const ScratchPad& before, ScratchPadEditKind kind) {
    // A plain change is reported only when it altered the pad; every other kind is always
    // reported.
    if (kind != ScratchPadEditKind::Changed || before != m_scratchPad) {
        m_padEditObservers.notify({before, m_scratchPad, kind});
    }
}

void ChordDocument::changeScratchPadAttributes(int entry, const EntryAttributes& result) {
    // An entry outside the pad is ignored.
    if (entry < 0 || entry >= m_scratchPad.count()) {
        return;
    }
    const Batch batch(*this);
    const ScratchPad before = m_scratchPad;
    const AttributesApplied applied =
        applyAttributes(m_scratchPad, entry, result, m_settings->pageTitle);
    // Whether the page title shows is a setting, written only when it changed.
    if (applied.showPageTitleChanged) {
        m_settings.change(
            [&result](SettingsRecord& record) { record.pageTitle = result.showPageTitle; });
    }
    // Observers hear only when some attribute changed.
    if (applied.anything()) {
        notify(Change::ScratchPad);
    }
    reportScratchPadEdit(before);
}

void ChordDocument::showPage(int page) {
    // Asking for the shown page changes nothing; showPreviousPage, showNextPage and showLastPage
    // keep the page within the page count.
    if (page != m_currentPage) {
        m_currentPage = page;
        notify(Change::Page);
    }
}

void ChordDocument::showFirstPage() {
    showPage(0);
}

void ChordDocument::showPreviousPage() {
    // Never goes below the first page.
    showPage(std::max(m_currentPage - 1, 0));
}

void ChordDocument::showNextPage() {
    if (m_currentPage + 1 < m_pageCount) {
        showPage(m_currentPage + 1);
    }
}

void ChordDocument::showLastPage() {
    // Does nothing when already on the last page.
    if (m_currentPage + 1 < m_pageCount && m_pageCount >= 2) {
        showPage(m_pageCount - 1);
    }
}

// --- Caption -------------------------------------------------------------------------------

Caption ChordDocument::caption(const std::optional<ScreenMetrics>& screen) const {
    StatusFacts facts;
    facts.screen = screen;
    recognizeTuning(m_tuning.notes, facts.tuningName);
    // Padded to two characters, the names stand in columns: "E A D G B E".
    for (int string = kStringCount - 1; string >= 0; --string) {
        // Slot 0 takes the highest-numbered string, so the list runs opposite to the string
        // numbers.
        facts.openStrings[kStringCount - 1 - string] =
            noteName(m_tuning.notes[string], m_flatFlags, true).name;
    }
    facts.scratchPadMode = m_scratchPadMode;
    facts.scratchPadCount = m_scratchPad.count();
    facts.chordDisplayShown = m_chordDisplay && !m_scratchPadMode;
    facts.voicingCount = m_voicings.count;
    facts.playerShapes = playerShapes();
    facts.capo = m_capo;
    facts.currentPage = m_currentPage;
    facts.pageCount = m_pageCount;
    // The scratch pad's title comes first. Otherwise a typed symbol gives symbolTitle, and without
    // one the found chord name is used.
    const std::string title = m_scratchPadMode   ? translated(kTextScratchPad)
                              : m_symbol.empty() ? m_chordName
                                                 : symbolTitle();
    return {title, title, statusText(facts)};
}

std::string ChordDocument::chordHeader() const {
    // The shape name is added only with a capo, the setting on, some voicings, and a shape that
    // shapeChordName can name.
    if (m_capo == 0 || !m_settings->capoShapeNames || m_voicings.count == 0) {
        return m_chordName;
    }
    const std::optional<std::string> shape = shapeChordName(m_noteMask, m_capo);
    if (!shape) {
        return m_chordName;
    }
    return m_chordName + translated(kTextShapeName) + *shape;
}

std::string ChordDocument::symbolTitle() const {
    // A name that matches the symbol, or is empty, shows the symbol alone. Otherwise both show: Cm
    // with the name C minor gives "Cm (C minor)".
    if (m_chordName.empty() || m_chordName == m_symbol) {
        return m_symbol;
    }
    return m_symbol + " (" + m_chordName + ")";
}

}  // namespace melvore
