/*
 * Turns a list of scratch-pad chords into a MusicXML 4.0 partwise score for one guitar part, with
 * one measure per chord. Each measure holds a harmony element followed by a whole-measure rest.
 * harmonyOf names the chord from the first source that works: its upper title read as a chord
 * symbol, then a chord reading of the notes that sound on the grid, then the lowest sounding note
 * with kind "other". The harmony's frame diagram is built from the entry's frets and fingers.
 * ScoreText collects the lines with two-blank indentation and escapes element text.
 */
#include "files/musicxml_sheet.h"

#include <algorithm>
#include <array>
#include <optional>

#include "files/chord_sheet.h"
#include "files/html_text.h"
#include "files/text_lines.h"
#include "music/chord_names.h"
#include "music/chord_symbol.h"
#include "music/chord_types.h"
#include "music/spelled_notes.h"

namespace melvore {

namespace {

// A frame is at least this many frets tall.
constexpr int kFrameFrets = 4;
// The note index whose bit is the root when no string sounds and no chord reading is found.
constexpr int kNoteC = 3;

// A kind matches only when a chord's interval mask equals this mask exactly.
struct KindOfIntervals {
    NoteMask intervals;  // on a root at note index 0
    const char* kind;
};

// The MusicXML kinds whose intervals a chord of the program can have.
constexpr std::array kKinds = {
    KindOfIntervals{notesAbove({0, 4, 7}), "major"},
    KindOfIntervals{notesAbove({0, 3, 7}), "minor"},
    KindOfIntervals{notesAbove({0, 4, 8}), "augmented"},
    KindOfIntervals{notesAbove({0, 3, 6}), "diminished"},
    KindOfIntervals{notesAbove({0, 4, 7, 10}), "dominant"},
    KindOfIntervals{notesAbove({0, 4, 7, 11}), "major-seventh"},
    KindOfIntervals{notesAbove({0, 3, 7, 10}), "minor-seventh"},
    KindOfIntervals{notesAbove({0, 3, 6, 9}), "diminished-seventh"},
    KindOfIntervals{notesAbove({0, 4, 8, 10}), "augmented-seventh"},
    KindOfIntervals{notesAbove({0, 3, 6, 10}), "half-diminished"},
    KindOfIntervals{notesAbove({0, 3, 7, 11}), "major-minor"},
    KindOfIntervals{notesAbove({0, 4, 7, 9}), "major-sixth"},
    KindOfIntervals{notesAbove({0, 3, 7, 9}), "minor-sixth"},
    KindOfIntervals{notesAbove({0, 2, 4, 7, 10}), "dominant-ninth"},
    KindOfIntervals{notesAbove({0, 2, 4, 7, 11}), "major-ninth"},
    KindOfIntervals{notesAbove({0, 2, 3, 7, 10}), "minor-ninth"},
    KindOfIntervals{notesAbove({0, 2, 5, 7, 10}), "dominant-11th"},
    KindOfIntervals{notesAbove({0, 3, 5, 7, 10}), "minor-11th"},
    KindOfIntervals{notesAbove({0, 2, 4, 7, 9, 10}), "dominant-13th"},
    KindOfIntervals{notesAbove({0, 2, 7}), "suspended-second"},
    KindOfIntervals{notesAbove({0, 5, 7}), "suspended-fourth"},
    KindOfIntervals{notesAbove({0, 7}), "power"},
};

const char* kindOf(NoteMask intervals) {
    // Extra or missing intervals give "other".
    const auto found = std::ranges::find(kKinds, intervals, &KindOfIntervals::intervals);
    return found == kKinds.end() ? "other" : found->kind;
}

// What a <harmony> says of a chord.
struct Harmony {
    NoteBit root = 0;
    FlatFlags spelling = 0;
    const char* kind = "other";
    std::string text;
    std::optional<NoteBit> bass;
};

NoteMask intervalsOn(NoteMask notes, NoteBit root) {
    // Shifts the notes so the root lands on index 0. The modulo keeps a root already at index 0
    // from shifting by a full kNoteCount.
    return transpose(notes, (kNoteCount - noteIndexOf(root)) % kNoteCount);
}

std::optional<Harmony> symbolHarmony(std::string_view name) {
    const std::optional<ChordSymbol> symbol = parseChordSymbol(name);
    if (!symbol) {
        return std::nullopt;
    }
    std::size_t rootLength = 0;
    leadingSpelledNote(name, rootLength);
    std::string_view quality = name.substr(rootLength);
    NoteMask notes = symbol->notes;
    // For a slash chord, the quality is cut at the last '/' and the name is parsed again without
    // the bass. The kind then comes from the chord alone, and the bass is written separately.
    if (symbol->bass) {
        quality = quality.substr(0, quality.rfind('/'));
        notes = parseChordSymbol(name.substr(0, rootLength + quality.size()))->notes;
    }
    return Harmony{.root = symbol->root,
                   .spelling = symbol->flatFlags,
                   .kind = kindOf(intervalsOn(notes, symbol->root)),
                   .text = std::string(quality),
                   .bass = symbol->bass};
}

// The quality of a chord type as the directory's short name writes it: "Am7 " gives "m7".
std::string shortQuality(int type) {
    // Drops the template's first character and its trailing blanks. A template with nothing after
    // the first character gives "".
    std::string quality = std::string(chordTypeAt(type).shortTemplate).substr(1);
    quality.erase(quality.find_last_not_of(' ') + 1);
    return quality;
}

Harmony harmonyOf(const ScratchPadEntry& chord, const FretNoteGrid& grid) {
    // A title that parses as a chord symbol is used first, with its own spelling.
    if (std::optional<Harmony> harmony = symbolHarmony(chord.upperTitle)) {
        return *harmony;
    }
    NoteMask sounding = 0;
    NoteBit lowest = noteBitOf(kNoteC);
    for (int string = 0; string < kStringCount; ++string) {
        const int fret = chord.stringFret[static_cast<std::size_t>(string)];
        if (const NoteBit note = sheetPlayed(fret) ? grid.noteAt(string, fret) : 0) {
            sounding |= note;
            // Ends as the note of the last sounding string in the loop, the one with the highest
            // index.
            lowest = note;
        }
    }
    // The second choice is a chord reading of the sounding notes, spelled with the entry's flat
    // flags.
    if (const std::optional<ChordReading> reading = firstChordReading(sounding)) {
        return {.root = noteBitOf(reading->rootIndex),
                .spelling = chord.flatFlags,
                .kind = kindOf(chordTypeMask(reading->type)),
                .text = shortQuality(reading->type),
                .bass = std::nullopt};
    }
    // The last resort: the lowest sounding note, with the upper title as text.
    return {.root = lowest,
            .spelling = chord.flatFlags,
            .kind = "other",
            .text = chord.upperTitle,
            .bass = std::nullopt};
}

// The score's lines, indented two blanks a level.
class ScoreText {
public:
    void line(int depth, std::string_view text) {
        m_text.append(static_cast<std::size_t>(2 * depth), ' ');
        appendLine(m_text, text, kLf);
    }
    // An element that holds text only.
    void element(int depth, std::string_view name, std::string_view content) {
        m_text.append(static_cast<std::size_t>(2 * depth), ' ');
        m_text.append("<").append(name).append(">").append(xmlText(content));
        m_text.append("</").append(name).append(">");
        m_text.append(kLf);
    }
    // A start or end tag on a line of its own.
    void tag(int depth, std::string_view start, std::string_view name) {
        m_text.append(static_cast<std::size_t>(2 * depth), ' ');
        m_text.append(start).append(name).append(">");
        m_text.append(kLf);
    }
    std::string take() { return std::move(m_text); }

    // Control characters become spaces before escaping; title separators are not escaped here.
    static std::string xmlText(std::string_view text) { return escapeHtml(controlsAsSpaces(text)); }

private:
    std::string m_text;
};

// A note as MusicXML spells it, "root" or "bass": its step and, for a black key, its alter.
void writePitch(ScoreText& score, int depth, std::string_view part, NoteBit note,
                FlatFlags spelling) {
    // The table is built once and shared by all calls.
    static const NoteNameTable names;
    const std::string name = noteName(names, note, spelling, false, true).name;
    score.tag(depth, "<", part);
    score.element(depth + 1, std::string(part).append("-step"), name.substr(0, 1));
    // Any character after the step is the accidental: '#' gives alter 1, and anything else gives
    // -1.
    if (name.size() > 1) {
        score.element(depth + 1, std::string(part).append("-alter"), name[1] == '#' ? "1" : "-1");
    }
    score.tag(depth, "</", part);
}

void writeFrame(ScoreText& score, int depth, const ScratchPadEntry& chord) {
    // Frets counts from the frame's first fret to its highest fretted string, with at least
    // kFrameFrets. For example, first fret 5 and a highest fret of 9 give 5.
    const int first = sheetFirstFret(chord);
    int frets = kFrameFrets;
    bool sounds = false;
    for (const int fret : chord.stringFret) {
        sounds = sounds || sheetPlayed(fret);
        if (sheetFretted(fret)) {
            frets = std::max(frets, fret - first + 1);
        }
    }
    // A chord with no sounding string gets no frame.
    if (!sounds) {
        return;
    }
    score.line(depth, "<frame>");
    score.element(depth + 1, "frame-strings", std::to_string(kStringCount));
    score.element(depth + 1, "frame-frets", std::to_string(frets));
    // The first fret is written only when the frame does not start at fret 1.
    if (first != 1) {
        score.element(depth + 1, "first-fret", std::to_string(first));
    }
    // Strings go from the highest index down, and string index i is written as string number i +
    // 1.
    for (int string = kStringCount - 1; string >= 0; --string) {
        const int fret = chord.stringFret[static_cast<std::size_t>(string)];
        if (!sheetPlayed(fret)) {
            continue;
        }
        score.line(depth + 1, "<frame-note>");
        score.element(depth + 2, "string", std::to_string(string + 1));
        score.element(depth + 2, "fret", std::to_string(fret));
        if (const int finger = sheetFinger(chord, string)) {
            // Finger 5 is written as "T", and finger 0 writes no fingering.
            score.element(depth + 2, "fingering", finger == 5 ? "T" : std::to_string(finger));
        }
        score.line(depth + 1, "</frame-note>");
    }
    score.line(depth, "</frame>");
}

void writeHarmony(ScoreText& score, int depth, const ScratchPadEntry& chord,
                  const FretNoteGrid& grid) {
    const Harmony harmony = harmonyOf(chord, grid);
    score.line(depth, "<harmony>");
    writePitch(score, depth + 1, "root", harmony.root, harmony.spelling);
    score.line(depth + 1, std::string("<kind text=\"")
                              .append(ScoreText::xmlText(harmony.text))
                              .append("\">")
                              .append(harmony.kind)
                              .append("</kind>"));
    if (harmony.bass) {
        writePitch(score, depth + 1, "bass", *harmony.bass, harmony.spelling);
    }
    writeFrame(score, depth + 1, chord);
    score.line(depth, "</harmony>");
}

// The first measure says how the staff is set: a treble clef an octave down, 4/4.
void writeAttributes(ScoreText& score, int depth) {
    score.line(depth, "<attributes>");
    // With one division per quarter note, the rest's duration of 4 fills each 4/4 measure.
    score.element(depth + 1, "divisions", "1");
    score.line(depth + 1, "<key>");
    score.element(depth + 2, "fifths", "0");
    score.line(depth + 1, "</key>");
    score.line(depth + 1, "<time>");
    score.element(depth + 2, "beats", "4");
    score.element(depth + 2, "beat-type", "4");
    score.line(depth + 1, "</time>");
    score.line(depth + 1, "<clef>");
    score.element(depth + 2, "sign", "G");
    score.element(depth + 2, "line", "2");
    score.element(depth + 2, "clef-octave-change", "-1");
    score.line(depth + 1, "</clef>");
    score.line(depth, "</attributes>");
}

}  // namespace

std::string writeMusicXml(std::string_view title, std::span<const ScratchPadEntry> chords,
                          const FretNoteGrid& grid) {
    ScoreText score;
    score.line(0, R"(<?xml version="1.0" encoding="UTF-8" standalone="no"?>)");
    score.line(0, R"(<!DOCTYPE score-partwise PUBLIC "-//Recordare//DTD MusicXML 4.0 Partwise//EN")"
                  R"( "http://www.musicxml.org/dtds/partwise.dtd">)");
    score.line(0, R"(<score-partwise version="4.0">)");
    score.line(1, "<work>");
    score.element(2, "work-title", title);
    score.line(1, "</work>");
    score.line(1, "<identification>");
    score.line(2, "<encoding>");
    score.element(3, "software", "Melvore");
    score.line(2, "</encoding>");
    score.line(1, "</identification>");
    score.line(1, "<part-list>");
    score.line(2, R"(<score-part id="P1">)");
    score.element(3, "part-name", "Guitar");
    score.line(2, "</score-part>");
    score.line(1, "</part-list>");
    score.line(1, R"(<part id="P1">)");
    // Measures are numbered from 1; an empty chord list gives a part with no measures.
    for (std::size_t index = 0; index < chords.size(); ++index) {
        score.line(
            2, std::string("<measure number=\"").append(std::to_string(index + 1)).append("\">"));
        // Only the first measure carries the clef, key and time.
        if (index == 0) {
            writeAttributes(score, 3);
        }
        writeHarmony(score, 3, chords[index], grid);
        score.line(3, "<note>");
        score.line(4, R"(<rest measure="yes"/>)");
        score.element(4, "duration", "4");
        score.line(3, "</note>");
        score.line(2, "</measure>");
    }
    score.line(1, "</part>");
    score.line(0, "</score-partwise>");
    return score.take();
}

}  // namespace melvore
