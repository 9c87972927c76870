/*
 * Gathers chords for export as ChordPro or MusicXML, and reads ChordPro files into the scratch
 * pad. Export takes the scratch pad's entries when it holds any, and otherwise the chords of the
 * shown page, titled with the current chord's first reading. `sheetText` picks the writer, and
 * `exportChords` writes its text through `TextFiles`. `importChordPro` replaces the pad only when
 * the file gave at least one chord, and returns a report of what was dropped or skipped.
 */
#include "document/chord_sheet_commands.h"

#include <algorithm>

#include "document/chord_document.h"
#include "document/html_page_commands.h"
#include "files/chord_sheet.h"
#include "files/chordpro_sheet.h"
#include "files/musicxml_sheet.h"
#include "music/chord_names.h"
#include "resources/fill.h"
#include "resources/translation.h"

namespace melvore {

namespace {

// The skipped lines a report lists; more are counted.
constexpr std::size_t kListedLines = 10;

constexpr Text kTextNoChordRead = MELVORE_TEXT(
    "ChordSheet",
    "The file holds no chord the Scratch Pad can take; the Scratch Pad is left as it was.");
constexpr Text kTextMoreChords = MELVORE_TEXT(
    "ChordSheet", "The file holds more than 36 chords; the Scratch Pad took the first 36.");
constexpr Text kTextSkippedLines = MELVORE_TEXT("ChordSheet", "These lines were skipped:");
constexpr Text kTextSkippedLine = MELVORE_TEXT("ChordSheet", "Line %i: ");
constexpr Text kTextMoreSkippedLines = MELVORE_TEXT("ChordSheet", "... and %i more lines");

// The first of the readings a chord name lists, apart by ":".
std::string firstReading(const std::string& names) {
    // Without a ':' the whole string is kept, because `find` returns npos and `substr` then runs
    // to the end: "A:B" gives "A", "A" gives "A".
    return names.substr(0, names.find(':'));
}

// A name for an entry without a title: the first reading of its notes, or its frets.
std::string untitledName(const ScratchPadEntry& entry, const FretNoteGrid& grid) {
    NoteMask notes = 0;
    std::string frets;
    // Strings are walked from the highest index down, so the fret text lists that string first:
    // with the highest-index string unplayed and the rest open, it reads "x-0-0-…". Unplayed
    // strings add no note to the mask.
    for (int string = kStringCount - 1; string >= 0; --string) {
        const int fret = entry.stringFret[static_cast<std::size_t>(string)];
        notes |= sheetPlayed(fret) ? grid.noteAt(string, fret) : 0;
        if (!frets.empty()) {
            frets += '-';
        }
        frets += sheetPlayed(fret) ? std::to_string(fret) : std::string("x");
    }
    const std::optional<std::string_view> names = builtInChordName(notes);
    return names ? firstReading(std::string(*names)) : frets;
}

// Every entry's upper title is overwritten, so all the exported fingerings share the current
// chord's first reading.
std::vector<ScratchPadEntry> namedByChord(const ChordDocument& doc,
                                          std::vector<ScratchPadEntry> chords) {
    for (ScratchPadEntry& chord : chords) {
        chord.upperTitle = firstReading(doc.chordName());
    }
    return chords;
}

std::string report(const ChordProReading& reading) {
    std::vector<std::string> parts;
    if (reading.chords.empty()) {
        parts.push_back(translated(kTextNoChordRead));
    }
    if (reading.moreChords) {
        parts.push_back(translated(kTextMoreChords));
    }
    if (!reading.skipped.empty()) {
        std::string lines = translated(kTextSkippedLines);
        const std::size_t listed = std::min(reading.skipped.size(), kListedLines);
        for (std::size_t i = 0; i < listed; ++i) {
            const SkippedLine& skipped = reading.skipped[i];
            lines += '\n';
            lines += fillNumbers(translated(kTextSkippedLine), {skipped.line});
            lines += problemText(skipped.problem);
        }
        if (reading.skipped.size() > listed) {
            lines += '\n';
            lines += fillNumbers(translated(kTextMoreSkippedLines),
                                 {static_cast<int>(reading.skipped.size() - listed)});
        }
        parts.push_back(lines);
    }
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) {
            text += "\n\n";
        }
        text += part;
    }
    return text;
}

}  // namespace

// The pad's entries are copied, so filling in missing titles here leaves the scratch pad itself
// unchanged. Entries that already have a title keep it.
std::vector<ScratchPadEntry> exportedChords(const ChordDocument& doc) {
    if (doc.scratchPad().empty()) {
        return namedByChord(doc, currentPageChords(doc));
    }
    std::vector<ScratchPadEntry> chords(doc.scratchPad().entries().begin(),
                                        doc.scratchPad().entries().end());
    for (ScratchPadEntry& chord : chords) {
        if (chord.upperTitle.empty()) {
            chord.upperTitle = untitledName(chord, doc.fretNoteGrid());
        }
    }
    return chords;
}

// Each fingering row of the current chord becomes one entry, spelled with the chord's flat flags.
std::vector<ScratchPadEntry> allFingerings(const ChordDocument& doc) {
    std::vector<ScratchPadEntry> chords;
    for (int row = 0; row < doc.voicingCount(); ++row) {
        chords.push_back(displayedChord(doc.voicing(row), doc.flatFlags()));
    }
    return namedByChord(doc, std::move(chords));
}

std::string sheetText(const ChordDocument& doc, std::span<const ScratchPadEntry> chords,
                      SheetFormat format) {
    if (format == SheetFormat::ChordPro) {
        return writeChordPro(chords);
    }
    // Only MusicXML gets a title: the pad's page title when the pad holds entries, otherwise the
    // chord's first reading.
    const std::string title =
        doc.scratchPad().empty() ? firstReading(doc.chordName()) : doc.scratchPad().pageTitle();
    return writeMusicXml(title, chords, doc.fretNoteGrid());
}

Result<void> exportChords(const ChordDocument& doc, SheetFormat format, TextFiles& files,
                          const std::string& path) {
    return files.write(path, sheetText(doc, exportedChords(doc), format));
}

std::string suggestedSheetName(const ChordDocument& doc) {
    const ScratchPad& pad = doc.scratchPad();
    if (pad.empty()) {
        return cleanedFileName(firstReading(doc.chordName()));
    }
    // A name the pad was loaded under takes precedence over its page title.
    return cleanedFileName(pad.loadedName().empty() ? pad.pageTitle() : pad.loadedName());
}

ChordProImport importChordPro(ChordDocument& doc, const TextFiles& files, const std::string& path) {
    const Result<ChordProReading> reading = readChordProFile(files, path);
    // When the file cannot be read, the scratch pad stays as it was and the report is the error's
    // user message.
    if (!reading) {
        return {.replaced = false, .report = userMessage(reading.error())};
    }
    const bool replaced = !reading.value().chords.empty();
    // A reading with no chord leaves the pad alone, and the report then opens with the message
    // saying so.
    if (replaced) {
        replaceScratchPad(doc, chordProPage(reading.value(), path), "");
    }
    return {.replaced = replaced, .report = report(reading.value())};
}

}  // namespace melvore
