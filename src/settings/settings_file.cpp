#include "settings/settings_file.h"

#include <algorithm>

namespace melvore {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::string lowerHex(unsigned value) {
    std::string digits;
    do {
        digits.insert(digits.begin(), "0123456789abcdef"[value % 16]);
        value /= 16;
    } while (value != 0);
    return digits;
}

// A group or key name: letters, digits, '_', '-' and '.' as they are, '/' as '\', any other
// byte as %XX.
std::string escapedKey(std::string_view key) {
    std::string result;
    for (const char c : key) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/') {
            result += '\\';
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                   c == '_' || c == '-' || c == '.') {
            result += c;
        } else {
            result += '%';
            result += kHexDigits[byte / 16];
            result += kHexDigits[byte % 16];
        }
    }
    return result;
}

// A value as QSettings escapes it. Text keeps its UTF-8 bytes; a byte array's bytes from 0x7F
// up are escaped. After a numeric escape a hex digit is escaped too, so that it cannot be read
// as part of the number. A value holding ';', ',' or '=', or starting or ending with a space,
// is quoted.
std::string escapedValue(std::string_view value, bool isText) {
    std::string result;
    bool needsQuotes = false;
    bool escapeNextIfDigit = false;
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        needsQuotes = needsQuotes || c == ';' || c == ',' || c == '=';
        if (escapeNextIfDigit && isHexDigit(c)) {
            result += "\\x" + lowerHex(byte);
            continue;
        }
        escapeNextIfDigit = false;
        switch (c) {
            case '\0':
                result += "\\0";
                escapeNextIfDigit = true;
                break;
            case '\a':
                result += "\\a";
                break;
            case '\b':
                result += "\\b";
                break;
            case '\f':
                result += "\\f";
                break;
            case '\n':
                result += "\\n";
                break;
            case '\r':
                result += "\\r";
                break;
            case '\t':
                result += "\\t";
                break;
            case '\v':
                result += "\\v";
                break;
            case '"':
            case '\\':
                result += '\\';
                result += c;
                break;
            default:
                if (byte <= 0x1F || (byte >= 0x7F && !isText)) {
                    result += "\\x" + lowerHex(byte);
                    escapeNextIfDigit = true;
                } else {
                    result += c;
                }
        }
    }
    if (needsQuotes || (!result.empty() && (result.front() == ' ' || result.back() == ' '))) {
        result = '"' + result + '"';
    }
    return result;
}

std::string valueText(const StoredValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        return std::to_string(*number);
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        // A leading '@' marks QSettings' typed values, so a text's own is doubled.
        if (text->find('\0') != std::string::npos) {
            return escapedValue("@String(" + *text + ")", true);
        }
        return escapedValue(text->starts_with('@') ? '@' + *text : *text, true);
    }
    const auto& bytes = std::get<SettingsBytes>(value);
    return escapedValue("@ByteArray(" + std::string(bytes.begin(), bytes.end()) + ")", false);
}

}  // namespace

SettingsFile::Key SettingsFile::keyOf(std::string_view section, std::string_view name) {
    std::string path(section);
    std::ranges::replace(path, '\\', '/');
    path += '/';
    path += name;
    const std::size_t slash = path.find('/');
    return {path.substr(0, slash), path.substr(slash + 1)};
}

const SettingsFile::Value* SettingsFile::find(std::string_view section,
                                              std::string_view name) const {
    const auto found = m_values.find(keyOf(section, name));
    return found == m_values.end() ? nullptr : &found->second;
}

std::optional<std::int32_t> SettingsFile::readInt(std::string_view section,
                                                  std::string_view name) const {
    return storedInteger(find(section, name));
}

std::optional<std::string> SettingsFile::readString(std::string_view section,
                                                    std::string_view name) const {
    return storedString(find(section, name));
}

std::optional<SettingsBytes> SettingsFile::readBinary(std::string_view section,
                                                      std::string_view name) const {
    return storedBytes(find(section, name));
}

void SettingsFile::writeInt(std::string_view section, std::string_view name, std::int32_t value) {
    m_values[keyOf(section, name)] = std::int64_t{value};
}

void SettingsFile::writeString(std::string_view section, std::string_view name,
                               std::string_view value) {
    m_values[keyOf(section, name)] = std::string(value);
}

void SettingsFile::writeBinary(std::string_view section, std::string_view name,
                               const SettingsBytes& value) {
    m_values[keyOf(section, name)] = value;
}

// Groups and keys in the byte order of their names, a blank line between groups, as QSettings
// writes a file that holds no older order.
std::string SettingsFile::text() const {
    std::string text;
    std::string group;
    for (const auto& [key, value] : m_values) {
        if (text.empty() || key.first != group) {
            if (!text.empty()) {
                text += '\n';
            }
            group = key.first;
            text += '[' + escapedKey(group) + "]\n";
        }
        text += escapedKey(key.second) + '=' + valueText(value) + '\n';
    }
    return text;
}

}  // namespace melvore
