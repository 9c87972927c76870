#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "music/notes.h"
#include "music/tuning.h"
#include "scratchpad/scratch_pad.h"

namespace melvore {

// What a saved page shows: the scratch pad, one page of the chord display, or the fretboard.
enum class HtmlPageKind { ScratchPad, ChordDisplay, Fretboard };

// How the page's heading looks (the HTML settings).
struct HtmlPageStyle {
    int textColour = 0;               // 0x00RRGGBB
    int backgroundColour = 0xC0C0C0;  // 0x00RRGGBB
    int fontIndex = 4;                // into the HTML font list; 6 or more: "Times New Roman"
    bool inlineStyle = false;
};

// Everything one page is written from. The chords of a chord display page are entries
// without titles or finger data, spelled with the current FlatFlags.
struct HtmlPage {
    HtmlPageKind kind = HtmlPageKind::ScratchPad;
    std::string pageTitle;
    std::string pdfBaseName;  // the page file's name without folder and extension
    int chordsPerRow = 6;     // 3..6
    bool german = false;
    bool noteFret = false;    // finger positions marked by note names
    bool titlesAbove = true;  // chord titles stand above the frames
    HtmlPageStyle style;
    std::vector<ScratchPadEntry> chords;
    // The fretboard: every note is coded with `flatFlags`; while a chord with fingerings is
    // current (`markChord`), notes outside `noteMask` are coded "H".
    FlatFlags flatFlags = 0;
    NoteMask noteMask = 0;
    bool markChord = false;
};

// The page's text, UTF-8 with CR LF line ends, as the browser and the reader take it.
//
// Head metas: mv_version, forgrnd_col, bkgrnd_col, font, wdth, red_scale, rwsep, then the
// chord rows info1..info6 and (scratch pad) the chord titles chname1..chname6.
// info1's content starts "02" and the header digit H = 8 (finger data) + 4 (German names)
// + 2 (fretboard) or 1 (finger positions as note names).
// A chord record, 20 characters:
//   0      "0"
//   1      base fret, 1 for 0, one hex digit
//   2..6   position word P, five hex digits: bits 3i..3i+2 = string i's place in the frame,
//          0 not played, else fret - base + 1 (base 0) or fret - base + 2
//   7      "1" when the chord's titles are shown
//   8..13  the note codes of the 6th to the 1st string, "H" not played
//   14..19 fingerWord, six hex digits
// A string that rings open in a frame from fret 2 up has no place in P (it is written 0, with
// its note code); when any chord has one, a last meta "mv_open" lists for every chord, in
// order, two hex digits of the strings that ring open so (bit i = string i). Readers that do
// not know it show those strings as not played.
// Text from the document is escaped for HTML; inside chord titles the separators ~ and ^
// are written as numeric references too. A control character in a title is written as a
// space, so that no title splits its line.
std::string writePage(const HtmlPage& page, const FretNoteGrid& grid);

// How the meta of open strings above the nut begins; its content follows.
inline constexpr std::string_view kOpenStringsOpener = "<meta name=\"mv_open\" content=\"";

// The font list of the page heading, by HTML font index.
inline constexpr std::array<const char*, 6> kHtmlFonts = {"Arial",  "Georgia",         "Helvetica",
                                                          "Tahoma", "Times New Roman", "Verdana"};
std::string htmlFontName(int fontIndex);

// The name Save As HTML offers: every "#" becomes "-shp", then each character of
// :?&=/#%+@$,; <>"{}|^` becomes "-".
std::string cleanedFileName(std::string_view name);

// A path's file name without its folder and extension: the PDF's base name and the loaded
// page's name.
std::string pageBaseName(std::string_view path);

}  // namespace melvore
