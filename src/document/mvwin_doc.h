#pragma once

#include <string>
#include <vector>

#include "document/chord_size.h"
#include "document/document_ui.h"
#include "document/history.h"
#include "document/word_2dim_array.h"
#include "music/notes.h"
#include "music/tuning.h"
#include "music/user_chord.h"
#include "music/voicing_finder.h"

namespace melvore {

struct SettingsRecord;

// The document's own copies of the chord, sound and language settings, taken from the
// settings at the first draw and given back at shut-down.
struct DocumentSettings {
    std::string midiOutputName;
    int instrument = 3025;
    int velocity = 64;
    int duration = 2500;
    int separation = 30;
    int soundStrings = 0;
    int noteFret = 0;
    int noColour = 0;
    int graphx = 32;
    int notesClearPrevious = 1;
    int diagramClearPrevious = 1;
    int shortNames = 0;
    int german = 0;
    int userDirLocation = 0;
};

// Which command chose a chord: the note entry and the user directory keep at most 100
// chords when they append to the history, the chord directory appends regardless.
enum class ChordSource { NoteEntry, ChordDirectory, UserDirectory };

struct CommandState {
    bool enabled;
    bool checked;
};

inline constexpr int kVoicingTableRows = 152;
inline constexpr int kVoicingTableColumns = 7;

// The one document of a run: the current chord with its fingerings and pages, the tuning,
// the display modes, the history and the working copies of the settings.
class CMvwinDoc {
public:
    explicit CMvwinDoc(DocumentUi& ui);

    // --- Start and end -------------------------------------------------------------------
    // Called once before the view first paints: takes the settings of the main window,
    // which from now on exists, and applies them.
    void finishStartUp(SettingsRecord& settings);
    // Gives the working copies back to the settings at shut-down.
    void copySettingsBack() const;
    bool mainWindowExists() const { return m_settings != nullptr; }
    // Renews the document for a new run of commands (Ctrl+N): the history starts empty.
    void deleteContents();

    // --- The current chord ---------------------------------------------------------------
    NoteMask noteMask() const { return m_noteMask; }
    FlatFlags flatFlags() const { return m_flatFlags; }
    const std::string& chordName() const { return m_chordName; }
    int voicingCount() const { return m_voicingCount; }
    bool voicingsComputed() const { return m_voicingsComputed; }
    // A cell of the fingering table; 0 for a row above 150 or a column above 6.
    std::uint16_t VoicingAt(int row, int column) const;
    Voicing voicing(int row) const;

    // Lists the fingerings of a note set, names it and counts its pages.
    void FindVoicings(NoteMask mask);

    // --- Notes ---------------------------------------------------------------------------
    // Names a note as the document spells it; FlatFlags 2048 stands for the current chord's.
    NamedNote NoteName(std::uint16_t noteBit, FlatFlags flatFlags, bool padToTwo) const;
    const NoteNameTable& noteNames() const { return m_noteNames; }
    const std::vector<CUdir>& userChords() const { return m_userChords; }

    // --- Tuning --------------------------------------------------------------------------
    const Tuning& tuning() const { return m_tuning; }
    const FretNoteGrid& fretNoteGrid() const { return m_grid; }
    bool standardTuning() const { return isStandardTuning(m_tuning.notes); }
    void setTuning(const Tuning& tuning);

    // --- Pages ---------------------------------------------------------------------------
    ChordSize chordSize() const { return chordSizeForUnit(m_frameUnit); }
    int frameUnit() const { return m_frameUnit; }
    int currentPage() const { return m_currentPage; }
    int pageCount() const { return m_pageCount; }
    void CountPages();
    int ChordsOnPage() const;
    // From the Size dialog (`fromDialog`) or the toolbar's size box.
    void SetChordSize(int chordsPerRow, bool fromDialog);

    // --- Display modes -------------------------------------------------------------------
    bool chordDisplay() const { return m_chordDisplay; }
    bool scratchPadMode() const { return m_scratchPadMode; }
    int scratchPadCount() const { return m_scratchPadCount; }
    bool somethingMarked() const { return m_marked; }
    void setMarked(bool marked) { m_marked = marked; }
    const DocumentSettings& settings() const { return m_workingSettings; }

    // --- History -------------------------------------------------------------------------
    const History& history() const { return m_history; }
    bool historyOn() const;
    int historyLimit() const;
    // After the history settings were edited.
    void changeHistorySettings(int includeHistory, int bufferSize);

    // --- Commands ------------------------------------------------------------------------
    CommandState StateOf(int command) const;

    // The note entry: it always starts by spelling every black key as a sharp.
    void beginNoteEntry() { m_flatFlags = 0; }
    // OK on the Notes page with these notes ticked.
    void acceptNotes(NoteMask mask, FlatFlags flatFlags, int clearPrevious);
    // OK in the Chord Directory with root (a note bit), chord type 0..36 and the list's form.
    void chooseDirectoryChord(NoteBit root, int type, bool shortNames);
    NoteBit directoryRoot() const { return m_directoryRoot; }
    int directoryType() const { return m_directoryType; }

    void OnClear();
    void OnClearAll();
    void OnBack();
    void OnForward();
    void OnStartHistory();
    void OnEndHistory();
    void OnReducedSpan();
    void setGermanNames(bool german);

    void OnChordDisplay();
    void OnFretboard();
    void OnScratchPad();
    void OnFirstPage();
    void OnPreviousPage();
    void OnNextPage();
    void OnLastPage();

    // The steps that follow every chord choice.
    void FinishChordChange(ChordSource source);
    // Rebuilds the title and the two status panes; false when there is no status bar.
    bool RebuildCaption();

private:
    // The status text as RebuildCaption shows it.
    std::string statusText() const;
    bool regularSpanSetting() const;
    void showChordFromHistory(std::optional<NoteMask> mask);
    void refreshViews();

    DocumentUi& m_ui;
    SettingsRecord* m_settings = nullptr;  // the main window's; set once it exists

    NoteNameTable m_noteNames;
    Tuning m_tuning = kStandardTuning;
    FretNoteGrid m_grid{kStandardTuning.notes};

    NoteMask m_noteMask = 0;
    FlatFlags m_flatFlags = 0;
    std::string m_chordName;
    CWord2DimArray m_voicingTable{kVoicingTableRows, kVoicingTableColumns, &m_ui};
    int m_voicingCount = 0;
    bool m_voicingsComputed = false;
    NoteMask m_rememberedNotesMask = 0;
    FlatFlags m_rememberedNotesFlatFlags = 0;
    NoteBit m_directoryRoot = 1;
    int m_directoryType = -1;

    bool m_chordDisplay = true;
    bool m_scratchPadMode = false;
    int m_scratchPadCount = 0;
    bool m_scratchPadChanged = false;
    bool m_marked = false;
    int m_frameUnit = 50;
    int m_currentPage = 0;
    int m_pageCount = 0;
    int m_span = 1;

    History m_history;
    DocumentSettings m_workingSettings;
    std::vector<CUdir> m_userChords;
};

}  // namespace melvore
