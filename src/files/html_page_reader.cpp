/*
 * Reads a saved chord page back into scratch-pad entries by feeding it, line by line, to a small
 * state machine rather than parsing HTML. readPage cuts the text into lines and pieces, and
 * PageScanner walks the head's elements in the writer's order: title, version, then the presence
 * markers up to the row separation. After the head, each line is tried as a chord row, then as a
 * title list, then as the open strings meta. Row 1's header fixes the record layout and row length
 * that later rows and titles are placed by. result() turns the collected state into a LoadedPage
 * or a PageRefusal.
 */
#include "files/html_page_reader.h"

#include <array>
#include <optional>

#include "files/html_page.h"
#include "files/html_text.h"
#include "resources/strings.h"

namespace melvore {

namespace {

// The fret an unplayed string gets; ringOpen later sets it to 0 for the strings the mv_open meta
// names.
constexpr int kNotPlayed = 21;
constexpr int kRows = 6;
// Limits in characters, not bytes: a page title is cut to 40, while a chord title longer than 29
// is dropped whole.
constexpr std::size_t kMaxPageTitle = 40;
constexpr std::size_t kMaxChordTitle = 29;
// Row content longer than this keeps only its first m_cut characters: 124 with finger data, 88
// without.
constexpr std::size_t kLongRecords = 120;
constexpr int kMetaVersion = 140;  // pages from this version on hold meta tags

// Where a page keeps its chord rows and titles.
struct TagForm {
    std::string_view row;
    std::string_view title;
    std::string_view attribute;
};
constexpr TagForm kMetaForm = {"<meta name=\"info", "<meta name=\"chname", "content=\""};
// Pages before kMetaVersion keep their rows in param tags with value=. So does a page whose
// version is missing or unreadable, because m_version then stays 0.
constexpr TagForm kParamForm = {"<param name=\"info", "<param name=\"chname", "value=\""};

// The head's elements in the order the reader expects them; the chord rows and titles come
// after the row separation, in any order.
enum class Step {
    Head,
    Title,
    Version,
    TextColour,
    Background,
    Font,
    Width,
    ReducedScale,
    RowSeparation,
    Data
};

// Pairs each head step that only needs a marker with the text whose appearance anywhere on a line
// passes that step.
struct StepMark {
    Step step;
    std::string_view text;
};
constexpr std::array<StepMark, 6> kPresenceSteps = {{{Step::TextColour, "forgrnd_col"},
                                                     {Step::Background, "bkgrnd_col"},
                                                     {Step::Font, "font"},
                                                     {Step::Width, "wdth"},
                                                     {Step::ReducedScale, "red_scale"},
                                                     {Step::RowSeparation, "rwsep"}}};

bool contains(std::string_view line, std::string_view text) {
    return line.find(text) != std::string_view::npos;
}

// Returns -1 for anything but 0-9, A-F and a-f; callers stop or fail on it.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// The leading hexadecimal digits of a field, as a number; 0 without any.
unsigned hexValue(std::string_view field) {
    // Fields are at most six digits wide, so the value fits in 24 bits.
    unsigned value = 0;
    for (const char c : field) {
        const int digit = hexDigit(c);
        if (digit < 0) {
            break;
        }
        value = value * 16 + static_cast<unsigned>(digit);
    }
    return value;
}

// "1.40" and "1.4" give 140, "1.05" gives 105; none for a text that is no version.
std::optional<int> versionOf(std::string_view text) {
    // Allows only digits and points with at least one nonzero digit, so "0.0" and "" give none.
    if (text.find_first_not_of("0123456789.") != std::string_view::npos ||
        text.find_first_of("123456789") == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t point = text.find('.');
    const std::string_view major = text.substr(0, point);
    std::string_view minor = point == std::string_view::npos ? "" : text.substr(point + 1);
    // A second point ends the minor part: "1.40.2" reads as 140.
    minor = minor.substr(0, minor.find('.'));
    // Up to four major and two minor digits keep the result at or below 999999.
    if (major.size() > 4 || minor.size() > 2) {
        return std::nullopt;
    }
    const auto number = [](std::string_view digits) {
        int value = 0;
        for (const char c : digits) {
            value = value * 10 + (c - '0');
        }
        return value;
    };
    // A single minor digit counts as tenths, so "1.4" equals "1.40".
    const int minorValue = minor.size() == 1 ? number(minor) * 10 : number(minor);
    return number(major) * 100 + minorValue;
}

// A chord row or title meta at the start of `line`: its number 1..6 and its content.
struct Meta {
    int number;
    std::string_view content;
};

std::optional<Meta> metaAt(std::string_view line, std::string_view tag,
                           std::string_view attribute) {
    // The tag must open the line and be followed by a digit 1..6. The attribute is searched for
    // from the line's start, and the content runs to the first "\">" after it. Example: `<meta
    // name="info3" content="0A...">` gives 3 and "0A...".
    if (!line.starts_with(tag) || line.size() <= tag.size()) {
        return std::nullopt;
    }
    const char digit = line[tag.size()];
    const std::size_t start = line.find(attribute);
    if (digit < '1' || digit > '0' + kRows || start == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t contentStart = start + attribute.size();
    const std::size_t end = line.find("\">", contentStart);
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    return Meta{digit - '0', line.substr(contentStart, end - contentStart)};
}

// Holds the state of one page read: the head step reached, the tag form the version selects, the
// record layout row 1 sets, and the entries, which are filled in place as rows arrive. It keeps a
// reference to the file name, so the name must outlive the scanner.
class PageScanner {
public:
    explicit PageScanner(const std::string& fileName) : m_fileName(fileName) {
        // Each row or title number is taken once; a later meta with the same number is ignored.
        m_rowPending.fill(true);
        m_titlePending.fill(true);
    }

    // Takes one line; false once nothing more is to be read.
    bool line(std::string_view line) {
        // Head lines never reach the data readers, so a chord meta that comes before the row
        // separation is skipped.
        if (m_step != Step::Data) {
            scanHead(line);
            return true;
        }
        const bool rowRead = readRow(line);
        // After an error, no further title or open strings lines are read, but lines are still
        // taken until the end.
        if (!rowRead && !m_error) {
            readTitles(line);
            readOpenStrings(line);
        }
        // A fretboard header stops the read at once.
        return !m_fretboard;
    }

    PageReading result() const {
        // A fretboard refusal comes before damage, and damage before an empty page.
        if (m_fretboard) {
            return PageRefusal::Fretboard;
        }
        if (m_error) {
            return PageRefusal::Damaged;
        }
        if (m_count == 0) {
            return PageRefusal::NoChords;
        }
        LoadedPage page{
            m_pageTitle, m_loadedName, {m_entries.begin(), m_entries.begin() + m_count}};
        for (std::size_t index = 0; index < page.entries.size(); ++index) {
            // Open strings are applied only after all rows are in, matched to entries by index.
            ringOpen(page.entries[index], m_openStrings[index]);
        }
        return page;
    }

private:
    void scanHead(std::string_view line) {
        switch (m_step) {
            case Step::Head:
                // Everything before a line that contains "<head>" is ignored.
                advanceIf(contains(line, "<head>"));
                return;
            case Step::Title:
                readPageTitle(line);
                return;
            case Step::Version:
                readVersion(line);
                return;
            default:
                // Each remaining head step waits for its marker on some line. A missing marker
                // leaves the scanner in the head, and the page then gives NoChords.
                for (const StepMark& mark : kPresenceSteps) {
                    if (mark.step == m_step) {
                        advanceIf(contains(line, mark.text));
                        return;
                    }
                }
        }
    }

    void advanceIf(bool found) {
        if (found) {
            m_step = static_cast<Step>(static_cast<int>(m_step) + 1);
        }
    }

    void readPageTitle(std::string_view line) {
        constexpr std::string_view kOpen = "<title>";
        const std::size_t open = line.find(kOpen);
        const std::size_t close =
            open == std::string_view::npos ? open : line.find("</title>", open + kOpen.size());
        if (close == std::string_view::npos) {
            return;
        }
        const std::size_t start = open + kOpen.size();
        m_pageTitle = firstCharacters(
            controlsAsSpaces(unescapeHtml(line.substr(start, close - start))), kMaxPageTitle);
        advanceIf(true);
    }

    void readVersion(std::string_view line) {
        constexpr std::string_view kVersionMeta = "mv_version\" content=\"";
        const std::size_t meta = line.find(kVersionMeta);
        const std::size_t start =
            meta == std::string_view::npos ? meta : meta + kVersionMeta.size();
        const std::size_t end = start == std::string_view::npos ? start : line.find("\">", start);
        // A version text that is no version leaves m_version as it was but still advances.
        // Reaching "</head>" without the meta skips the version and keeps the param form.
        if (end != std::string_view::npos) {
            m_version = versionOf(line.substr(start, end - start)).value_or(m_version);
            advanceIf(true);
        } else {
            advanceIf(contains(line, "</head>"));
        }
    }

    const TagForm& form() const { return m_version >= kMetaVersion ? kMetaForm : kParamForm; }

    bool readRow(std::string_view line) {
        const std::optional<Meta> meta = metaAt(line, form().row, form().attribute);
        // Row numbers are 1-based, and the pending flags are 0-based.
        if (!meta || !m_rowPending[static_cast<std::size_t>(meta->number - 1)]) {
            return false;
        }
        m_rowPending[static_cast<std::size_t>(meta->number - 1)] = false;
        std::string_view records = meta->content;
        if (meta->number == 1) {
            // Row 1 opens with two characters and then the header digit. "02C" gives C = 8 + 4
            // (finger data and German names). "025" gives 4 + 1, without finger data, so its
            // records are 14 characters wide.
            const int header = records.size() < 3 ? -1 : hexDigit(records[2]);
            if (header < 0) {
                m_error = true;
                return true;
            }
            if ((header & 2) != 0) {
                m_fretboard = true;
                return true;
            }
            // Without finger data a record ends before the fingerWord, which makes it 14
            // characters.
            if ((header & 8) == 0) {
                m_stride = 14;
                m_cut = 88;
            }
            // The loaded name is set only once a row 1 has been read.
            m_loadedName = pageBaseName(m_fileName);
            records.remove_prefix(3);
        }
        if (records.size() > kLongRecords) {
            records = records.substr(0, m_cut);
        }
        // Row n starts at (n - 1) times row 1's record count. For example, a row 1 with 6 records
        // puts row 3 at index 12. A row read before row 1 finds m_rowLength at 0 and starts at
        // index 0.
        const int read =
            readRecords(records, meta->number == 1 ? 0 : (meta->number - 1) * m_rowLength);
        // Only a count of at most kRows sets the row length; a longer row 1 leaves it at 0.
        if (meta->number == 1 && read <= kRows) {
            m_rowLength = read;
        }
        return true;
    }

    // The field at `offset` of the record at `record`; a field that would start past the
    // end marks the page damaged.
    std::string_view field(std::string_view records, std::size_t record, std::size_t offset,
                           std::size_t width) {
        // A short field that still starts inside the content is returned as it is; only a start
        // past the end marks the page damaged.
        if (record + offset >= records.size()) {
            m_error = true;
            return records.substr(0, width);
        }
        return records.substr(record + offset, width);
    }

    int readRecords(std::string_view records, int firstRow) {
        int row = firstRow;
        // Records beyond the scratch pad's capacity are not read.
        for (std::size_t at = 0; at < records.size() && row < ScratchPad::kCapacity;
             at += m_stride) {
            ScratchPadEntry& entry = m_entries[static_cast<std::size_t>(row)];
            const unsigned base = hexValue(field(records, at, 1, 1));
            entry.baseFret = static_cast<std::uint16_t>(base);
            // The base digit sets the offset: digit 1 gives -1, so place 1 is fret 0, and digit 5
            // gives 3, so place 3 is fret 6. A digit of 0 reuses the previous record's offset,
            // which is 0 at first.
            if (base != 0) {
                m_fretOffset = base == 1 ? -1 : static_cast<int>(base) - 2;
            }
            const unsigned position = hexValue(field(records, at, 2, 5));
            for (int string = 0; string < kStringCount; ++string) {
                // Example: position 0x00049 gives places 1, 1 and 1 on strings 0 to 2 and 0 on the
                // rest. With base digit 1 these become frets 0, 0 and 0, and strings 3 to 5 become
                // kNotPlayed.
                const int place = static_cast<int>((position >> (3 * string)) & 7u);
                entry.stringFret[static_cast<std::size_t>(string)] =
                    static_cast<std::uint16_t>(place == 0 ? kNotPlayed : m_fretOffset + place);
            }
            entry.showTitle = (hexValue(field(records, at, 7, 1)) & 1u) != 0;
            entry.flatFlags = flatFlagsFromCodes(field(records, at, 8, 6));
            entry.fingerWord = 0;
            if (m_stride == 20) {
                const unsigned fingers = hexValue(field(records, at, 14, 6));
                // Bits 0..15 and 16..30 are carried over, which covers every bit a six-digit field
                // can hold.
                entry.fingerWord = (((fingers >> 16) & 0x7FFFu) << 16) | (fingers & 0xFFFFu);
            }
            ++row;
            // m_count follows the last record read. The loaded entries therefore end where the
            // most recently read row ended.
            m_count = row;
        }
        return row - firstRow;
    }

    void readTitles(std::string_view line) {
        const std::optional<Meta> meta = metaAt(line, form().title, form().attribute);
        if (!meta || !m_titlePending[static_cast<std::size_t>(meta->number - 1)]) {
            return;
        }
        m_titlePending[static_cast<std::size_t>(meta->number - 1)] = false;
        const std::string_view text = meta->content;
        // Titles are placed like rows. Before row 1 sets a row length, every title list covers
        // indexes 0..5.
        const int first = m_rowLength == 0 ? 0 : (meta->number - 1) * m_rowLength;
        const int end =
            std::min(m_rowLength == 0 ? kRows : meta->number * m_rowLength, ScratchPad::kCapacity);
        std::size_t at = 0;
        for (int index = first; index < end; ++index) {
            // When no '^' is left, the remaining entries keep their titles.
            const std::size_t caret = text.find('^', at);
            if (caret == std::string_view::npos) {
                return;
            }
            // Example: "^Am~open^C~" gives "Am" over "open" for the first entry and "C" over ""
            // for the next. With no '~' after a '^', the rest of the content becomes the upper
            // title and the lower title is empty.
            const std::size_t tilde = std::min(text.find('~', caret + 1), text.size());
            const std::size_t next = tilde == text.size() ? tilde : text.find('^', tilde + 1);
            at = std::min(next, text.size());
            ScratchPadEntry& entry = m_entries[static_cast<std::size_t>(index)];
            entry.upperTitle = chordTitle(text.substr(caret + 1, tilde - caret - 1));
            entry.lowerTitle = tilde == text.size()
                                   ? std::string()
                                   : chordTitle(text.substr(tilde + 1, at - tilde - 1));
        }
    }

    // The strings each chord lets ring open above the nut, two hex digits a chord.
    void readOpenStrings(std::string_view line) {
        // Only the first mv_open line is read.
        if (m_openStringsRead || !line.starts_with(kOpenStringsOpener)) {
            return;
        }
        m_openStringsRead = true;
        const std::string_view masks = line.substr(kOpenStringsOpener.size());
        // The digits are taken in pairs, one pair per entry, and an odd last digit is ignored. The
        // closing quote and '>' after the content read as 0, because hexValue stops at non-hex
        // characters. Example: "21" marks strings 0 and 5.
        for (std::size_t index = 0; index < m_openStrings.size() && 2 * index + 1 < masks.size();
             ++index) {
            m_openStrings[index] = static_cast<std::uint8_t>(hexValue(masks.substr(2 * index, 2)));
        }
    }

    // Only a string the record leaves unplayed can ring open.
    static void ringOpen(ScratchPadEntry& entry, unsigned strings) {
        for (int string = 0; string < kStringCount; ++string) {
            auto& fret = entry.stringFret[static_cast<std::size_t>(string)];
            // A string that the record plays keeps its fret.
            if ((strings >> string & 1u) != 0 && fret == kNotPlayed) {
                fret = 0;
            }
        }
    }

    static std::string chordTitle(std::string_view written) {
        std::string title = controlsAsSpaces(unescapeHtml(written));
        // A title longer than kMaxChordTitle is dropped whole rather than cut.
        return characterCount(title) > kMaxChordTitle ? std::string() : title;
    }

    const std::string& m_fileName;
    Step m_step = Step::Head;
    int m_version = 0;
    // Row 1's header sets 14 and 88 for pages without finger data; otherwise 20 and 124 stay.
    std::size_t m_stride = 20;
    std::size_t m_cut = 124;
    int m_rowLength = 0;
    // Added to a record's place to give the fret; it is carried from record to record.
    int m_fretOffset = 0;
    int m_count = 0;
    bool m_error = false;
    bool m_fretboard = false;
    bool m_openStringsRead = false;
    // One mask per entry index, with bit i standing for string i.
    std::array<std::uint8_t, ScratchPad::kCapacity> m_openStrings{};
    std::string m_pageTitle;
    std::string m_loadedName;
    std::array<bool, kRows> m_rowPending{};
    std::array<bool, kRows> m_titlePending{};
    std::array<ScratchPadEntry, ScratchPad::kCapacity> m_entries{};
};

}  // namespace

PageReading readPage(std::string_view text, const std::string& fileName) {
    PageScanner scanner(fileName);
    std::size_t lines = 0;
    while (!text.empty() && lines < kMaxPageLines) {
        const std::size_t lineFeed = text.find('\n');
        std::string_view line = text.substr(0, lineFeed);
        text.remove_prefix(lineFeed == std::string_view::npos ? text.size() : lineFeed + 1);
        // Every trailing CR is stripped, so both CR LF and stray CRs are removed.
        while (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        // An empty line is still passed once and counted. A longer line is split into kMaxPageLine
        // pieces, and each piece counts toward kMaxPageLines.
        do {
            const std::string_view piece = line.substr(0, kMaxPageLine);
            line.remove_prefix(piece.size());
            ++lines;
            // The scanner returns false only after a fretboard header.
            if (!scanner.line(piece)) {
                return scanner.result();
            }
        } while (!line.empty() && lines < kMaxPageLines);
    }
    return scanner.result();
}

Result<PageReading> readPageFile(const TextFiles& files, const std::string& path) {
    // Only the first kMaxPageBytes are read, and a read failure passes its error on unchanged.
    Result<std::string> text = files.read(path, kMaxPageBytes);
    if (!text) {
        return text.error();
    }
    return readPage(text.value(), path);
}

std::string refusalText(PageRefusal refusal) {
    switch (refusal) {
        case PageRefusal::Fretboard:
            return translated(kTextPageIsFretboard);
        case PageRefusal::NoChords:
            return translated(kTextPageHoldsNoChords);
        case PageRefusal::Damaged:
            return translated(kTextPageDamaged);
    }
    // A value outside the enumerators falls back to the no-chords text.
    return translated(kTextPageHoldsNoChords);
}

}  // namespace melvore
