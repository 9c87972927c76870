#include "files/user_directory_file.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "files/text_lines.h"

namespace melvore {

namespace {

// The number of characters of a UTF-8 text: every byte that does not continue a character.
std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char byte : text) {
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

// An optional sign and the digits after it; any other character ends the number. A number
// beyond the 32-bit range gives that range's end, as the Windows reader's atoi does.
std::int32_t leadingNumber(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            break;
        }
        magnitude = std::min(magnitude * 10 + (c - '0'), kLimit);
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

std::vector<UserChord> parseUserDirectory(std::string_view text) {
    std::vector<std::string> lines = splitLines(text);
    lines.resize(std::min(lines.size(), kUserDirMaxLines));
    std::vector<UserChord> entries;
    for (const std::string_view line : lines) {
        const std::size_t tilde = line.find('~');
        // A longer line is no line of ours; the entries after it are still read.
        if (tilde == std::string_view::npos || characterCount(line) > kUserDirMaxLineLength) {
            continue;
        }
        entries.push_back({std::string(line.substr(0, tilde)),
                           static_cast<std::uint32_t>(leadingNumber(line.substr(tilde + 1)))});
    }
    return entries;
}

std::string formatUserDirectory(std::span<const UserChord> entries) {
    std::string text;
    appendLine(text, kUserDirHeader1);
    appendLine(text, kUserDirHeader2);
    for (const UserChord& entry : entries) {
        text += entry.name;
        text += '~';
        appendLine(text, std::to_string(static_cast<std::int32_t>(entry.value)), kCrCrLf);
    }
    return text;
}

}  // namespace melvore
