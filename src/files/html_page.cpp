/*
 * Writes an HTML page that carries a scratch pad or fretboard in meta tags and shows a PDF of the
 * same base name in an iframe. writePage writes fixed metas for version, colours, font, width and
 * row separation. It then writes either fretboardBlock or chordRows, followed by chordTitles and
 * openStringsMeta where they apply, and finally the body. chordRows and chordTitles split the
 * chords into numbered metas, with rowLength deciding how many records each meta takes. Each chord
 * record packs the base fret, a position word with three bits per string, a title flag, note codes
 * and the finger word, all in fixed-width text.
 */
#include "files/html_page.h"

#include <algorithm>
#include <cstdio>

#include "files/html_text.h"
#include "version.h"

namespace melvore {

namespace {

// A fret above this marks a string not played.
constexpr int kNotPlayedAbove = 20;
constexpr int kRowSeparation = 2;
constexpr int kLongRow = 6;  // records per row when a scratch pad outgrows N x N

std::string format(const char* pattern, unsigned value) {
    char buffer[16];
    // snprintf truncates to 15 characters plus the terminator.
    std::snprintf(buffer, sizeof buffer, pattern, value);
    return buffer;
}

std::string hex6(unsigned value) {
    // The value is masked to 24 bits so that exactly six digits come out. For example, 0x1FF00AA
    // gives "FF00AA".
    return format("%06X", value & 0xFFFFFFu);
}

int headerDigit(const HtmlPage& page) {
    const int fretboardOrNames = page.kind == HtmlPageKind::Fretboard ? 2 : (page.noteFret ? 1 : 0);
    // For example, a German fretboard gives 8 + 4 + 2 = 14, written as "E" after "02".
    return 8 + (page.german ? 4 : 0) + fretboardOrNames;
}

// An open string in a frame drawn from fret 2 or higher: the position word has no place for
// it, so the page lists such strings in a meta of their own.
bool ringsOpenAboveNut(int fret, int baseFret) {
    return fret == 0 && baseFret >= 2;
}

// The value of a string in the position word: its place in the frame.
unsigned framePlace(int fret, int baseFret) {
    if (fret > kNotPlayedAbove || ringsOpenAboveNut(fret, baseFret)) {
        return 0;
    }
    // For example, base 1 puts fret 0 at place 1 and fret 3 at place 4, while base 5 puts fret 7
    // at place 4. The result is kept to the three bits each string has.
    const int place = baseFret == 0 ? fret - baseFret + 1 : fret - baseFret + 2;
    return static_cast<unsigned>(place) & 7u;
}

std::string chordRecord(const ScratchPadEntry& chord, const FretNoteGrid& grid) {
    unsigned position = 0;
    std::string codes;
    for (int string = 0; string < kStringCount; ++string) {
        const int fret = chord.stringFret[static_cast<std::size_t>(string)];
        // String s fills bits 3s..3s+2, so six strings use 18 bits.
        position += framePlace(fret, chord.baseFret) << (3 * string);
        const NoteBit note = fret > kNotPlayedAbove ? 0 : grid.noteAt(string, fret);
        // Each code is inserted at the front, so the 6th string's code comes first.
        codes.insert(codes.begin(), noteCode(note, chord.flatFlags));
    }
    // A base of 0 is written as 1, and the base is capped at 15 to fit one hex digit.
    const unsigned base = chord.baseFret == 0 ? 1u : std::min<unsigned>(chord.baseFret, 15u);
    char record[32];
    // Layout: "0", the base as one hex digit, the position word as five hex digits, '1' or '0' for
    // the title, the note codes, and the finger word as six hex digits.
    std::snprintf(record, sizeof record, "0%X%05X%c%s%06X", base, position & 0xFFFFFu,
                  chord.showTitle ? '1' : '0', codes.c_str(), chord.fingerWord & 0xFFFFFFu);
    return record;
}

// Records per info meta: N, or six when the scratch pad holds more than a page of N x N.
int rowLength(const HtmlPage& page) {
    const int n = page.chordsPerRow;
    // For example, N = 4 with 20 chords exceeds 16, so each meta takes 6 records.
    return static_cast<int>(page.chords.size()) > n * n ? kLongRow : n;
}

std::string metaOpener(const char* name, int number) {
    // Closes the current meta's content and opens the next numbered one.
    return "\">\r\n<meta name=\"" + std::string(name) + std::to_string(number) + "\" content=\"";
}

std::string chordRows(const HtmlPage& page, const FretNoteGrid& grid) {
    std::string text = "<meta name=\"info1\" content=\"02" + format("%X", headerDigit(page));
    const int length = rowLength(page);
    int written = 0;
    for (const ScratchPadEntry& chord : page.chords) {
        // A new meta starts before every length-th record. With length 6, records 0..5 go in info1
        // and record 6 opens info2.
        if (written != 0 && written % length == 0) {
            text += metaOpener("info", written / length + 1);
        }
        text += chordRecord(chord, grid);
        ++written;
    }
    return text + "\">\r\n";
}

// A title as the page holds it: escaped, on one line.
std::string titleText(std::string_view title, bool titleSeparators = false) {
    return escapeHtml(controlsAsSpaces(title), titleSeparators);
}

std::string chordTitles(const HtmlPage& page) {
    std::string text = "<meta name=\"chname1\" content=\"";
    // "U" or "L" says whether titles stand above or below the chords.
    text += page.titlesAbove ? "U" : "L";
    const int length = rowLength(page);
    int written = 0;
    for (const ScratchPadEntry& chord : page.chords) {
        if (written != 0 && written % length == 0) {
            text += metaOpener("chname", written / length + 1);
        }
        // Each chord gives "^upper~lower". A hidden title leaves both fields empty so positions
        // still line up, and the final "^" closes the last field.
        text += "^";
        if (chord.showTitle) {
            text += titleText(chord.upperTitle, true);
        }
        text += "~";
        if (chord.showTitle) {
            text += titleText(chord.lowerTitle, true);
        }
        ++written;
    }
    return text + "^\">\r\n";
}

// A chord display's fingerings have titles only with slash names on; a page without any
// holds no titles.
bool anyTitleShown(const HtmlPage& page) {
    return std::any_of(page.chords.begin(), page.chords.end(),
                       [](const ScratchPadEntry& chord) { return chord.showTitle; });
}

unsigned openStringsAboveNut(const ScratchPadEntry& chord) {
    unsigned strings = 0;
    for (int string = 0; string < kStringCount; ++string) {
        if (ringsOpenAboveNut(chord.stringFret[static_cast<std::size_t>(string)], chord.baseFret)) {
            strings |= 1u << string;
        }
    }
    return strings;
}

// Written only when some chord lets an open string ring in a frame from fret 2 up, so that
// every other page stays as it always was.
std::string openStringsMeta(const HtmlPage& page) {
    std::string masks;
    bool any = false;
    for (const ScratchPadEntry& chord : page.chords) {
        const unsigned strings = openStringsAboveNut(chord);
        any = any || strings != 0;
        // Two hex digits per chord in chord order, including "00" for chords without such strings.
        masks += format("%02X", strings);
    }
    return any ? std::string(kOpenStringsOpener) + masks + "\">\r\n" : std::string();
}

std::string fretboardBlock(const HtmlPage& page, const FretNoteGrid& grid) {
    std::string text = "<meta name=\"info1\" content=\"02" + format("%X", headerDigit(page));
    const auto code = [&](int string, int fret) {
        const NoteBit note = grid.noteAt(string, fret);
        // With markChord set, a note outside noteMask is written as 'H' instead of its code.
        const bool outsideChord = page.markChord && (note & page.noteMask) == 0;
        return outsideChord ? 'H' : noteCode(note, page.flatFlags);
    };
    for (int string = 0; string < kStringCount; ++string) {
        // Each string gives "0", frets 0..5, "0", frets 6..11 and six zeros.
        text += '0';
        for (int fret = 0; fret < 6; ++fret) {
            text += code(string, fret);
        }
        text += '0';
        for (int fret = 6; fret < 12; ++fret) {
            text += code(string, fret);
        }
        text += "000000";
    }
    // The fretboard block ends the head comment with "</MV> -->".
    return text + "\"></MV> -->\r\n";
}

std::string headingOpener(const HtmlPage& page) {
    // Without inlineStyle the heading takes no colours or font of its own.
    if (!page.style.inlineStyle) {
        return "<h1>";
    }
    return "<h1 style=\"color:#" + hex6(static_cast<unsigned>(page.style.textColour)) +
           "; background-color:#" + hex6(static_cast<unsigned>(page.style.backgroundColour)) +
           "; font-family:" + escapeHtml(htmlFontName(page.style.fontIndex)) + ";\">";
}

}  // namespace

std::string htmlFontName(int fontIndex) {
    // An index outside kHtmlFonts falls back to Times New Roman.
    return fontIndex >= 0 && fontIndex < static_cast<int>(kHtmlFonts.size())
               ? kHtmlFonts[static_cast<std::size_t>(fontIndex)]
               : "Times New Roman";
}

std::string writePage(const HtmlPage& page, const FretNoteGrid& grid) {
    const std::string title = titleText(page.pageTitle);
    const std::string pdf = escapeHtml(page.pdfBaseName);
    std::string text = "<!doctype html>\r\n<html>\r\n<head>\r\n<title>" + title + "</title>\r\n";
    text += "\r\n<meta name=\"mv_version\" content=\"" + std::to_string(kVersionMajor) + "." +
            std::to_string(kVersionMinor) + "\">";
    text += "\r\n<meta name=\"forgrnd_col\" content=\"" +
            hex6(static_cast<unsigned>(page.style.textColour)) + "\">";
    text += "\r\n<meta name=\"bkgrnd_col\" content=\"" +
            hex6(static_cast<unsigned>(page.style.backgroundColour)) + "\">\r\n";
    text += "<meta name=\"font\" content=\"" + escapeHtml(htmlFontName(page.style.fontIndex)) +
            "\">\r\n";
    text += "<meta name=\"wdth\" content=\"" + std::to_string(page.chordsPerRow) + "\">\r\n";
    text += "<meta name=\"red_scale\" content=\"no\">\r\n";
    text += "<meta name=\"rwsep\" content=\"" + std::to_string(kRowSeparation) + "\">\r\n";
    if (page.kind == HtmlPageKind::Fretboard) {
        text += fretboardBlock(page, grid);
    } else {
        text += chordRows(page, grid);
    }
    // A scratch pad page always carries titles; other pages do so only when some chord shows one.
    if (page.kind == HtmlPageKind::ScratchPad || anyTitleShown(page)) {
        text += chordTitles(page);
    }
    // The open-strings meta is never written for a fretboard page.
    if (page.kind != HtmlPageKind::Fretboard) {
        text += openStringsMeta(page);
    }
    text += "</head>\r\n";
    text +=
        "\r\n<!-- <cmt> The name for the pdf is taken as the name of this html page. E.g. If "
        "MyChord.html pdf: MyChord.pdf  </cmt> -->";
    text += "\r\n<body>\r\n<center>" + headingOpener(page) + title + "</h1></center>";
    // The iframe and the download link both point to pdfBaseName plus ".pdf".
    text += "\r\n<iframe src=\"" + pdf +
            ".pdf\" width=\"100%\" height=\"800px\" style=\"border: none; \">";
    text += "<p>Your browser does not support PDFs. <a href = \"" + pdf +
            ".pdf\">Download the PDF</a> instead.</p>";
    text += "\r\n</iframe>\r\n</body>\r\n</html>";
    return text;
}

std::string cleanedFileName(std::string_view name) {
    static constexpr std::string_view kReplaced = ":?&=/#%+@$,; <>\"{}|^`";
    std::string cleaned;
    for (const char c : name) {
        // '#' becomes "-shp" rather than "-". For example, "C#m/G" becomes "C-shpm-G".
        if (c == '#') {
            cleaned += "-shp";
        } else if (kReplaced.find(c) != std::string_view::npos) {
            cleaned += '-';
        } else {
            cleaned += c;
        }
    }
    return cleaned;
}

std::string pageBaseName(std::string_view path) {
    // When there is no '/', npos + 1 wraps to 0 and the whole path is taken as the name.
    std::string_view name = path.substr(path.rfind('/') + 1);
    const std::size_t dot = name.rfind('.');
    // A leading dot is kept, so ".chords" stays whole, while "songs/Am.cho" gives "Am".
    if (dot != std::string_view::npos && dot != 0) {
        name = name.substr(0, dot);
    }
    return std::string(name);
}

}  // namespace melvore
