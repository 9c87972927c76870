/*
 * Converts between a scratch-pad entry and what the attributes dialog edits, and holds the
 * dialog's fingering rules. splitFingerWord and buildFingerWord unpack and pack the finger word.
 * rowOfFret and fretOfRow map frets to grid rows for a base fret, and FrameEdit uses them while
 * the dialog is open. attributesOf fills EntryAttributes from an entry; applyAttributes writes the
 * result back and reports which parts differed. The accidental helpers look up a note's flat flag
 * in kSpelledNotes, both to show its spelling and to flip it.
 */
#include "dialog_rules/entry_attributes.h"

#include <algorithm>

#include "files/html_text.h"
#include "music/spelled_notes.h"

namespace melvore {

namespace {

constexpr int kFingerShift = 6;
constexpr int kFingerBits = 3;
constexpr std::uint32_t kFingerMask = 7;
constexpr int kHighestPlayedFret = 20;

bool played(int fret) {
    return fret <= kHighestPlayedFret;
}

}  // namespace

FingerMarks splitFingerWord(std::uint32_t fingerWord) {
    FingerMarks marks;
    for (int string = 0; string < kAttributeStrings; ++string) {
        // Bit s holds string s's X mark, and bits 6+3s to 8+3s hold its finger, so string 5's
        // finger sits in bits 21..23.
        marks.xMarks[string] = ((fingerWord >> string) & 1u) != 0;
        marks.fingers[string] =
            static_cast<int>((fingerWord >> (kFingerShift + kFingerBits * string)) & kFingerMask);
    }
    return marks;
}

std::uint32_t buildFingerWord(const FingerMarks& marks) {
    std::uint32_t word = 0;
    for (int string = 0; string < kAttributeStrings; ++string) {
        if (marks.xMarks[string]) {
            word |= 1u << string;
        }
        // A finger above 7 is cut to its low three bits, so 9 is stored as 1.
        const auto finger = static_cast<std::uint32_t>(marks.fingers[string]) & kFingerMask;
        word |= finger << (kFingerShift + kFingerBits * string);
    }
    return word;
}

int rowOfFret(int fret, int baseFret) {
    if (!played(fret)) {
        return 0;
    }
    const int distance = fret - baseFret;
    // A fret below the base gives a negative distance; the row check below turns those into 0.
    if (distance > 4) {
        return 0;
    }
    // With base 5, fret 4 is row 1, fret 7 is row 4 and fret 9 is row 6. Fret 10 has a distance of
    // 5 and was already rejected. Fret 3 works out to row 0.
    const int row = (baseFret > 0 ? 1 : 0) + distance + 1;
    return row >= 1 ? row : 0;
}

std::uint16_t fretOfRow(int row, int baseFret) {
    // Row 0 and any row from 7 up mean the string is not played.
    if (row <= 0 || row >= kAttributeRows) {
        return kNotPlayedFret;
    }
    const int above = row - 1;
    // This is the inverse of rowOfFret. With base 5, row 4 gives 3 + 5 - 1 = 7; with base 0, row 4
    // gives 3.
    return static_cast<std::uint16_t>(baseFret > 0 ? above + baseFret - 1 : above);
}

std::string cleanChordTitle(std::string title) {
    title = controlsAsSpaces(title);
    // Replacement happens only when the pair "~^" appears; a lone "~" or "^" stays as it is.
    if (title.find("~^") != std::string::npos) {
        std::replace(title.begin(), title.end(), '~', '-');
        std::replace(title.begin(), title.end(), '^', '-');
    }
    return title;
}

std::string cleanPageTitle(std::string_view title) {
    return controlsAsSpaces(title);
}

EntryAttributes attributesOf(const ScratchPad& pad, int index, bool showPageTitle) {
    const ScratchPadEntry& entry = pad.entry(index);
    EntryAttributes attributes;
    attributes.stringFret = entry.stringFret;
    attributes.baseFret = entry.baseFret;
    attributes.flatFlags = entry.flatFlags;
    attributes.showTitle = entry.showTitle;
    attributes.marks = splitFingerWord(entry.fingerWord);
    attributes.upperTitle = entry.upperTitle;
    attributes.lowerTitle = entry.lowerTitle;
    attributes.pageTitle = pad.editPageTitle();
    attributes.showPageTitle = showPageTitle;
    return attributes;
}

AttributesApplied applyAttributes(ScratchPad& pad, int index, const EntryAttributes& result,
                                  bool showPageTitle) {
    ScratchPadEntry entry = pad.entry(index);
    entry.stringFret = result.stringFret;
    entry.baseFret = result.baseFret;
    entry.flatFlags = result.flatFlags;
    entry.showTitle = result.showTitle;
    entry.fingerWord = buildFingerWord(result.marks);
    entry.upperTitle = result.upperTitle;
    entry.lowerTitle = result.lowerTitle;

    AttributesApplied applied;
    // The entry is compared with the stored one before any replace, so an OK with no change leaves
    // the pad and its changed mark alone.
    applied.entryChanged = entry != pad.entry(index);
    applied.showPageTitleChanged = result.showPageTitle != showPageTitle;
    applied.pageTitleChanged = result.pageTitle != pad.editPageTitle();
    if (applied.entryChanged) {
        pad.replace(index, std::move(entry));
    }
    // Both titles take the dialog's title even when only the display flag changed.
    if (applied.showPageTitleChanged || applied.pageTitleChanged) {
        pad.setPageTitle(result.pageTitle);
        pad.setEditPageTitle(result.pageTitle);
    }
    if (applied.anything()) {
        pad.setChanged(true);
    }
    return applied;
}

FrameEdit::FrameEdit(const std::array<std::uint16_t, kAttributeStrings>& frets, int baseFret,
                     FlatFlags flatFlags)
    : m_frets(frets),
      m_baseFret(std::clamp(baseFret, 0, kMaxAttributeBaseFret)),
      m_flatFlags(flatFlags) {}

NoteBit FrameEdit::noteOf(int string, const FretNoteGrid& grid) const {
    const int fret = m_frets[string];
    return played(fret) ? grid.noteAt(string, fret) : NoteBit{0};
}

void FrameEdit::chooseRow(int string, int row) {
    m_frets[string] = fretOfRow(row, m_baseFret);
}

bool FrameEdit::changeBaseFret(int base) {
    base = std::clamp(base, 0, kMaxAttributeBaseFret);
    const int step = base - m_baseFret;
    // The base is stored even when the step is 0.
    m_baseFret = base;
    if (step == 0) {
        return false;
    }
    bool changed = false;
    // Strings that are not played (fret 21) stay not played. The result is false only when the
    // step is 0 or no string is played.
    for (std::uint16_t& fret : m_frets) {
        if (played(fret)) {
            const int moved = fret + step;
            // A fret pushed below 0 or above 20 becomes not played. For example, going from base 3
            // to base 1 moves fret 2 to 0, and fret 1 to -1, which becomes 21.
            fret = moved >= 0 && played(moved) ? static_cast<std::uint16_t>(moved) : kNotPlayedFret;
            changed = true;
        }
    }
    return changed;
}

NoteBit FrameEdit::flipAccidental(int string, const FretNoteGrid& grid) {
    const NoteBit note = noteOf(string, grid);
    const FlatFlags flag = flatFlagOf(note);
    if (flag == 0) {
        return 0;
    }
    // XOR toggles only this note's flag bit, so the spelling of other notes stays.
    m_flatFlags ^= flag;
    return note;
}

FlatFlags flatFlagOf(NoteBit note) {
    for (const SpelledNote& spelled : kSpelledNotes) {
        if (spelled.noteBit == note && spelled.flatFlag != 0) {
            return spelled.flatFlag;
        }
    }
    return 0;
}

const char* accidentalText(NoteBit note, FlatFlags flatFlags) {
    const FlatFlags flag = flatFlagOf(note);
    if (flag == 0) {
        return " ";
    }
    // The text names the spelling a press would switch to: a set flag (spelled flat) shows "#".
    return (flatFlags & flag) != 0 ? "#" : "b";
}

const char* respelledAccidentalText(NoteBit note, FlatFlags flatFlags, bool german) {
    const FlatFlags flag = flatFlagOf(note);
    if (flag == 0) {
        return " ";
    }
    const bool flat = (flatFlags & flag) != 0;
    if (german) {
        return flat ? "es" : "is";
    }
    return flat ? "#" : "b";
}

}  // namespace melvore
