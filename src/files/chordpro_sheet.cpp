/*
 * Reads and writes ChordPro chord sheets. readChordPro splits the text into lines, and readLine
 * picks out {define} and {chord} directives. wordsOf splits a directive's arguments into words,
 * parseWords turns those words into a Definition or a problem, and chordOf places the frets on a
 * frame to build a ScratchPadEntry. writeChordPro goes the other way through sheetFirstFret and
 * sheetFinger, and chordProName is applied on both sides so that names survive being written and
 * read again. Each skipped line is recorded with its number and problem, and problemText gives the
 * problem's translated message.
 */
#include "files/chordpro_sheet.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <variant>

#include "files/chord_sheet.h"
#include "files/html_page.h"
#include "files/html_text.h"
#include "files/text_lines.h"
#include "music/chord_symbol.h"
#include "music/tuning.h"
#include "resources/translation.h"

namespace melvore {

namespace {

constexpr std::size_t kMaxNameLength = 29;
// The highest base-fret a definition may give, and also the highest first fret that frameFor may
// fall back to.
constexpr int kHighestBaseFret = 15;
// The frame's rows below the nut, or below the line above its first fret.
constexpr int kFrameRows = 5;
// The stored fret of a string not played. It is one above kSheetHighestFret, so sheetPlayed and
// sheetFretted are both false for it.
constexpr int kNotPlayedFret = 21;
// A written fret that marks a string not played.
constexpr int kWrittenNotPlayed = -1;

// Any word in this list ends the run of values that valuesFrom collects. A value spelled like a
// keyword therefore cuts a list short.
constexpr std::array<std::string_view, 9> kKeywords = {
    "base-fret", "frets", "fingers", "keys", "display", "format", "diagram", "copy", "copyall"};
// The words passed over with the one value that follows them.
constexpr std::array<std::string_view, 5> kOneValueWords = {"display", "format", "diagram", "copy",
                                                            "copyall"};

// Newline is not in this list; the text reaches here already split into lines.
bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// Letters are compared case-insensitively, ASCII only. std::ranges::equal also compares lengths,
// so "fret" does not match "frets".
bool sameWord(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

bool anyOf(std::string_view word, std::span<const std::string_view> words) {
    return std::ranges::any_of(words, [word](std::string_view k) { return sameWord(word, k); });
}

bool isKeyword(std::string_view word) {
    return anyOf(word, kKeywords);
}

// Unlike anyOf, this match is case-sensitive, so each choice lists every case it accepts.
bool oneOf(std::string_view word, std::initializer_list<std::string_view> choices) {
    return std::ranges::find(choices, word) != choices.end();
}

// The words of a directive's arguments: runs of non-blanks, or a quoted text, which runs to
// its closing quote or the end.
std::vector<std::string_view> wordsOf(std::string_view text) {
    // For example, A "C m" 3 gives the words A, C m and 3. A pair of empty quotes gives an empty
    // word.
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (true) {
        while (at < text.size() && blank(text[at])) {
            ++at;
        }
        if (at == text.size()) {
            return words;
        }
        if (const char quote = text[at]; quote == '"' || quote == '\'') {
            const std::size_t close = text.find(quote, at + 1);
            const std::size_t end = close == std::string_view::npos ? text.size() : close;
            words.push_back(text.substr(at + 1, end - at - 1));
            // Without a closing quote, end equals the text's size; the min keeps at from going
            // past the end.
            at = std::min(end + 1, text.size());
            continue;
        }
        const std::size_t start = at;
        while (at < text.size() && !blank(text[at])) {
            ++at;
        }
        words.push_back(text.substr(start, at - start));
    }
}

std::optional<int> number(std::string_view word) {
    int value = 0;
    // from_chars rejects a leading '+' and values out of range. Trailing characters such as "3x"
    // are caught by the end check, and a leading '-' by the explicit test, so only plain unsigned
    // digits pass.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || word.empty() ||
        word[0] == '-') {
        return std::nullopt;
    }
    return value;
}

// A fret as written: 0 open, the count from base-fret, or kWrittenNotPlayed.
std::optional<int> writtenFret(std::string_view word) {
    // "-" and "-1" have to be listed here because number refuses anything negative.
    if (oneOf(word, {"x", "X", "N", "n", "-", "-1"})) {
        return kWrittenNotPlayed;
    }
    return number(word);
}

// Any word other than 1..5, T or t, including x, X, N and -, gives 0, meaning no finger.
int writtenFinger(std::string_view word) {
    if (word.size() == 1 && word[0] >= '1' && word[0] <= '5') {
        return word[0] - '0';
    }
    return oneOf(word, {"T", "t"}) ? 5 : 0;
}

// What a definition says, before its frets are placed on a frame.
struct Definition {
    std::string name;
    int baseFret = 1;
    // frets and fingers view into the caller's word vector, so that vector must outlive the
    // Definition. In readLine it lives until chordOf returns.
    std::span<const std::string_view> frets;
    std::span<const std::string_view> fingers;
};

using Parsed = std::variant<Definition, ChordProProblem>;

// The values that follow `words[at]` up to the next keyword.
std::span<const std::string_view> valuesFrom(std::span<const std::string_view> words,
                                             std::size_t& at) {
    // Leaves at on the next keyword or at the end. For example, with words [G, frets, 3, 2, 0,
    // fingers, …] and at = 1, it returns 3 2 0 and sets at to 5.
    const std::size_t first = at + 1;
    at = first;
    while (at < words.size() && !isKeyword(words[at])) {
        ++at;
    }
    return words.subspan(first, at - first);
}

Parsed parseWords(std::span<const std::string_view> words) {
    if (words.empty() || words[0].empty()) {
        return ChordProProblem::NoName;
    }
    Definition definition;
    // The name is made safe here, as on writing, so a name read from a sheet matches what
    // writeChordPro would write.
    definition.name = chordProName(words[0]);
    // The older form: a base fret and six frets.
    if (words.size() > 1 && number(words[1])) {
        definition.baseFret = *number(words[1]);
        definition.frets = words.subspan(2);
        return definition;
    }
    bool fretsGiven = false;
    std::size_t at = 1;
    while (at < words.size()) {
        const std::string_view word = words[at];
        // base-fret needs a number after it. Whether that number lies in 1..15 is checked later,
        // in chordOf.
        if (sameWord(word, "base-fret")) {
            const std::optional<int> base =
                at + 1 < words.size() ? number(words[at + 1]) : std::nullopt;
            if (!base) {
                return ChordProProblem::BadBaseFret;
            }
            definition.baseFret = *base;
            at += 2;
        } else if (sameWord(word, "frets")) {
            definition.frets = valuesFrom(words, at);
            fretsGiven = true;
        } else if (sameWord(word, "fingers")) {
            definition.fingers = valuesFrom(words, at);
            // The finger count is checked as soon as the list is read. The fret count is checked
            // only in chordOf, after every word has parsed.
            if (definition.fingers.size() != kStringCount) {
                return ChordProProblem::FingerCount;
            }
        } else if (sameWord(word, "keys")) {
            // The keys values are skipped; valuesFrom has already moved at past them.
            valuesFrom(words, at);
        } else if (anyOf(word, kOneValueWords)) {
            // Skips the keyword and whatever word follows, even if that word is a keyword. If at
            // passes the end, the loop simply stops.
            at += 2;
        } else {
            // Any other word stops the line, including a second number after base-fret's value.
            return ChordProProblem::UnknownWord;
        }
    }
    if (!fretsGiven) {
        return ChordProProblem::NoFrets;
    }
    return definition;
}

// Whether the frame from `base` holds the frets.
bool frameHolds(const std::array<int, kStringCount>& frets, int base) {
    // Unplayed strings fit any frame. A frame from the nut (base 1) holds frets 0..5. A frame from
    // B holds B..B+4 and no open string, since 0 < B.
    return std::ranges::all_of(frets, [base](int fret) {
        if (!sheetPlayed(fret)) {
            return true;
        }
        return base == 1 ? fret <= kFrameRows : fret >= base && fret < base + kFrameRows;
    });
}

// The frame that holds the frets; nothing when none does.
std::optional<int> frameFor(const std::array<int, kStringCount>& frets, int base) {
    if (frameHolds(frets, base)) {
        return base;
    }
    // lowest starts at kSheetHighestFret; if no string is fretted, the first frameHolds check has
    // already succeeded.
    int lowest = kSheetHighestFret;
    bool open = false;
    for (const int fret : frets) {
        open = open || fret == 0;
        if (sheetFretted(fret)) {
            lowest = std::min(lowest, fret);
        }
    }
    // For example, frets x x 7 9 x x with base-fret 1 fail the frame from the nut. With no open
    // string, lowest is 7, and the frame from 7 holds 7..11.
    const int other = open ? 1 : lowest;
    if (other <= kHighestBaseFret && frameHolds(frets, other)) {
        return other;
    }
    return std::nullopt;
}

std::variant<ScratchPadEntry, ChordProProblem> chordOf(const Definition& definition) {
    if (definition.frets.size() != kStringCount) {
        return ChordProProblem::FretCount;
    }
    if (definition.baseFret < 1 || definition.baseFret > kHighestBaseFret) {
        return ChordProProblem::BadBaseFret;
    }
    std::array<int, kStringCount> frets{};
    for (int string = 0; string < kStringCount; ++string) {
        // Sheets list strings from the 6th, so string index s reads written word 5 − s.
        const std::optional<int> written =
            writtenFret(definition.frets[static_cast<std::size_t>(kStringCount - 1 - string)]);
        if (!written) {
            return ChordProProblem::BadFret;
        }
        // Rejecting large written values before base-fret is added also keeps the sum below from
        // growing without bound.
        if (*written > kSheetHighestFret) {
            return ChordProProblem::FrameTooSmall;
        }
        // For example, with base-fret 5, written 1 becomes fret 5 and written 3 becomes fret 7.
        // Written 0 stays open, and a not-played mark becomes kNotPlayedFret.
        const int fret = *written == kWrittenNotPlayed ? kNotPlayedFret
                         : *written == 0               ? 0
                                                       : *written + definition.baseFret - 1;
        // base-fret 15 with written 20 gives fret 34, so the sum is checked against the neck
        // again.
        if (fret > kSheetHighestFret && fret != kNotPlayedFret) {
            return ChordProProblem::FrameTooSmall;
        }
        frets[static_cast<std::size_t>(string)] = fret;
    }
    // The frame kept may differ from base-fret when base-fret's frame does not hold the frets.
    const std::optional<int> base = frameFor(frets, definition.baseFret);
    if (!base) {
        return ChordProProblem::FrameTooSmall;
    }
    ScratchPadEntry chord;
    chord.baseFret = static_cast<std::uint16_t>(*base);
    for (int string = 0; string < kStringCount; ++string) {
        const int fret = frets[static_cast<std::size_t>(string)];
        chord.stringFret[static_cast<std::size_t>(string)] = static_cast<std::uint16_t>(fret);
        // Fingers are kept only for fretted strings, each ORed into fingerWord through fingerBits.
        if (!definition.fingers.empty() && sheetFretted(fret)) {
            chord.fingerWord |= fingerBits(
                string,
                writtenFinger(
                    definition.fingers[static_cast<std::size_t>(kStringCount - 1 - string)]));
        }
    }
    // When the name reads as a chord symbol, its spelling of root and bass is kept through
    // flatFlags.
    if (const std::optional<ChordSymbol> symbol = parseChordSymbol(definition.name)) {
        chord.flatFlags = symbol->flatFlags;
    }
    chord.showTitle = true;
    chord.upperTitle = definition.name;
    return chord;
}

// A chord line's chord or why it gives none; nothing for any other line.
std::optional<std::variant<ScratchPadEntry, ChordProProblem>> readLine(std::string_view line) {
    // Only spaces and tabs may come before the opening brace.
    const std::size_t open = line.find_first_not_of(" \t");
    if (open == std::string_view::npos || line[open] != '{') {
        return std::nullopt;
    }
    std::size_t at = open + 1;
    while (at < line.size() && blank(line[at])) {
        ++at;
    }
    const std::size_t nameStart = at;
    // The directive's name ends at a blank, a colon or the closing brace.
    while (at < line.size() && !blank(line[at]) && line[at] != ':' && line[at] != '}') {
        ++at;
    }
    const std::string_view directive = line.substr(nameStart, at - nameStart);
    // For example, "define-guitar" splits into "define" and "guitar". With no dash, substr(0,
    // npos) below yields the whole name.
    const std::size_t dash = directive.find('-');
    const std::string_view selector =
        dash == std::string_view::npos ? std::string_view() : directive.substr(dash + 1);
    if ((!sameWord(directive.substr(0, dash), "define") &&
         !sameWord(directive.substr(0, dash), "chord")) ||
        (!selector.empty() && !sameWord(selector, "guitar"))) {
        return std::nullopt;
    }
    // The last brace on the line closes the directive, and a line with none is reported as
    // NoClosingBrace.
    const std::size_t close = line.rfind('}');
    if (close == std::string_view::npos || close < at) {
        return ChordProProblem::NoClosingBrace;
    }
    while (at < close && blank(line[at])) {
        ++at;
    }
    // The colon is optional and may follow blanks, so "define:" and "define :" read alike.
    if (at < close && line[at] == ':') {
        ++at;
    }
    // The words view into line, which lives for the whole call.
    const std::vector<std::string_view> words = wordsOf(line.substr(at, close - at));
    const Parsed parsed = parseWords(words);
    if (const auto* problem = std::get_if<ChordProProblem>(&parsed)) {
        return *problem;
    }
    return chordOf(std::get<Definition>(parsed));
}

constexpr Text kTextNoClosingBrace =
    MELVORE_TEXT("ChordProSheet", "the directive has no closing brace");
constexpr Text kTextNoName = MELVORE_TEXT("ChordProSheet", "the chord has no name");
constexpr Text kTextNoFrets = MELVORE_TEXT("ChordProSheet", "the chord gives no frets");
constexpr Text kTextFretCount = MELVORE_TEXT("ChordProSheet", "the chord does not give six frets");
constexpr Text kTextBadFret = MELVORE_TEXT("ChordProSheet", "a fret is neither a number nor x");
constexpr Text kTextBadBaseFret =
    MELVORE_TEXT("ChordProSheet", "base-fret is not a number from 1 to 15");
constexpr Text kTextFingerCount =
    MELVORE_TEXT("ChordProSheet", "the chord does not give six fingers");
constexpr Text kTextUnknownWord =
    MELVORE_TEXT("ChordProSheet", "the chord holds a word no chord definition has");
constexpr Text kTextFrameTooSmall =
    MELVORE_TEXT("ChordProSheet", "the frets span more than a chord frame shows");

}  // namespace

// For example, a name "A m{7}" becomes "A_m(7)". Control characters first become spaces, so they
// end up as "_" too.
std::string chordProName(std::string_view name) {
    std::string safe = controlsAsSpaces(name);
    for (char& c : safe) {
        c = c == ' ' ? '_' : c == '{' ? '(' : c == '}' ? ')' : c;
    }
    // Only the first character needs this, because the name is the directive's first word and a
    // quote opens a quoted word only at a word's start.
    if (!safe.empty() && (safe[0] == '"' || safe[0] == '\'')) {
        safe[0] = '_';
    }
    return firstCharacters(safe, kMaxNameLength);
}

std::string writeChordPro(std::span<const ScratchPadEntry> chords) {
    std::string text;
    for (const ScratchPadEntry& chord : chords) {
        // Frets are written relative to this base. For example, base 5 writes fret 7 as 3, an open
        // string as 0 and an unplayed string as x.
        const int base = sheetFirstFret(chord);
        std::string line = "{define:";
        const auto word = [&line](const std::string& next) {
            line += ' ';
            line += next;
        };
        word(chordProName(chord.upperTitle));
        word("base-fret");
        word(std::to_string(base));
        word("frets");
        // Strings are written from the 6th down to the 1st, as sheets list them.
        for (int string = kStringCount - 1; string >= 0; --string) {
            const int fret = chord.stringFret[static_cast<std::size_t>(string)];
            word(!sheetPlayed(fret) ? "x" : std::to_string(fret == 0 ? 0 : fret - base + 1));
        }
        // Without any finger on the chord, no fingers list is written at all.
        if (sheetHasFingers(chord)) {
            word("fingers");
            for (int string = kStringCount - 1; string >= 0; --string) {
                word(std::to_string(sheetFinger(chord, string)));
            }
        }
        line += '}';
        appendLine(text, line, kLf);
    }
    return text;
}

ChordProReading readChordPro(std::string_view text) {
    ChordProReading reading;
    const std::vector<std::string> lines = splitLines(text);
    // Reported line numbers count from 1.
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const auto read = readLine(lines[index]);
        if (!read) {
            continue;
        }
        if (const auto* problem = std::get_if<ChordProProblem>(&*read)) {
            reading.skipped.push_back({static_cast<int>(index + 1), *problem});
            continue;
        }
        // The check comes before the push, so moreChords is set only when a further chord follows
        // 36 read ones. Problems on later lines are not recorded.
        if (reading.chords.size() == ScratchPad::kCapacity) {
            reading.moreChords = true;
            break;
        }
        reading.chords.push_back(std::get<ScratchPadEntry>(*read));
    }
    return reading;
}

Result<ChordProReading> readChordProFile(const TextFiles& files, const std::string& path) {
    // At most kMaxChordProBytes of the file are read.
    Result<std::string> text = files.read(path, kMaxChordProBytes);
    if (!text) {
        return text.error();
    }
    return readChordPro(text.value());
}

LoadedPage chordProPage(const ChordProReading& reading, const std::string& path) {
    return {.pageTitle = ScratchPad::kDefaultPageTitle,
            .loadedName = pageBaseName(path),
            .entries = reading.chords};
}

std::string problemText(ChordProProblem problem) {
    switch (problem) {
        case ChordProProblem::NoClosingBrace:
            return translated(kTextNoClosingBrace);
        case ChordProProblem::NoName:
            return translated(kTextNoName);
        case ChordProProblem::NoFrets:
            return translated(kTextNoFrets);
        case ChordProProblem::FretCount:
            return translated(kTextFretCount);
        case ChordProProblem::BadFret:
            return translated(kTextBadFret);
        case ChordProProblem::BadBaseFret:
            return translated(kTextBadBaseFret);
        case ChordProProblem::FingerCount:
            return translated(kTextFingerCount);
        case ChordProProblem::UnknownWord:
            return translated(kTextUnknownWord);
        case ChordProProblem::FrameTooSmall:
            return translated(kTextFrameTooSmall);
    }
    // Reached only for a value outside the enumerators handled above.
    return translated(kTextNoFrets);
}

}  // namespace melvore
