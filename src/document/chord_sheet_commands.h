#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/result.h"
#include "files/text_files.h"
#include "scratchpad/scratch_pad.h"

namespace melvore {

class ChordDocument;

// Chord sheets out and in: Export Chords writes ChordPro (files/chordpro_sheet.h) or MusicXML
// (files/musicxml_sheet.h); Import ChordPro Chords reads ChordPro into the scratch pad.
enum class SheetFormat { ChordPro, MusicXml };

// The chords Export Chords writes: the scratch pad's entries, or, while the pad is empty, the
// fingerings of the chord display's current page. Each is named by its upper title: an
// entry's own; for an entry without one, the first reading of the notes it sounds, or else
// its frets from the 6th string ("x-3-2-0-1-0"); for a fingering of the chord, the chord's
// name (its first reading).
std::vector<ScratchPadEntry> exportedChords(const ChordDocument& doc);

// Every fingering of the current chord, named by the chord's name: what melvore-cli exports
// for a chord.
std::vector<ScratchPadEntry> allFingerings(const ChordDocument& doc);

// The sheet of `chords` in a format. Its title (MusicXML's work title) is the scratch pad's
// page title, or while the pad is empty the chord's name.
std::string sheetText(const ChordDocument& doc, std::span<const ScratchPadEntry> chords,
                      SheetFormat format);

// Writes the sheet of the exported chords to `path`.
Result<void> exportChords(const ChordDocument& doc, SheetFormat format, TextFiles& files,
                          const std::string& path);

// The file name Export Chords suggests, cleaned as Save As HTML cleans its own: the loaded
// page's name or the page title while the scratch pad holds chords, else the chord's name.
std::string suggestedSheetName(const ChordDocument& doc);

// What Import ChordPro Chords did: whether the sheet's chords replaced the scratch pad, and
// what to tell (nothing when every chord line was read): the lines skipped with their
// numbers and reasons, chords beyond the 36 the pad holds, a sheet without one chord to read
// (the pad then stays as it was), or why the file could not be read.
struct ChordProImport {
    bool replaced = false;
    std::string report;
};

// Reads the ChordPro sheet at `path`. When it gives a chord, its chords (at most 36) replace
// the scratch pad as a loaded page does, a change Undo takes back; the pad then has no page
// to Save to, and its loaded name is the sheet's file name.
ChordProImport importChordPro(ChordDocument& doc, const TextFiles& files, const std::string& path);

}  // namespace melvore
