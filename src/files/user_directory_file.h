#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "music/user_chord.h"

namespace melvore {

// The user directory file: two header lines ended by CR LF, then one line "name~value" per
// entry, in the directory's order, ended by CR CR LF. The value is the entry's 32-bit value in
// signed decimal. Files made on Windows have the same bytes apart from the names' code page.
inline constexpr std::string_view kUserDirHeader1 = "// Melvore generated user directory file.";
inline constexpr std::string_view kUserDirHeader2 = "// Used by mvwin.exe - do not edit!";

// The reader looks at no more than this many lines, and skips lines of more characters.
inline constexpr std::size_t kUserDirMaxLines = 2000;
inline constexpr std::size_t kUserDirMaxLineLength = 49;

// The entries of a file's text (decoded by decodeText). Lines without '~' are skipped, so the
// header lines are too. A line's name is the text before its first '~'; its value is the
// number after it: an optional sign and digits up to the first other character, 0 without
// digits, and the nearest 32-bit value for a number beyond that range.
std::vector<UserChord> parseUserDirectory(std::string_view text);

// The text of a file holding `entries` (UTF-8).
std::string formatUserDirectory(std::span<const UserChord> entries);

}  // namespace melvore
