/*
 * Reads a scratch pad from JSON text into a ScratchPad, using a small parser private to this unit.
 * The text is parsed whole into a JsonValue tree first. The tree is then walked: the top object's
 * pageTitle and entries, and each entry's members checked for kind and range. Every problem, in
 * the syntax or in a member, throws JsonError, which readScratchPadJson catches at its one
 * boundary and turns into an EdgeError of kind FileRead carrying the message; nothing partial is
 * returned.
 */
#include "cli/scratch_pad_json.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "music/voicing_finder.h"

namespace melvore::cli {

namespace {

// A parsed JSON value; an object keeps its members in order, names beside values.
struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<std::string> names;  // of an object's members
    std::vector<JsonValue> items;    // an array's items, an object's member values
};

// Thrown by both the parser and the conversion below; readScratchPadJson turns it into an error
// result.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Nesting deeper than this is refused rather than followed down the stack.
constexpr int kMaxDepth = 64;

// Recursive descent with one read position into the text; blanks are skipped before structural
// characters and values.
class JsonParser {
public:
    explicit JsonParser(std::string_view text) : m_text(text) {}

    JsonValue document() {
        JsonValue value = parseValue(0);
        skipBlanks();
        if (m_at != m_text.size()) {
            fail("text after the JSON value");
        }
        return value;
    }

private:
    // The position is a 0-based byte offset, e.g. "at byte 7: ':' expected".
    [[noreturn]] void fail(const std::string& what) const {
        throw JsonError("at byte " + std::to_string(m_at) + ": " + what);
    }

    void skipBlanks() {
        while (m_at < m_text.size() && (m_text[m_at] == ' ' || m_text[m_at] == '\t' ||
                                        m_text[m_at] == '\n' || m_text[m_at] == '\r')) {
            ++m_at;
        }
    }

    // Skips blanks first, so every structural character may have whitespace before it; the
    // character is consumed only on a match.
    bool take(char c) {
        skipBlanks();
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }

    void expect(char c) {
        if (!take(c)) {
            fail(std::string("'") + c + "' expected");
        }
    }

    // No blanks are skipped and there is no word boundary: "nullx" takes null, leaving x to fail
    // as the next character.
    bool takeWord(std::string_view word) {
        if (m_text.substr(m_at, word.size()) == word) {
            m_at += word.size();
            return true;
        }
        return false;
    }

    JsonValue parseValue(int depth) {
        if (depth > kMaxDepth) {
            fail("nested too deeply");
        }
        skipBlanks();
        // An empty or all-blank text fails here with "a value expected".
        if (m_at >= m_text.size()) {
            fail("a value expected");
        }
        JsonValue value;
        const char c = m_text[m_at];
        if (c == '{') {
            value.kind = JsonValue::Kind::Object;
            parseObject(value, depth);
        } else if (c == '[') {
            value.kind = JsonValue::Kind::Array;
            parseArray(value, depth);
        } else if (c == '"') {
            value.kind = JsonValue::Kind::String;
            value.text = parseString();
        } else if (takeWord("true") || takeWord("false")) {
            value.kind = JsonValue::Kind::Bool;
            value.boolean = c == 't';
        } else if (!takeWord("null")) {
            value.kind = JsonValue::Kind::Number;
            value.number = parseNumber();
        }
        return value;
    }

    void parseObject(JsonValue& object, int depth) {
        ++m_at;
        // Handles "{}" and "{ }"; after that at least one member must come, so {"a": 1,} fails
        // with "a member name expected".
        if (take('}')) {
            return;
        }
        do {
            skipBlanks();
            if (m_at >= m_text.size() || m_text[m_at] != '"') {
                fail("a member name expected");
            }
            // Names and values are pushed in step, so names[i] belongs to items[i].
            object.names.push_back(parseString());
            expect(':');
            object.items.push_back(parseValue(depth + 1));
        } while (take(','));
        expect('}');
    }

    void parseArray(JsonValue& array, int depth) {
        ++m_at;
        if (take(']')) {
            return;
        }
        // After a comma a value must follow, so a trailing comma fails inside parseValue; e.g.
        // "[1,]" reaches parseNumber at ']' and gives "not a JSON value".
        do {
            array.items.push_back(parseValue(depth + 1));
        } while (take(','));
        expect(']');
    }

    double parseNumber() {
        const std::size_t start = m_at;
        // Collects the characters a number can use, then requires from_chars to read all of them.
        // A leading '+', an overflow such as 1e400, or a leftover like the second point of 1.2.3
        // is refused, and the position is reset so the byte offset points at the number's start.
        while (m_at < m_text.size() &&
               std::string_view("+-.0123456789eE").find(m_text[m_at]) != std::string_view::npos) {
            ++m_at;
        }
        double number = 0;
        const char* first = m_text.data() + start;
        const char* last = m_text.data() + m_at;
        const auto [end, error] = std::from_chars(first, last, number);
        if (start == m_at || error != std::errc() || end != last || *first == '+') {
            m_at = start;
            fail("not a JSON value");
        }
        return number;
    }

    unsigned hexQuad() {
        // m_at never passes the end here, so the subtraction cannot wrap; fewer than four
        // characters left is refused before from_chars reads.
        if (m_text.size() - m_at < 4) {
            fail("four hex digits expected");
        }
        unsigned value = 0;
        const auto [end, error] =
            std::from_chars(m_text.data() + m_at, m_text.data() + m_at + 4, value, 16);
        if (error != std::errc() || end != m_text.data() + m_at + 4) {
            fail("four hex digits expected");
        }
        m_at += 4;
        return value;
    }

    // Encodes one code point in one to four bytes; e.g. U+00E9 gives 0xC3 0xA9, and U+1F600 takes
    // the four-byte branch.
    static void appendUtf8(std::string& out, unsigned code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // After a backslash and 'u': one code point, two escapes for a surrogate pair.
    unsigned escapedCodePoint() {
        const unsigned high = hexQuad();
        if (high < 0xD800 || high > 0xDFFF) {
            return high;
        }
        if (high > 0xDBFF || !takeWord("\\u")) {
            fail("a lone surrogate");
        }
        const unsigned low = hexQuad();
        if (low < 0xDC00 || low > 0xDFFF) {
            fail("a lone surrogate");
        }
        return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
    }

    std::string parseString() {
        ++m_at;
        std::string out;
        while (true) {
            if (m_at >= m_text.size()) {
                fail("the text ends inside a string");
            }
            const char c = m_text[m_at++];
            if (c == '"') {
                return out;
            }
            // Raw bytes below 0x20 are refused; bytes from 0x80 are copied as they are, with no
            // UTF-8 check.
            if (static_cast<unsigned char>(c) < 0x20) {
                fail("a control character inside a string");
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash as the last character of the text is an unterminated string.
            if (m_at >= m_text.size()) {
                fail("the text ends inside a string");
            }
            const char escape = m_text[m_at++];
            // The two lists line up by index: an escape letter in simple stands for the character
            // at the same index in meant.
            const std::string_view simple = "\"\\/bfnrt";
            const std::string_view meant = "\"\\/\b\f\n\r\t";
            if (const std::size_t index = simple.find(escape); index != std::string_view::npos) {
                out += meant[index];
            } else if (escape == 'u') {
                appendUtf8(out, escapedCodePoint());
            } else {
                fail("an unknown escape");
            }
        }
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

// --- From JSON values to the scratch pad -------------------------------------------------

const JsonValue* memberOf(const JsonValue& object, std::string_view name) {
    // Linear search; with a duplicate name the first occurrence wins.
    for (std::size_t index = 0; index < object.names.size(); ++index) {
        if (object.names[index] == name) {
            return &object.items[index];
        }
    }
    return nullptr;
}

void requireKind(const JsonValue& value, JsonValue::Kind kind, const std::string& where,
                 const char* what) {
    if (value.kind != kind) {
        throw JsonError(where + " must be " + what);
    }
}

// Refuses a non-number, a fraction, a negative or anything above highest; -0 passes as 0. The
// message names the member, e.g. "entries[0].baseFret must be a whole number from 0 to 20".
std::int64_t wholeNumber(const JsonValue& value, std::int64_t highest, const std::string& where) {
    requireKind(value, JsonValue::Kind::Number, where, "a number");
    if (value.number != std::floor(value.number) || value.number < 0 ||
        value.number > static_cast<double>(highest)) {
        throw JsonError(where + " must be a whole number from 0 to " + std::to_string(highest));
    }
    return static_cast<std::int64_t>(value.number);
}

std::string textOf(const JsonValue& value, const std::string& where) {
    requireKind(value, JsonValue::Kind::String, where, "a string");
    return value.text;
}

// The highest fret accepted for both a string's fret and an entry's baseFret.
constexpr int kHighestFret = 20;

std::array<std::uint16_t, kStringCount> fretsOf(const JsonValue& value, const std::string& where) {
    requireKind(value, JsonValue::Kind::Array, where, "an array");
    if (value.items.size() != kStringCount) {
        throw JsonError(where + " must list six strings, the 6th first");
    }
    // Index 0 is the 1st string; e.g. [null, 3, 2, 0, 1, 0] gives frets[0] = 0 and frets[5] =
    // kNotPlayed.
    std::array<std::uint16_t, kStringCount> frets{};
    for (int string = 0; string < kStringCount; ++string) {
        // The array starts with the 6th string, the entry with the 1st.
        const JsonValue& fret = value.items[static_cast<std::size_t>(kStringCount - 1 - string)];
        frets[static_cast<std::size_t>(string)] =
            fret.kind == JsonValue::Kind::Null
                ? kNotPlayed
                : static_cast<std::uint16_t>(wholeNumber(fret, kHighestFret, where));
    }
    return frets;
}

ScratchPadEntry entryOf(const JsonValue& value, const std::string& where) {
    requireKind(value, JsonValue::Kind::Object, where, "an object");
    ScratchPadEntry entry;
    // Every member is optional; one that is absent leaves the entry's default, and one that is
    // present must have the right kind and range.
    if (const JsonValue* frets = memberOf(value, "frets")) {
        entry.stringFret = fretsOf(*frets, where + ".frets");
    }
    if (const JsonValue* baseFret = memberOf(value, "baseFret")) {
        entry.baseFret =
            static_cast<std::uint16_t>(wholeNumber(*baseFret, kHighestFret, where + ".baseFret"));
    }
    if (const JsonValue* flats = memberOf(value, "flatFlags")) {
        entry.flatFlags = static_cast<FlatFlags>(wholeNumber(*flats, 0xFFFF, where + ".flatFlags"));
    }
    if (const JsonValue* showTitle = memberOf(value, "showTitle")) {
        requireKind(*showTitle, JsonValue::Kind::Bool, where + ".showTitle", "true or false");
        entry.showTitle = showTitle->boolean;
    }
    if (const JsonValue* fingers = memberOf(value, "fingerWord")) {
        entry.fingerWord =
            static_cast<std::uint32_t>(wholeNumber(*fingers, 0xFFFFFF, where + ".fingerWord"));
    }
    if (const JsonValue* upper = memberOf(value, "upperTitle")) {
        entry.upperTitle = textOf(*upper, where + ".upperTitle");
    }
    if (const JsonValue* lower = memberOf(value, "lowerTitle")) {
        entry.lowerTitle = textOf(*lower, where + ".lowerTitle");
    }
    return entry;
}

ScratchPad scratchPadOf(const JsonValue& document) {
    requireKind(document, JsonValue::Kind::Object, "the scratch pad", "a JSON object");
    ScratchPad pad;
    // Only pageTitle and entries are read from the top object; other members are passed over.
    if (const JsonValue* title = memberOf(document, "pageTitle")) {
        pad.setPageTitle(textOf(*title, "pageTitle"));
    }
    if (const JsonValue* entries = memberOf(document, "entries")) {
        requireKind(*entries, JsonValue::Kind::Array, "entries", "an array");
        for (std::size_t index = 0; index < entries->items.size(); ++index) {
            const std::string where = "entries[" + std::to_string(index) + "]";
            // Entries are appended in order; a false from append is reported as more than
            // kCapacity entries, and the whole read fails.
            if (!pad.append(entryOf(entries->items[index], where))) {
                throw JsonError("more than " + std::to_string(ScratchPad::kCapacity) + " entries");
            }
        }
    }
    return pad;
}

}  // namespace

Result<ScratchPad> readScratchPadJson(std::string_view text) {
    try {
        return scratchPadOf(JsonParser(text).document());
    } catch (const JsonError& error) {
        // Syntax errors carry "at byte N: ..." and member errors a path such as "entries[2].frets
        // must ...", both passed on as the message.
        return EdgeError{EdgeErrorKind::FileRead, error.what()};
    }
}

}  // namespace melvore::cli
