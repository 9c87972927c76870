/*
 * Parses a complete JSON text into a JsonValue tree by recursive descent over a string_view,
 * keeping one read position that every step advances. Objects keep their members in text order,
 * duplicates included, and numbers become doubles. Any error throws JsonError naming the problem
 * and the line where reading stopped; nothing partial is returned.
 */
#include "cli/json_reader.h"

#include <charconv>
#include <cstdint>

#include "files/text_decoding.h"

namespace melvore::cli {

namespace {

// The top value is depth 0 and each array item or member value one deeper, so a value at depth 65
// is refused before recursion goes further.
constexpr int kMaxDepth = 64;

class JsonParser {
public:
    explicit JsonParser(std::string_view text) : m_text(text) {}

    JsonValue document() {
        JsonValue value = parseValue(0);
        skipSpace();
        if (m_at != m_text.size()) {
            fail("text after the JSON value");
        }
        return value;
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        int line = 1;
        for (std::size_t i = 0; i < m_at && i < m_text.size(); ++i) {
            line += m_text[i] == '\n' ? 1 : 0;
        }
        throw JsonError(what + " at line " + std::to_string(line));
    }

    void skipSpace() {
        while (m_at < m_text.size() && (m_text[m_at] == ' ' || m_text[m_at] == '\t' ||
                                        m_text[m_at] == '\n' || m_text[m_at] == '\r')) {
            ++m_at;
        }
    }

    char peek() const { return m_at < m_text.size() ? m_text[m_at] : '\0'; }

    void expect(char c) {
        skipSpace();
        if (peek() != c) {
            fail(std::string("expected '") + c + "'");
        }
        ++m_at;
    }

    // Compares without skipping blanks and without a word boundary: in "[truex]" true is taken and
    // the x is then refused as not the expected ']'.
    bool takeWord(std::string_view word) {
        if (m_text.substr(m_at, word.size()) == word) {
            m_at += word.size();
            return true;
        }
        return false;
    }

    JsonValue parseValue(int depth) {
        if (depth > kMaxDepth) {
            fail("values nested too deeply");
        }
        skipSpace();
        JsonValue value;
        // At the end of the text peek gives '\0', which falls through to parseNumber and fails
        // there.
        const char c = peek();
        if (c == '{') {
            value.kind = JsonValue::Kind::Object;
            parseObject(value, depth);
        } else if (c == '[') {
            value.kind = JsonValue::Kind::Array;
            parseArray(value, depth);
        } else if (c == '"') {
            value.kind = JsonValue::Kind::String;
            value.text = parseString();
        } else if (takeWord("true")) {
            value.kind = JsonValue::Kind::Bool;
            value.boolean = true;
        } else if (takeWord("false")) {
            value.kind = JsonValue::Kind::Bool;
        } else if (takeWord("null")) {
            value.kind = JsonValue::Kind::Null;
        } else {
            value.kind = JsonValue::Kind::Number;
            value.number = parseNumber();
        }
        return value;
    }

    void parseObject(JsonValue& value, int depth) {
        ++m_at;
        skipSpace();
        if (peek() == '}') {
            ++m_at;
            return;
        }
        // After a comma a member name must follow, so a trailing comma as in {"a": 1,} fails with
        // "expected a member name".
        do {
            skipSpace();
            if (peek() != '"') {
                fail("expected a member name");
            }
            std::string name = parseString();
            expect(':');
            // Duplicate names are all kept; find returns the first.
            value.members.push_back({std::move(name), parseValue(depth + 1)});
            skipSpace();
        } while (peek() == ',' && ++m_at);
        expect('}');
    }

    void parseArray(JsonValue& value, int depth) {
        ++m_at;
        skipSpace();
        if (peek() == ']') {
            ++m_at;
            return;
        }
        do {
            value.items.push_back(parseValue(depth + 1));
            skipSpace();
        } while (peek() == ',' && ++m_at);
        expect(']');
    }

    double parseNumber() {
        const std::size_t start = m_at;
        // Gathers every character a JSON number can hold, then from_chars must use them all:
        // "1.2.3" stops early and "1e400" is out of range, and both are refused.
        while (m_at < m_text.size() &&
               std::string_view("+-0123456789.eE").find(m_text[m_at]) != std::string_view::npos) {
            ++m_at;
        }
        double number = 0;
        const char* first = m_text.data() + start;
        const char* last = m_text.data() + m_at;
        const auto [end, error] = std::from_chars(first, last, number);
        if (start == m_at || m_text[start] == '+' || error != std::errc() || end != last) {
            // Resets the position so the line reported is where the value began.
            m_at = start;
            fail("expected a value");
        }
        return number;
    }

    unsigned hexQuad() {
        unsigned code = 0;
        // Near the end of the text substr is shorter than four characters, and that is refused
        // too.
        const std::string_view digits = m_text.substr(m_at, 4);
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), code, 16);
        if (digits.size() != 4 || error != std::errc() || end != digits.data() + 4) {
            fail("a broken \\u escape");
        }
        m_at += 4;
        return code;
    }

    void parseEscape(std::string& text) {
        const char c = peek();
        ++m_at;
        // kFrom and kTo line up by position: the escape letter at an index in kFrom stands for the
        // character at the same index in kTo.
        static constexpr std::string_view kFrom = "\"\\/bfnrt";
        static constexpr std::string_view kTo = "\"\\/\b\f\n\r\t";
        if (const std::size_t simple = kFrom.find(c);
            c != '\0' && simple != std::string_view::npos) {
            text += kTo[simple];
            return;
        }
        if (c != 'u') {
            fail("an unknown escape");
        }
        std::uint32_t code = hexQuad();
        if (code >= 0xD800 && code <= 0xDBFF && takeWord("\\u")) {
            const unsigned low = hexQuad();
            if (low < 0xDC00 || low > 0xDFFF) {
                fail("a broken surrogate pair");
            }
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            fail("a broken surrogate pair");
        }
        appendUtf8(text, code);
    }

    std::string parseString() {
        ++m_at;
        std::string text;
        while (true) {
            if (m_at >= m_text.size()) {
                fail("an unterminated string");
            }
            const char c = m_text[m_at++];
            if (c == '"') {
                return text;
            }
            // Raw bytes below 0x20 are refused; bytes from 0x80 are copied unchecked.
            if (static_cast<unsigned char>(c) < 0x20) {
                fail("a control character in a string");
            }
            if (c == '\\') {
                parseEscape(text);
            } else {
                text += c;
            }
        }
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

}  // namespace

const JsonValue* JsonValue::find(std::string_view name) const {
    for (const auto& [key, value] : members) {
        if (key == name) {
            return &value;
        }
    }
    return nullptr;
}

JsonValue parseJson(std::string_view text) {
    return JsonParser(text).document();
}

}  // namespace melvore::cli
