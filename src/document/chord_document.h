#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/observers.h"
#include "dialog_rules/note_entry.h"
#include "document/chord_sound.h"
#include "document/document_change.h"
#include "document/document_ui.h"
#include "document/history.h"
#include "document/status_text.h"
#include "files/user_directory.h"
#include "layout/chord_size.h"
#include "layout/marked_frames.h"
#include "layout/page_layout.h"
#include "music/notes.h"
#include "music/tuning.h"
#include "music/voicing_finder.h"
#include "scratchpad/scratch_pad.h"
#include "settings/settings.h"

namespace melvore {

struct EntryAttributes;

// Which command chose a chord: the note entry, the user directory and a typed chord symbol
// keep at most 100 chords when they append to the history, the chord directory appends
// regardless.
enum class ChordSource { NoteEntry, ChordDirectory, UserDirectory, ChordSymbol };

// What Copy to Scratch Pad did: copied, or found no whole frame marked, or a full scratch
// pad, or marked frames without a chord or a whole page (which it leaves alone, silently).
enum class ScratchPadCopy { Copied, NothingMarked, Full, Ignored };

// What happened to the scratch pad: a command changed it, a page was loaded into it, or it
// was saved to its page. After the last two the pad holds what its page holds.
enum class ScratchPadEditKind { Changed, PageLoaded, PageSaved };

struct ScratchPadEdit {
    const ScratchPad& before;
    const ScratchPad& after;
    ScratchPadEditKind kind;
};

// The document title and the two status panes.
struct Caption {
    std::string title;
    std::string chordPane;
    std::string statusPane;

    bool operator==(const Caption&) const = default;
};

// The one document of a run: the current chord with its fingerings and pages, the tuning,
// the display modes, the history, the scratch pad and the user directory. It reads and
// changes the settings through their owner, and tells its observers what each command
// changed, once, when the command is done.
class ChordDocument {
public:
    ChordDocument(Settings& settings, DocumentUi& ui);
    ChordDocument(const ChordDocument&) = delete;
    ChordDocument& operator=(const ChordDocument&) = delete;

    [[nodiscard]] Subscription subscribe(std::function<void(Change)> observer) {
        return m_observers.subscribe(std::move(observer));
    }
    std::size_t observerCount() const { return m_observers.size(); }
    // Told of every command that changed the scratch pad, with the pad before and after it,
    // so that the window can take the change back, and of every save of the pad to its page.
    // Undo and Redo are not told.
    [[nodiscard]] Subscription subscribeScratchPadEdits(
        std::function<void(const ScratchPadEdit&)> observer) {
        return m_padEditObservers.subscribe(std::move(observer));
    }

    // --- Start ---------------------------------------------------------------------------
    // Called once, before the window first paints: from now on the document takes its span,
    // history length, language and chord size from the settings. Before, it searches in the
    // regular span and keeps ten chords of history.
    void finishStartUp();
    // Opens the stored MIDI device and sends the instrument; the window does it once it has
    // been painted, so that start-up never waits for the sound.
    void openSound();
    bool startedUp() const { return m_startedUp; }
    // Ctrl+N: the history starts empty and `reloadSettings` reads the stored settings again.
    void newDocument(const std::function<void(SettingsRecord&)>& reloadSettings);

    // --- The current chord ---------------------------------------------------------------
    NoteMask noteMask() const { return m_noteMask; }
    FlatFlags flatFlags() const { return m_flatFlags; }
    const std::string& chordName() const { return m_chordName; }
    // The chord's name over its fingerings: with a capo and "Shape names with a capo" on,
    // followed by the name of the shape played behind the capo ("C major, shape A major").
    std::string chordHeader() const;
    // The chord symbol the current chord was typed as ("C/E"); empty for a chord chosen
    // otherwise.
    const std::string& chordSymbol() const { return m_symbol; }
    int voicingCount() const { return m_voicings.count; }
    bool voicingsComputed() const { return m_voicingsComputed; }
    // Fingering `row` of the current chord; all zero for a row that holds none.
    Voicing voicing(int row) const;

    // Lists the fingerings of a note set, names it and counts its pages.
    void findVoicings(NoteMask mask);
    // The fingerings are searched for in the reduced span, not the regular one.
    bool reducedSpan() const { return !regularSpan(); }
    // The list holds the shapes guitarists play instead of every complete fingering.
    bool playerShapes() const { return m_settings->playerShapes; }
    // Frames, the fretboard and the note sheet's diagram are drawn mirrored, for a player who
    // frets with the right hand.
    bool leftHanded() const { return m_settings->leftHanded; }
    // Frames marked for reading at a glance, with a legend at the foot of the page.
    bool clearDiagrams() const { return m_settings->clearDiagrams; }
    // A fingering whose lowest note is not the chord's root is titled with it ("C/E"); the
    // chord display's rows then stand as far apart as the scratch pad's, to leave room.
    bool slashNames() const { return m_settings->slashNames; }

    // --- Notes ---------------------------------------------------------------------------
    // Names a note as the document spells it; FlatFlags 2048 stands for the current chord's.
    NamedNote noteName(std::uint16_t noteBit, FlatFlags flatFlags, bool padToTwo) const;
    const NoteNameTable& noteNames() const { return m_noteNames; }
    const UserDirectory& userDirectory() const { return m_userDirectory; }

    // --- Tuning and capo -----------------------------------------------------------------
    // The tuning of the open strings, as set; a capo leaves it as it is.
    const Tuning& tuning() const { return m_tuning; }
    // The fret the capo clamps (0: none). Fingerings are found, shown and counted from it.
    int capo() const { return m_capo; }
    // The tuning the strings sound in at the capo, which fingerings are found and played in.
    const Tuning& tuningAtCapo() const { return m_tuningAtCapo; }
    // The note at every string and fret counted from the capo.
    const FretNoteGrid& fretNoteGrid() const { return m_grid; }
    bool standardTuning() const { return isStandardTuning(m_tuning.notes); }
    void setTuning(const Tuning& tuning);
    // Puts the capo at `fret` (0..12; 0 takes it off) and stores it in the settings.
    void setCapo(int fret);
    // OK in the Tuning page when it changed something: the tuning, the capo and whether
    // adjusting a string sounds it ("snotes").
    void acceptTuning(const Tuning& tuning, int capo, bool soundStrings);

    // --- Sound ---------------------------------------------------------------------------
    // Plays through `midi` (which must outlive the document) from now on; until then nothing
    // sounds. `openSound` opens the device.
    void connectMidiOut(MidiOut& midi) { m_sound.connect(midi); }
    MidiOut& midiOut() { return m_sound.midi(); }
    SoundSettings soundSettings() const { return m_sound.soundSettings(); }
    // Why nothing sounds; empty while a device is open.
    std::string silenceReason() const { return m_sound.silenceReason(); }
    // A click on frame `index` of the page: strums fingering `index` of the current chord
    // (the scratch pad entry in scratch pad mode) from slot `startSlot` on. False when there
    // is no such fingering, so nothing played.
    bool playFingering(int index, StrumOrder order, int startSlot);
    // OK in the Sound and MIDI Out pages.
    void applySoundSettings(const SoundSettings& sound, const std::string& deviceName);
    // The notes of the first fingering, 6th string first, 0 for a silent string; all 0 when
    // there is no fingering. The Sound page's Test plays them.
    StrumSlots testNotes() const;

    // --- Pages ---------------------------------------------------------------------------
    ChordSize chordSize() const { return chordSizeForUnit(m_frameUnit); }
    int frameUnit() const { return m_frameUnit; }
    // How the shown page's frames stand: the scratch pad's, or the chord display's, whose
    // rows stand as far apart as the scratch pad's when slash names give them titles.
    PageLayout shownPageLayout() const {
        return pageLayout(m_frameUnit, m_scratchPadMode || slashNames(), leftHanded());
    }
    int currentPage() const { return m_currentPage; }
    int pageCount() const { return m_pageCount; }
    // Whether paging can go back or on: only while the chord display shows the pages.
    bool hasPageBefore() const;
    bool hasPageAfter() const;
    void countPages();
    int chordsOnPage() const;
    // From the Size dialog or the toolbar's size box.
    void setChordSize(int chordsPerRow);

    // --- Display modes -------------------------------------------------------------------
    bool chordDisplay() const { return m_chordDisplay; }
    bool scratchPadMode() const { return m_scratchPadMode; }
    // The chord's fingerings are on the page: the chord display, not the scratch pad.
    bool chordsShown() const { return m_chordDisplay && !m_scratchPadMode; }
    const ScratchPad& scratchPad() const { return m_scratchPad; }
    // Changes the scratch pad's entries or titles, or loads a page into it; the observers
    // hear of it.
    void changeScratchPad(const std::function<void(ScratchPad&)>& edit,
                          ScratchPadEditKind kind = ScratchPadEditKind::Changed);
    // Undo and Redo: the scratch pad becomes `pad` again, and the mark goes.
    void restoreScratchPad(const ScratchPad& pad);
    // The scratch pad was written to the page at `path`, which Save writes from now on.
    void scratchPadSaved(const std::string& path);
    // OK in the attributes dialog of entry `entry`: stores what the dialog changed, the
    // "pgtitle" setting included; nothing for an entry that does not exist.
    void changeScratchPadAttributes(int entry, const EntryAttributes& result);

    // --- Marking and the scratch pad's commands (scratch_pad_commands.cpp) ----------------
    // The marked area in the window's pixels of the whole page; empty when nothing is marked.
    // It goes whenever another chord, page, chord size or view is shown.
    const LRect& markRect() const { return m_mark; }
    bool somethingMarked() const { return !emptyMark(m_mark); }
    // A rubber band or the keyboard marked `pixels` on a window drawn at `scale`; a mark no
    // more than 14 pixels wide and high marks nothing.
    void setMark(const LRect& pixels, const ScreenDpi& scale);
    void clearMark();
    // The frames wholly inside the mark, as page positions of the page shown.
    MarkedFrames markedFrames() const;
    // Copy to Scratch Pad: appends the marked fingerings, or says why it cannot.
    ScratchPadCopy copyToScratchPad();
    // Cut from Scratch Pad: removes the marked entries.
    void cutFromScratchPad();
    // The entry the Attributes command edits: the first marked one; nothing (and the message
    // that says how to mark one) when no marked frame holds an entry.
    std::optional<int> chooseScratchPadAttributesEntry();
    // The marked block of entries was dropped on entry `target` (the count: after the last
    // entry; -1: beside every frame). The mark goes.
    void dropMarkedEntries(int target);

    // --- History -------------------------------------------------------------------------
    const History& history() const { return m_history; }
    bool historyOn() const;
    int historyLimit() const;
    // What the history commands may do: none of them while the scratch pad is shown.
    bool canGoBack() const;
    bool canGoForward() const;
    bool canClearHistory() const;
    // After the history settings were edited.
    void changeHistorySettings(bool includeHistory, int bufferSize);

    // --- Commands ------------------------------------------------------------------------
    // The note entry: it always starts by spelling every black key as a sharp.
    void beginNoteEntry() { m_flatFlags = 0; }
    const NoteEntryMemory& noteEntryMemory() const { return m_noteEntry; }
    // OK in the note-entry sheet: the active page's notes become the current chord.
    void acceptNoteEntry(const NoteEntryResult& result);
    // OK on the Notes page with these notes ticked.
    void acceptNotes(NoteMask mask, FlatFlags flatFlags, bool clearPrevious);

    // --- User directory ------------------------------------------------------------------
    // Adds, renames or deletes user chords; the observers hear of it.
    void changeUserDirectory(const std::function<void(UserDirectory&)>& edit);
    // The entries of the user directory file, read at start-up: not a change.
    void takeUserDirectory(std::vector<UserChord> entries);
    // Files the current chord under `name`, which from now on is the chord's name.
    void nameCurrentChord(const std::string& name, NoteMask mask, FlatFlags flatFlags);
    // OK in the User Directory dialog on entry `index`.
    void chooseUserChord(std::size_t index);
    // OK in the User Directory dialog with these notes chosen (0 when the directory is empty).
    void chooseUserNotes(NoteMask mask, FlatFlags flatFlags);
    // Return in the toolbar's symbol box, or melvore-cli's --symbol: the notes of a chord
    // symbol become the current chord, named by the chord-name directory where it knows the
    // set and else by the symbol as typed; a slash chord ("C/E") keeps only the fingerings
    // whose lowest note is its bass. False, and nothing changes, for a symbol the program
    // does not know.
    bool chooseChordSymbol(const std::string& typed);
    // OK in the Chord Directory with root (a note bit), chord type 0..36 and the list's form.
    void chooseDirectoryChord(NoteBit root, int type, bool shortNames);
    NoteBit directoryRoot() const { return m_directoryRoot; }
    int directoryType() const { return m_directoryType; }

    void clear();
    void clearAll();
    void showPreviousChord();
    void showNextChord();
    void showFirstChord();
    void showLastChord();
    void toggleReducedSpan();
    void togglePlayerShapes();
    // The mark goes: the frames it held stand elsewhere in the mirrored drawing.
    void toggleLeftHanded();
    void toggleClearDiagrams();
    void setGermanNames(bool german);

    void toggleChordDisplay();
    void toggleFretboard();
    void toggleScratchPad();
    void showFirstPage();
    void showPreviousPage();
    void showNextPage();
    void showLastPage();

    // The steps that follow every chord choice.
    void finishChordChange(ChordSource source);

    // The title and the status panes for a window on `screen` (nothing: no window).
    Caption caption(const std::optional<ScreenMetrics>& screen) const;

private:
    // Observers hear of a command's changes once, when its outermost batch ends.
    class Batch;
    void notify(Change changes);
    void flush();
    // Tells the scratch pad's edit observers, when the pad is no longer `before`.
    void reportScratchPadEdit(const ScratchPad& before,
                              ScratchPadEditKind kind = ScratchPadEditKind::Changed);

    bool regularSpan() const;
    void applyLanguage();
    // Takes the tuning and capo, and finds the shown chord's fingerings in them again.
    void retune(const Tuning& tuning, int capo);
    // The chord becomes the current one, typed as its symbol when it has one; a symbol's
    // chord is spelled as typed.
    void takeChord(const HistoryEntry& chord);
    void showChordFromHistory(const std::optional<HistoryEntry>& chord);
    // The title of a chord typed as a symbol: the symbol, and the chord's name when that is
    // another.
    std::string symbolTitle() const;
    // Tells of a page change only when the page is another one.
    void showPage(int page);

    Settings& m_settings;
    DocumentUi& m_ui;
    Observers<Change> m_observers;
    Observers<const ScratchPadEdit&> m_padEditObservers;
    Subscription m_settingsSubscription;
    int m_batchDepth = 0;
    Change m_pending = Change::None;
    std::string m_pendingMessage;
    bool m_startedUp = false;

    NoteNameTable m_noteNames;
    Tuning m_tuning = kStandardTuning;
    int m_capo = 0;
    Tuning m_tuningAtCapo = kStandardTuning;
    FretNoteGrid m_grid{kStandardTuning.notes};

    NoteMask m_noteMask = 0;
    FlatFlags m_flatFlags = 0;
    std::string m_chordName;
    std::string m_symbol;
    NoteBit m_bass = 0;  // the symbol's bass ("E" of "C/E"); 0 without one
    VoicingList m_voicings{};
    bool m_voicingsComputed = false;
    NoteEntryMemory m_noteEntry;
    NoteBit m_directoryRoot = 1;
    int m_directoryType = -1;

    bool m_chordDisplay = true;
    bool m_scratchPadMode = false;
    LRect m_mark;
    ScreenDpi m_markScale;
    int m_frameUnit = 50;
    int m_currentPage = 0;
    int m_pageCount = 0;
    bool m_regularSpanBeforeStart = true;

    History m_history;
    ScratchPad m_scratchPad;
    ChordSound m_sound{m_settings, m_ui};
    UserDirectory m_userDirectory;
};

}  // namespace melvore
