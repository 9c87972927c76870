/*
 * Turns a value kept in memory into the reading a caller asked for. Integers come from numbers or
 * decimal text and fold into 32 bits. Strings come from text or from an integer's decimal form,
 * and bytes only from bytes. No value, or any other pairing of kept type and asked type, gives
 * nothing, so the caller falls back to its default.
 */
#include "settings/settings_store.h"

#include <charconv>
#include <limits>

namespace melvore {

std::optional<std::int32_t> storedIntegerFromNumber(std::int64_t value) {
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::uint32_t>::max()) {
        return std::nullopt;
    }
    // Going through uint32 wraps the upper half: 4294967295 becomes -1, while 0xC0C0C0 stays as it
    // is.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::optional<std::int32_t> storedIntegerFromText(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    // from_chars takes a leading minus but no plus or spaces, and the check on stop makes the
    // whole text count, so "12a" gives nothing; text beyond int64 reports an error.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return storedIntegerFromNumber(value);
}

std::optional<std::int32_t> storedInteger(const StoredValue* value) {
    if (value == nullptr) {
        return std::nullopt;
    }
    if (const auto* number = std::get_if<std::int64_t>(value)) {
        return storedIntegerFromNumber(*number);
    }
    if (const auto* text = std::get_if<std::string>(value)) {
        return storedIntegerFromText(*text);
    }
    return std::nullopt;
}

std::optional<std::string> storedString(const StoredValue* value) {
    if (value == nullptr) {
        return std::nullopt;
    }
    if (const auto* text = std::get_if<std::string>(value)) {
        return *text;
    }
    if (const auto* number = std::get_if<std::int64_t>(value)) {
        // The integer's decimal text, as a settings file would hold it.
        return std::to_string(*number);
    }
    return std::nullopt;
}

std::optional<SettingsBytes> storedBytes(const StoredValue* value) {
    if (value == nullptr) {
        return std::nullopt;
    }
    if (const auto* bytes = std::get_if<SettingsBytes>(value)) {
        return *bytes;
    }
    return std::nullopt;
}

}  // namespace melvore
