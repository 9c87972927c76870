/*
 * Turns command-line words into the values the tool works with: ranged numbers, note lists, chord
 * symbols, roots and tunings. Each reader throws UsageError with a message that quotes the
 * rejected text. Arguments hands out words in order, and valueOf takes the next word as an
 * option's value. The readers of a single note name go through chordFromNoteNames with a one-name
 * list.
 */
#include "cli/arguments.h"

#include <algorithm>
#include <cctype>

#include "music/chord_symbol.h"

namespace melvore::cli {

namespace {

// Uses the chord reader on a one-name list and keeps only its note mask, so the spelling flags are
// dropped; its error text becomes the UsageError.
NoteBit noteBitNamed(const std::string& name) {
    std::string error;
    const std::optional<SpelledChord> note = chordFromNoteNames({name}, error);
    if (!note) {
        throw UsageError(error);
    }
    return note->mask;
}

}  // namespace

// The next word is taken whatever it is, even one that looks like another option.
const std::string& Arguments::valueOf(const std::string& option) {
    if (done()) {
        throw UsageError(option + " needs a value");
    }
    return take();
}

int parseNumber(const std::string& text, int lowest, int highest, const std::string& what) {
    // No sign is accepted, so "-1" and "+3" are refused, while leading zeros pass ("007" gives 7);
    // nine digits at most keeps std::stol and the cast to int from overflowing.
    const bool digitsOnly =
        !text.empty() && text.size() <= 9 &&
        std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
    const long value = digitsOnly ? std::stol(text) : -1;
    if (!digitsOnly || value < lowest || value > highest) {
        throw UsageError(what + " must be a whole number from " + std::to_string(lowest) + " to " +
                         std::to_string(highest) + ", not '" + text + "'");
    }
    return static_cast<int>(value);
}

std::vector<std::string> splitWords(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    // The extra space flushes the last word, and runs of separators give no empty words: "C, E"
    // gives {"C", "E"}.
    for (const char c : text + ' ') {
        if (c == ' ' || c == ',' || c == '\t') {
            if (!word.empty()) {
                words.push_back(word);
            }
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
}

SpelledChord parseNotes(const std::string& text) {
    const std::vector<std::string> names = splitWords(text);
    if (names.empty()) {
        throw UsageError("no notes given");
    }
    std::string error;
    const std::optional<SpelledChord> chord = chordFromNoteNames(names, error);
    if (!chord) {
        throw UsageError(error);
    }
    return *chord;
}

void checkChordSymbol(const std::string& text) {
    if (parseChordSymbol(text)) {
        return;
    }
    std::string nearest;
    for (const std::string& symbol : nearestChordSymbols(text)) {
        nearest += (nearest.empty() ? "" : ", ") + symbol;
    }
    throw UsageError("unknown chord symbol '" + text + "'; nearest: " + nearest);
}

std::optional<std::string> typedBass(const std::string& symbol) {
    const std::optional<ChordSymbol> chord = parseChordSymbol(symbol);
    if (!chord || !chord->bass) {
        return std::nullopt;
    }
    // The bass follows the last slash: "C6/9/E".
    return symbol.substr(symbol.rfind('/') + 1);
}

int parseRoot(const std::string& text) {
    return noteIndexOf(noteBitNamed(text));
}

Tuning parseTuning(const std::string& text) {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Both sides are lowercased and a space in a tuning's name becomes a hyphen, so "OPEN-A"
    // matches a name spelled "Open A".
    for (const NamedTuning& named : kNamedTunings) {
        std::string name = named.name;
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return c == ' ' ? '-' : std::tolower(c); });
        if (name == lower) {
            return named.tuning;
        }
    }
    const std::vector<std::string> names = splitWords(text);
    // A comma is required, so "D A D G B E" with blanks alone is refused even though it has six
    // words.
    if (names.size() != kStringCount || text.find(',') == std::string::npos) {
        throw UsageError("unknown tuning '" + text +
                         "' (use standard, open-a, open-c, open-d, open-e, open-g or six "
                         "notes from the 6th string to the 1st such as D,A,D,G,B,E)");
    }
    Tuning tuning{};
    for (int i = 0; i < kStringCount; ++i) {
        // The text starts at the 6th string, so the first name (i = 0) goes to index 5 and the
        // last to index 0, the 1st string.
        const int string = kStringCount - 1 - i;
        tuning.notes[string] = noteBitNamed(names[i]);
        tuning.pitches[string] = pitchForNote(string, tuning.notes[string]);
    }
    return tuning;
}

}  // namespace melvore::cli
