/*
 * Turns file bytes into valid UTF-8. decodeText drops a leading byte order mark and then walks the
 * bytes. It copies each well-formed sequence that utf8SequenceLength finds, and re-encodes every
 * other single byte through windows1252 and appendUtf8.
 */
#include "files/text_decoding.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace melvore {

namespace {

// Windows-1252 for the bytes 0x80..0x9F; the bytes from 0xA0 up are the same code points.
constexpr std::array<char32_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isContinuation(std::uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at the start of `bytes`, or 0. Overlong forms,
// surrogates and code points above U+10FFFF are not well-formed.
std::size_t utf8SequenceLength(std::string_view bytes) {
    // Callers pass a non-empty view, since the lead byte is read before any size check.
    const auto byteAt = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
    const std::uint8_t lead = byteAt(0);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    // The allowed range of the second byte. The narrowed ranges below exclude overlong forms,
    // surrogates and values past U+10FFFF: after E0 the second byte must be A0..BF, after ED
    // 80..9F, after F0 90..BF, and after F4 80..8F.
    std::uint8_t secondLow = 0x80;
    std::uint8_t secondHigh = 0xBF;
    // C0 and C1 could only start overlong two-byte forms and F5..FF start nothing, so none of them
    // is a lead.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        secondLow = lead == 0xE0 ? 0xA0 : 0x80;
        secondHigh = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        secondLow = lead == 0xF0 ? 0x90 : 0x80;
        secondHigh = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the bytes is not well-formed. A lone E9 at the end gives 0
    // and is then read as a single byte.
    if (bytes.size() < length || byteAt(1) < secondLow || byteAt(1) > secondHigh) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!isContinuation(byteAt(i))) {
            return 0;
        }
    }
    return length;
}

char32_t windows1252(std::uint8_t byte) {
    return byte >= 0x80 && byte < 0xA0 ? kWindows1252High[byte - 0x80] : char32_t{byte};
}

}  // namespace

std::string decodeText(std::string_view bytes) {
    if (bytes.starts_with(kByteOrderMark)) {
        bytes.remove_prefix(kByteOrderMark.size());
    }
    std::string out;
    // One output byte per input byte is a lower bound, since a re-encoded single byte grows to two
    // or three.
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        const std::size_t length = utf8SequenceLength(bytes);
        if (length > 0) {
            out.append(bytes.substr(0, length));
            bytes.remove_prefix(length);
        } else {
            appendUtf8(out, windows1252(static_cast<std::uint8_t>(bytes.front())));
            bytes.remove_prefix(1);
        }
    }
    return out;
}

void appendUtf8(std::string& out, char32_t code) {
    const auto put = [&](unsigned value) { out.push_back(static_cast<char>(value)); };
    // The usual UTF-8 forms chosen by range. For example, U+00E9 gives 0xC0|0x03 = C3 and then
    // 0x80|0x29 = A9.
    if (code < 0x80) {
        put(code);
    } else if (code < 0x800) {
        put(0xC0 | (code >> 6));
        put(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        put(0xE0 | (code >> 12));
        put(0x80 | ((code >> 6) & 0x3F));
        put(0x80 | (code & 0x3F));
    } else {
        put(0xF0 | (code >> 18));
        put(0x80 | ((code >> 12) & 0x3F));
        put(0x80 | ((code >> 6) & 0x3F));
        put(0x80 | (code & 0x3F));
    }
}

}  // namespace melvore
