/*
 * Builds JSON text by appending to one string, with a single flag deciding whether the next value
 * needs a comma first. Nothing checks that begins and ends pair up or that keys stand only inside
 * objects; callers keep that order.
 */
#include "cli/json_writer.h"

#include <cstdio>

namespace melvore::cli {

void JsonWriter::separate() {
    if (m_needsComma) {
        m_text += ", ";
    }
    m_needsComma = true;
}

JsonWriter& JsonWriter::beginObject() {
    separate();
    m_text += '{';
    m_needsComma = false;
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    m_text += '}';
    m_needsComma = true;
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    separate();
    m_text += '[';
    m_needsComma = false;
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    m_text += ']';
    m_needsComma = true;
    return *this;
}

// The name is written as a string value, which places any comma, then the flag is cleared so the
// member's value follows ": " directly; e.g. beginObject, key a, value 1, key b, value 2,
// endObject gives {"a": 1, "b": 2}.
JsonWriter& JsonWriter::key(std::string_view name) {
    value(name);
    m_text += ": ";
    m_needsComma = false;
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view text) {
    separate();
    m_text += '"';
    for (const char c : text) {
        switch (c) {
            case '"':
                m_text += "\\\"";
                break;
            case '\\':
                m_text += "\\\\";
                break;
            case '\n':
                m_text += "\\n";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                    m_text += escaped;
                } else {
                    m_text += c;
                }
        }
    }
    m_text += '"';
    return *this;
}

JsonWriter& JsonWriter::value(long long number) {
    separate();
    m_text += std::to_string(number);
    return *this;
}

JsonWriter& JsonWriter::value(bool flag) {
    separate();
    m_text += flag ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::null() {
    separate();
    m_text += "null";
    return *this;
}

}  // namespace melvore::cli
