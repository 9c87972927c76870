#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "music/spelled_notes.h"
#include "music/tuning.h"

namespace melvore::cli {

// A command line the tool cannot run; the text says what is wrong.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A valid command that could not do its work (nothing to print, a file it cannot write); the
// text says why.
struct CommandFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads the words of a command line one by one.
class Arguments {
public:
    explicit Arguments(std::span<const std::string> words) : m_words(words) {}

    bool done() const { return m_next >= m_words.size(); }
    const std::string& peek() const { return m_words[m_next]; }
    const std::string& take() { return m_words[m_next++]; }
    // The value that must follow an option.
    const std::string& valueOf(const std::string& option);

private:
    std::span<const std::string> m_words;
    std::size_t m_next = 0;
};

// A whole decimal number within [lowest, highest]; `what` names it in the error.
int parseNumber(const std::string& text, int lowest, int highest, const std::string& what);

// Note names separated by blanks or commas, as the note-entry page takes them.
SpelledChord parseNotes(const std::string& text);

// A chord symbol such as "F#m7b5" or "C/E"; an unknown one is a usage error that names the
// known symbols nearest to it.
void checkChordSymbol(const std::string& text);

// The bass note of a slash chord as typed ("E" of "C/E"); nothing for a symbol without one.
std::optional<std::string> typedBass(const std::string& symbol);

// The note index of a root name such as "C", "F#" or "Bb".
int parseRoot(const std::string& text);

// "standard", "open-a", ..., "open-g", or six note names from the 6th string to the 1st
// separated by commas.
Tuning parseTuning(const std::string& text);

std::vector<std::string> splitWords(const std::string& text);

}  // namespace melvore::cli
