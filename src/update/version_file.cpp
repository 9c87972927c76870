/*
 * Parses the plain-text version file: its first kVersionFileLimit bytes are split at '|' into
 * exactly three fields, the first two read as leading decimal numbers cut to 16 bits and joined by
 * makeVersion, the third trimmed of white space as the download page. Anything from a third '|' on
 * is ignored.
 */
#include "update/version_file.h"

#include <vector>

namespace melvore {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The decimal number of the field's leading digits (after white space), cut to 16 bits. Each
// step is taken modulo 65536, so a long run of digits cannot overflow.
std::uint32_t leadingNumber(std::string_view field) {
    std::uint32_t value = 0;
    std::size_t at = 0;
    while (at < field.size() && isSpace(field[at])) {
        ++at;
    }
    for (; at < field.size() && field[at] >= '0' && field[at] <= '9'; ++at) {
        // Taking each step modulo 65536 equals taking the whole number so: the digits 65537 give
        // 1.
        value = (value * 10 + static_cast<std::uint32_t>(field[at] - '0')) & 0xFFFF;
    }
    return value;
}

std::vector<std::string_view> fieldsOf(std::string_view text, std::size_t count) {
    std::vector<std::string_view> fields;
    while (fields.size() < count) {
        const std::size_t bar = text.find('|');
        fields.push_back(text.substr(0, bar));
        if (bar == std::string_view::npos) {
            break;
        }
        text.remove_prefix(bar + 1);
    }
    // Pads with empty fields when the text has fewer bars: "2|5" gives "2", "5" and "", so the
    // page is empty.
    fields.resize(count);
    return fields;
}

}  // namespace

VersionFile parseVersionFile(std::string_view text) {
    // substr takes a shorter text whole.
    const std::vector<std::string_view> fields = fieldsOf(text.substr(0, kVersionFileLimit), 3);
    return {makeVersion(leadingNumber(fields[0]), leadingNumber(fields[1])),
            std::string(trimmed(fields[2]))};
}

}  // namespace melvore
