#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "music/notes.h"
#include "music/tuning.h"
#include "scratchpad/scratch_pad.h"

namespace melvore {

inline constexpr int kAttributeStrings = 6;
// The attributes dialog's grid: row 0 "Not Played", rows 1..6 the places of a frame.
inline constexpr int kAttributeRows = 7;
inline constexpr std::uint16_t kNotPlayedFret = 21;
inline constexpr int kMaxAttributeBaseFret = 15;
inline constexpr int kMaxFinger = 5;
inline constexpr int kChordTitleLimit = 29;

// The finger numbers (0 none, 1..4 fingers, 5 thumb; 6 and 7 are kept) and the X marks of
// the six strings, taken apart from a fingerWord. Index = string (0 = the 1st string).
struct FingerMarks {
    std::array<int, kAttributeStrings> fingers{};
    std::array<bool, kAttributeStrings> xMarks{};

    bool operator==(const FingerMarks&) const = default;
};

FingerMarks splitFingerWord(std::uint32_t fingerWord);
// Only the low three bits of a finger count; bits 24..31 stay 0.
std::uint32_t buildFingerWord(const FingerMarks& marks);

// The grid row that shows `fret` on a frame starting at `baseFret`: 0 for a string not
// played or a fret outside the frame; with base 0 frets 0..4 are rows 1..5, with a base b
// above 0 frets b - 1 .. b + 4 are rows 1..6.
int rowOfFret(int fret, int baseFret);
// The fret a grid row stands for; row 0 is kNotPlayedFret.
std::uint16_t fretOfRow(int row, int baseFret);

// A chord title as OK stores it: a line of text, each control character (a line break from
// a paste, ...) a space; and one holding "~^" (the separator of saved pages) has every "~"
// and "^" replaced by "-".
std::string cleanChordTitle(std::string title);
// The page title as OK stores it: a line of text, each control character a space.
std::string cleanPageTitle(std::string_view title);

// What the attributes dialog edits: one entry's words and titles, the finger numbers and X
// marks, the page title for editing and whether the page title is shown ("pgtitle").
struct EntryAttributes {
    std::array<std::uint16_t, kAttributeStrings> stringFret{};
    std::uint16_t baseFret = 0;
    FlatFlags flatFlags = 0;
    bool showTitle = false;
    FingerMarks marks;
    std::string upperTitle;
    std::string lowerTitle;
    std::string pageTitle;
    bool showPageTitle = false;

    bool operator==(const EntryAttributes&) const = default;
};

EntryAttributes attributesOf(const ScratchPad& pad, int index, bool showPageTitle);

struct AttributesApplied {
    bool entryChanged = false;
    bool showPageTitleChanged = false;
    bool pageTitleChanged = false;

    bool anything() const { return entryChanged || showPageTitleChanged || pageTitleChanged; }
};

// OK in the attributes dialog for entry `index`: stores what differs in the entry; when the
// page title or its display (now `showPageTitle`) changed, the page title and the page title
// for editing take the dialog's; any change sets the changed mark. The caller stores the
// "pgtitle" setting.
AttributesApplied applyAttributes(ScratchPad& pad, int index, const EntryAttributes& result,
                                  bool showPageTitle);

// The fingering part the dialog edits: frets, base fret and spelling, with the rules by which
// the radio grid, the fret number and the accidental buttons change them.
class FrameEdit {
public:
    FrameEdit(const std::array<std::uint16_t, kAttributeStrings>& frets, int baseFret,
              FlatFlags flatFlags);

    const std::array<std::uint16_t, kAttributeStrings>& frets() const { return m_frets; }
    int baseFret() const { return m_baseFret; }
    FlatFlags flatFlags() const { return m_flatFlags; }
    int row(int string) const { return rowOfFret(m_frets[string], m_baseFret); }
    // The note bit sounding on the string; 0 when it is not played.
    NoteBit noteOf(int string, const FretNoteGrid& grid) const;

    // A radio button of the grid was chosen.
    void chooseRow(int string, int row);
    // The fret number became `base`: the played strings keep their places on the frame, so
    // each fret moves by the change (one that leaves frets 0..20 is no longer played).
    // True when a fret changed.
    bool changeBaseFret(int base);
    // The accidental button of a string: flips the spelling of its note when that is a black
    // key and gives the note bit, else 0.
    NoteBit flipAccidental(int string, const FretNoteGrid& grid);

private:
    std::array<std::uint16_t, kAttributeStrings> m_frets;
    int m_baseFret;
    FlatFlags m_flatFlags;
};

// The FlatFlags bit that spells this note bit as a flat; 0 for a natural or no note.
FlatFlags flatFlagOf(NoteBit note);
// An accidental button's text: "b" for a black key spelled sharp, "#" for one spelled flat,
// " " for a natural or no note.
const char* accidentalText(NoteBit note, FlatFlags flatFlags);
// The text after the button was pressed: German names say "is" for a sharp and "es" for a
// flat.
const char* respelledAccidentalText(NoteBit note, FlatFlags flatFlags, bool german);

}  // namespace melvore
