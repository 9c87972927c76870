#pragma once

#include <string>
#include <string_view>

namespace melvore {

// Document text in a saved page: "&", "<", ">" and the double quote become entities, and with
// `titleSeparators` the chord title separators "~" and "^" become numeric references, so that
// no title can end a meta, add markup or split a title list.
std::string escapeHtml(std::string_view text, bool titleSeparators = false);

// The text behind the entities above, "&apos;" and numeric references (decimal or hex).
// Anything else, broken references included, stays as written.
std::string unescapeHtml(std::string_view text);

// A title as one line of text: each control character (U+0000 to U+001F, U+007F to U+009F:
// line breaks, tabs, ...) becomes a space. A page keeps each title on one line, and the
// reader finds its elements line by line.
std::string controlsAsSpaces(std::string_view text);

// The number of characters of a UTF-8 text (bytes that do not start a sequence are not
// counted).
std::size_t characterCount(std::string_view text);

// The first `count` characters of a UTF-8 text.
std::string firstCharacters(std::string_view text, std::size_t count);

}  // namespace melvore
