/*
 * Turns a kept scratch pad into the line-based text of its file and back again. Writing goes
 * through escaped, valueLine and chordLine. Reading splits the text into lines and fields with
 * split, checks every number with number or flag, undoes escapes with unescaped and rebuilds
 * entries with entryOf. The Value enum, kValueNames and the order of the write calls in
 * scratchPadFileText must agree, because reading checks each value line's name by its position.
 * The first field the reader cannot take rejects the whole text, so a partly read pad is never
 * returned.
 */
#include "files/scratch_pad_file.h"

#include <charconv>
#include <vector>

namespace melvore {

namespace {

// Must match the text's first line exactly. Lines are split on LF only, so a copy saved with CR LF
// ends has "\r" on this line and is rejected.
constexpr std::string_view kFirstLine = "Melvore scratch pad 1";
// The highest value a string's fret may hold in a chord line; reading accepts 0 through this.
constexpr int kNotPlayed = 21;
// The highest base fret a chord line may hold.
constexpr int kHighestBaseFret = 15;
// Upper bound of the finger word as read: a value that needs more than 24 bits rejects the line.
constexpr long long kFingerWordBits = 0xFFFFFF;

// Tabs separate fields and LFs separate lines, so both are escaped, and the backslash is escaped
// so the escapes stay unambiguous. For example, a tab between a and b becomes a, backslash, t, b.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Undoes escaped. A backslash at the very end, or one followed by anything but a backslash, t, n
// or r, makes the whole text invalid rather than being kept as it is.
std::optional<std::string> unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size()) {
            return std::nullopt;
        }
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

// Splits at every separator and keeps empty parts: "a\tb\t" gives "a", "b" and "". An empty text
// gives one empty part, so the result always has a parts[0].
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t end = text.find(separator); end != std::string_view::npos;
         end = text.find(separator, start)) {
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// Accepts only a whole decimal number within [lowest, highest]. from_chars must consume every
// character, so " 5", "5x" and "+5" fail. "-3" parses but fails any range starting at 0, and
// leading zeros pass, so "07" reads as 7.
std::optional<long long> number(std::string_view text, long long lowest, long long highest) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        value < lowest || value > highest) {
        return std::nullopt;
    }
    return value;
}

// True for the value 1 and false for 0. Because number reads them, "01" and "00" pass as well.
std::optional<bool> flag(std::string_view text) {
    const std::optional<long long> value = number(text, 0, 1);
    return value ? std::optional<bool>(*value == 1) : std::nullopt;
}

// Builds "chord", a tab, the frets joined by spaces, then six tab-led fields. With frets 3 2 0 0 0
// 3, the line starts "chord\t3 2 0 0 0 3\t". The separator starts as a tab so that the fret list
// is a field of its own.
std::string chordLine(const ScratchPadEntry& entry) {
    std::string line = "chord";
    char separator = '\t';
    for (const std::uint16_t fret : entry.stringFret) {
        line += separator;
        line += std::to_string(fret);
        separator = ' ';
    }
    for (const std::string& field :
         {std::to_string(entry.baseFret), std::to_string(entry.flatFlags),
          std::string(entry.showTitle ? "1" : "0"), std::to_string(entry.fingerWord),
          escaped(entry.upperTitle), escaped(entry.lowerTitle)}) {
        line += '\t';
        line += field;
    }
    line += '\n';
    return line;
}

// Parses one chord line back into an entry. A wrong field count, fret count, range or escape gives
// nothing.
std::optional<ScratchPadEntry> entryOf(std::string_view line) {
    const std::vector<std::string_view> fields = split(line, '\t');
    // Eight fields: the "chord" tag, the fret list and the six fields chordLine appends. A raw tab
    // in a title would add a field, which escaping prevents.
    if (fields.size() != 8 || fields[0] != "chord") {
        return std::nullopt;
    }
    ScratchPadEntry entry;
    const std::vector<std::string_view> frets = split(fields[1], ' ');
    // The fret list must name exactly as many strings as the entry holds.
    if (frets.size() != entry.stringFret.size()) {
        return std::nullopt;
    }
    for (std::size_t string = 0; string < frets.size(); ++string) {
        const std::optional<long long> fret = number(frets[string], 0, kNotPlayed);
        if (!fret) {
            return std::nullopt;
        }
        entry.stringFret[string] = static_cast<std::uint16_t>(*fret);
    }
    // Every field is parsed before one common check. The ranges keep the casts below lossless: a
    // fret at most kNotPlayed and a base at most 15 fit uint16_t, and a finger word at most
    // 0xFFFFFF fits uint32_t.
    const std::optional<long long> base = number(fields[2], 0, kHighestBaseFret);
    const std::optional<long long> flats = number(fields[3], 0, 0xFFFF);
    const std::optional<bool> show = flag(fields[4]);
    const std::optional<long long> fingers = number(fields[5], 0, kFingerWordBits);
    std::optional<std::string> upper = unescaped(fields[6]);
    std::optional<std::string> lower = unescaped(fields[7]);
    if (!base || !flats || !show || !fingers || !upper || !lower) {
        return std::nullopt;
    }
    entry.baseFret = static_cast<std::uint16_t>(*base);
    entry.flatFlags = static_cast<FlatFlags>(*flats);
    entry.showTitle = *show;
    entry.fingerWord = static_cast<std::uint32_t>(*fingers);
    entry.upperTitle = std::move(*upper);
    entry.lowerTitle = std::move(*lower);
    return entry;
}

// The pad's own values, in the order the file holds them.
enum class Value { PageTitle, EditPageTitle, LoadedName, PagePath, Changed, PageEdited };
constexpr std::string_view kValueNames[] = {"title", "edit title", "loaded name",
                                            "page",  "changed",    "page edited"};

// One "name<TAB>text" line. Callers escape titles and paths beforehand, and the two flags are
// passed as "1" or "0".
std::string valueLine(Value value, std::string_view text) {
    return std::string(kValueNames[static_cast<int>(value)]) + '\t' + std::string(text) + '\n';
}

}  // namespace

// Writes the first line, six value lines in Value order and one chord line per entry, so the text
// always ends in LF.
std::string scratchPadFileText(const KeptScratchPad& kept) {
    const ScratchPad& pad = kept.pad;
    std::string text = std::string(kFirstLine) + '\n';
    text += valueLine(Value::PageTitle, escaped(pad.pageTitle()));
    text += valueLine(Value::EditPageTitle, escaped(pad.editPageTitle()));
    text += valueLine(Value::LoadedName, escaped(pad.loadedName()));
    text += valueLine(Value::PagePath, escaped(pad.pagePath()));
    // The flags are written without escaping. Reading still runs them through unescaped, which
    // leaves "0" and "1" unchanged.
    text += valueLine(Value::Changed, pad.changed() ? "1" : "0");
    text += valueLine(Value::PageEdited, kept.pageEdited ? "1" : "0");
    for (const ScratchPadEntry& entry : pad.entries()) {
        text += chordLine(entry);
    }
    return text;
}

std::optional<KeptScratchPad> readScratchPadFile(std::string_view text) {
    // Every written text ends in LF, so a text without one is taken as cut short rather than read
    // with a partial last line.
    if (text.empty() || text.back() != '\n') {
        return std::nullopt;  // cut short
    }
    // The final LF is removed before splitting, so it yields no trailing empty line that would
    // fail as a chord line.
    std::vector<std::string_view> lines = split(text.substr(0, text.size() - 1), '\n');
    constexpr std::size_t kValueCount = std::size(kValueNames);
    // The text needs the first line plus one line per value, and at most kCapacity chord lines.
    // With 2 chords, for example, it has 1 + 6 + 2 = 9 lines.
    if (lines.size() < 1 + kValueCount || lines[0] != kFirstLine ||
        lines.size() > 1 + kValueCount + ScratchPad::kCapacity) {
        return std::nullopt;
    }
    std::string values[kValueCount];
    for (std::size_t i = 0; i < kValueCount; ++i) {
        const std::vector<std::string_view> fields = split(lines[1 + i], '\t');
        // A value holding a raw tab splits into three fields and is refused. split always gives at
        // least one field, so fields[0] exists.
        std::optional<std::string> value = fields.size() == 2 ? unescaped(fields[1]) : std::nullopt;
        if (fields[0] != kValueNames[i] || !value) {
            return std::nullopt;
        }
        values[i] = std::move(*value);
    }
    // The two flags arrive as text like the other values and must read as 0 or 1.
    const std::optional<bool> changed = flag(values[static_cast<int>(Value::Changed)]);
    const std::optional<bool> pageEdited = flag(values[static_cast<int>(Value::PageEdited)]);
    if (!changed || !pageEdited) {
        return std::nullopt;
    }
    // The pad is built in this local copy and returned only after every chord line has parsed.
    KeptScratchPad kept;
    for (std::size_t i = 1 + kValueCount; i < lines.size(); ++i) {
        std::optional<ScratchPadEntry> entry = entryOf(lines[i]);
        if (!entry) {
            return std::nullopt;
        }
        kept.pad.append(std::move(*entry));
    }
    // The values are set after the appends, with setChanged last, so the flag read from the file
    // is what the pad ends with, whatever append did to it.
    kept.pad.setPageTitle(values[static_cast<int>(Value::PageTitle)]);
    kept.pad.setEditPageTitle(values[static_cast<int>(Value::EditPageTitle)]);
    kept.pad.setLoadedName(values[static_cast<int>(Value::LoadedName)]);
    kept.pad.setPagePath(values[static_cast<int>(Value::PagePath)]);
    kept.pad.setChanged(*changed);
    kept.pageEdited = *pageEdited;
    return kept;
}

}  // namespace melvore
