/*
 * Converts text between document form and the form stored in a saved page, and measures UTF-8 text
 * by characters. escapeHtml and unescapeHtml are the writer's and reader's halves of entity
 * handling, with numeric references decoded into UTF-8 through appendUtf8. controlsAsSpaces keeps
 * a title on one line, and characterCount and firstCharacters count UTF-8 lead bytes so that
 * titles are limited by characters, not bytes.
 */
#include "files/html_text.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

#include "files/text_decoding.h"

namespace melvore {

namespace {

struct Entity {
    std::string_view name;  // without "&" and ";"
    char character;
};

constexpr std::array<Entity, 5> kEntities = {
    {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}}};

// True for every byte except a UTF-8 continuation byte (10xxxxxx), so each ASCII byte and each
// lead byte starts one character.
bool startsSequence(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

// The character a reference "#65" or "#x41" stands for; none for a broken one, NUL and the
// values that are no character.
std::optional<std::uint32_t> referencedCharacter(std::string_view reference) {
    if (reference.size() < 2 || reference[0] != '#') {
        return std::nullopt;
    }
    const bool hex = reference[1] == 'x' || reference[1] == 'X';
    const std::string_view digits = reference.substr(hex ? 2 : 1);
    std::uint32_t code = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
    // Every digit must be consumed, so "#65a" and "#x" fail. A value too large for uint32 fails
    // through the error code.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
        code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return std::nullopt;
    }
    return code;
}

}  // namespace

std::string escapeHtml(std::string_view text, bool titleSeparators) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // The apostrophe and control characters pass through unchanged.
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '~':
                // Numeric references keep a literal separator from being read as a boundary
                // between chord titles.
                escaped += titleSeparators ? "&#126;" : "~";
                break;
            case '^':
                escaped += titleSeparators ? "&#94;" : "^";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

std::string unescapeHtml(std::string_view text) {
    // Entities are short; a ";" further away ends something else.
    constexpr std::size_t kLongestReference = 10;
    std::string plain;
    plain.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t amp = text.find('&', at);
        if (amp == std::string_view::npos) {
            break;
        }
        plain.append(text.substr(at, amp - at));
        at = amp + 1;
        // The ';' must lie within kLongestReference characters after the '&', because the search
        // runs in text cut at amp + 2 + kLongestReference. For example, "&amp;" finds its ';' at
        // amp + 4.
        const std::size_t semicolon = text.substr(0, amp + 2 + kLongestReference).find(';', at);
        if (semicolon == std::string_view::npos) {
            // With no ';' close enough, the '&' is kept and the scan goes on right after it.
            plain += '&';
            continue;
        }
        const std::string_view reference = text.substr(at, semicolon - at);
        bool known = false;
        for (const Entity& entity : kEntities) {
            if (reference == entity.name) {
                plain += entity.character;
                known = true;
            }
        }
        if (!known) {
            if (const auto code = referencedCharacter(reference)) {
                appendUtf8(plain, *code);
                known = true;
            }
        }
        if (known) {
            at = semicolon + 1;
        } else {
            // An unknown reference keeps its '&', and the next round copies the rest as plain
            // text, so "&nbsp;" stays as written.
            plain += '&';
        }
    }
    if (at < text.size()) {
        plain.append(text.substr(at));
    }
    return plain;
}

std::string controlsAsSpaces(std::string_view text) {
    // U+0080 to U+009F are the two bytes C2 80 to C2 9F.
    constexpr unsigned char kC1Lead = 0xC2;
    constexpr unsigned char kC1Last = 0x9F;
    std::string line;
    line.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        // C1 controls occupy two bytes, C2 followed by 80..9F. Each becomes a single space, and
        // its second byte is skipped. Example: "a\tb" gives "a b".
        const bool c1 = byte == kC1Lead && at + 1 < text.size() &&
                        static_cast<unsigned char>(text[at + 1]) >= 0x80 &&
                        static_cast<unsigned char>(text[at + 1]) <= kC1Last;
        if (byte < 0x20 || byte == 0x7F || c1) {
            line += ' ';
            at += c1 ? 1 : 0;
        } else {
            line += text[at];
        }
    }
    return line;
}

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        // Counts lead bytes only, so "é" (two bytes) counts as 1.
        count += startsSequence(c) ? 1 : 0;
    }
    return count;
}

std::string firstCharacters(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    std::size_t seen = 0;
    while (end < text.size()) {
        // The walk stops at the lead byte of character count + 1, so the last kept character keeps
        // its continuation bytes. Example: "héllo" with 2 gives "hé", three bytes.
        if (startsSequence(text[end]) && seen++ == count) {
            break;
        }
        ++end;
    }
    return std::string(text.substr(0, end));
}

}  // namespace melvore
