/*
 * Tests the HTML page writer and reader that store scratch-pad chords as records in meta or param
 * tags. Small helpers build entries and pages, cut the text between two markers, and load a page
 * or take its refusal, so each test can check the written text byte for byte and then read it
 * back. The reader tests cover the round trip, the tag form each version uses, older and
 * hand-written records, title limits, control characters, pages that are refused, and input cut
 * into bounded pieces. The writer needs a FretNoteGrid to spell each record's note codes.
 */
#include "files/html_page.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "files/html_page_reader.h"
#include "files/html_text.h"
#include "scratchpad/pad_entries.h"

namespace melvore {

namespace {

// Built from the standard tuning; every writePage call here uses it to spell the notes of each
// fretted string.
const FretNoteGrid kGrid(kStandardTuning.notes);
constexpr std::uint16_t kX = 21;  // not played

// Only frets, frame start and titles are set; flatFlags and fingerWord keep ScratchPadEntry's
// defaults. Frets run from the 1st string to the 6th.
ScratchPadEntry entry(std::array<std::uint16_t, 6> frets, std::uint16_t baseFret,
                      std::string upper = "", std::string lower = "", bool showTitle = true) {
    ScratchPadEntry chord;
    chord.stringFret = frets;
    chord.baseFret = baseFret;
    chord.showTitle = showTitle;
    chord.upperTitle = std::move(upper);
    chord.lowerTitle = std::move(lower);
    return chord;
}

// pdfBaseName is what the iframe's src and download link name, as the byte-exact page shows.
HtmlPage padPage(std::vector<ScratchPadEntry> chords, int chordsPerRow = 6) {
    HtmlPage page;
    page.pageTitle = "Scratch Pad";
    page.pdfBaseName = "MyChords";
    page.chordsPerRow = chordsPerRow;
    page.chords = std::move(chords);
    return page;
}

// The text between `start` and the next `end`.
std::string between(const std::string& text, const std::string& start, const std::string& end) {
    // A missing start gives a marker string instead of throwing, so the comparison fails with
    // readable text.
    const std::size_t from = text.find(start);
    if (from == std::string::npos) {
        return "<missing " + std::string(start) + ">";
    }
    // If `end` is not found, `to` is npos and the length wraps to a huge value, so substr returns
    // the rest of the text.
    const std::size_t to = text.find(end, from + start.size());
    return text.substr(from + start.size(), to - from - start.size());
}

// The default name gives loadedName "My.page": the directory and the last extension are dropped.
LoadedPage load(const std::string& text, const std::string& name = "/home/u/My.page.html") {
    const PageReading reading = readPage(text, name);
    if (const auto* refusal = std::get_if<PageRefusal>(&reading)) {
        // The failure is recorded and an empty page returned, so the test goes on and its own
        // checks fail too.
        ADD_FAILURE() << "refused: " << refusalText(*refusal);
        return {};
    }
    return std::get<LoadedPage>(reading);
}

PageRefusal refusalOf(const std::string& text) {
    const PageReading reading = readPage(text, "x.html");
    // If the page loaded instead, the EXPECT has already failed; NoChords is returned only so the
    // caller's comparison can run.
    EXPECT_TRUE(std::holds_alternative<PageRefusal>(reading));
    return std::holds_alternative<PageRefusal>(reading) ? std::get<PageRefusal>(reading)
                                                        : PageRefusal::NoChords;
}

TEST(HtmlPageWriterTest, WritesTheWholePageByteForByte) {
    ScratchPadEntry c = entry({0, 1, 0, 2, 3, kX}, 0, "C", "major");
    // The finger word shows up as the last six hex characters of the first record, "000160".
    c.fingerWord = 0x00000160;
    HtmlPage page = padPage({c, entry({5, 7, 7, 6, 5, kX}, 5, "D", "", false)}, 3);
    page.style.backgroundColour = 0xFFFFFF;
    // Lines end in CRLF, colours are six hex digits, and each record is 20 characters long.
    const std::string expected =
        "<!doctype html>\r\n<html>\r\n<head>\r\n<title>Scratch Pad</title>\r\n"
        "\r\n<meta name=\"mv_version\" content=\"1.40\">"
        "\r\n<meta name=\"forgrnd_col\" content=\"000000\">"
        "\r\n<meta name=\"bkgrnd_col\" content=\"FFFFFF\">\r\n"
        "<meta name=\"font\" content=\"Times New Roman\">\r\n"
        "<meta name=\"wdth\" content=\"3\">\r\n"
        "<meta name=\"red_scale\" content=\"no\">\r\n"
        "<meta name=\"rwsep\" content=\"2\">\r\n"
        "<meta name=\"info1\" content=\"028"
        "0104651"
        "1"
        "H5BF5B"
        "000160"  // x32010 from the nut, titled
        "0502722"
        "0"
        "H8G8D1"
        "000000"
        "\">\r\n"
        "<meta name=\"chname1\" content=\"U^C~major^~^\">\r\n"
        "</head>\r\n"
        "\r\n<!-- <cmt> The name for the pdf is taken as the name of this html page. E.g. If "
        "MyChord.html pdf: MyChord.pdf  </cmt> -->"
        "\r\n<body>\r\n<center><h1>Scratch Pad</h1></center>"
        "\r\n<iframe src=\"MyChords.pdf\" width=\"100%\" height=\"800px\" style=\"border: none; "
        "\"><p>Your browser does not support PDFs. <a href = \"MyChords.pdf\">Download the "
        "PDF</a> instead.</p>\r\n</iframe>\r\n</body>\r\n</html>";
    EXPECT_EQ(writePage(page, kGrid), expected);
}

TEST(HtmlPageWriterTest, RecordsFollowTheWorkedExamples) {
    const std::string text = writePage(
        padPage({entry({0, 1, kX, kX, kX, kX}, 0), entry({5, 7, 7, 6, 5, kX}, 5)}), kGrid);
    // "028" opens the info1 content, so the records start right after it: the second record begins
    // at offset 20.
    const std::string records = between(text, "content=\"028", "\">");
    EXPECT_EQ(records.substr(0, 7), "0100011");
    EXPECT_EQ(records.substr(20, 7), "0502722");
}

TEST(HtmlPageWriterTest, TitlesFollowTheWorkedExample) {
    HtmlPage page = padPage(
        {entry({0, 1, 0, 2, 3, kX}, 0, "C", "major"), entry({2, 3, 2, 0, kX, kX}, 0, "D", "minor"),
         entry({0, 0, 0, 0, 2, 2}, 0, "E", "seventh")},
        3);
    // The first character says where the titles stand, U here and L once titlesAbove is false,
    // followed by upper~lower for each entry, each one closed by '^'.
    EXPECT_EQ(between(writePage(page, kGrid), "chname1\" content=\"", "\">"),
              "U^C~major^D~minor^E~seventh^");
    page.titlesAbove = false;
    EXPECT_EQ(between(writePage(page, kGrid), "chname1\" content=\"", "\">").front(), 'L');
}

TEST(HtmlPageWriterTest, HeaderDigitSaysNamesFingerMarksAndFretboard) {
    struct Case {
        HtmlPageKind kind;
        bool german;
        bool noteFret;
        char digit;
    };
    // The digit after "02" depends on the page kind, the german flag and noteFret together; this
    // table is the only mapping the tests give.
    for (const Case& c : {Case{HtmlPageKind::ScratchPad, false, false, '8'},
                          Case{HtmlPageKind::ChordDisplay, false, true, '9'},
                          Case{HtmlPageKind::ScratchPad, true, false, 'C'},
                          Case{HtmlPageKind::ScratchPad, true, true, 'D'},
                          Case{HtmlPageKind::Fretboard, false, true, 'A'},
                          Case{HtmlPageKind::Fretboard, true, false, 'E'}}) {
        HtmlPage page;
        page.kind = c.kind;
        page.german = c.german;
        page.noteFret = c.noteFret;
        EXPECT_EQ(between(writePage(page, kGrid), "info1\" content=\"02", "\"").front(), c.digit)
            << c.german << c.noteFret;
    }
}

TEST(HtmlPageWriterTest, EachEntrySpelledWithItsOwnFlatFlags) {
    // The two entries differ only in flatFlags, so the last character of each record's note codes,
    // at offsets 8 and 28, is the only difference.
    ScratchPadEntry sharp = entry({6, kX, kX, kX, kX, kX}, 5);  // A# on the 1st string
    ScratchPadEntry flat = sharp;
    flat.flatFlags = kFlatBb;
    const std::string records =
        between(writePage(padPage({sharp, flat}), kGrid), "content=\"028", "\">");
    EXPECT_EQ(records.substr(8, 6), "HHHHH2");
    EXPECT_EQ(records.substr(28, 6), "HHHHH3");
}

// Twelve chords at three per row are written as two tags of six records each and no info3; nine
// chords keep rows of three, so info3 holds 3 records.
TEST(HtmlPageWriterTest, APadLargerThanAPageIsWrittenInRowsOfSix) {
    std::vector<ScratchPadEntry> chords(12, entry({0, 1, 0, 2, 3, kX}, 0, "C", "x"));
    const std::string text = writePage(padPage(chords, 3), kGrid);
    EXPECT_EQ(between(text, "info1\" content=\"028", "\">").size(), 6u * 20);
    EXPECT_EQ(between(text, "info2\" content=\"", "\">").size(), 6u * 20);
    EXPECT_EQ(text.find("info3"), std::string::npos);
    // Only chname1 carries the U or L prefix; later title tags start directly with '^'.
    EXPECT_EQ(between(text, "chname2\" content=\"", "\">"), "^C~x^C~x^C~x^C~x^C~x^C~x^");

    const std::string page9 = writePage(padPage({chords.begin(), chords.begin() + 9}, 3), kGrid);
    EXPECT_EQ(between(page9, "info3\" content=\"", "\">").size(), 3u * 20);
}

TEST(HtmlPageWriterTest, DocumentTextIsEscaped) {
    // '~' and '^' separate the titles, so they are written as numeric references, while the usual
    // HTML characters get named entities.
    HtmlPage page = padPage({entry({0, 1, 0, 2, 3, kX}, 0, "Em \"open\" <3>", "a~b^c&d")});
    page.pageTitle = "<script>x</script>";
    page.style.inlineStyle = true;
    page.style.textColour = 0x112233;
    page.style.fontIndex = 9;
    const std::string text = writePage(page, kGrid);
    EXPECT_EQ(text.find("<script>"), std::string::npos);
    EXPECT_EQ(between(text, "<title>", "</title>"), "&lt;script&gt;x&lt;/script&gt;");
    EXPECT_EQ(between(text, "chname1\" content=\"", "\">"),
              "U^Em &quot;open&quot; &lt;3&gt;~a&#126;b&#94;c&amp;d^");
    // With inlineStyle on, the heading carries the text colour as #112233 together with the
    // background and the face chosen by fontIndex.
    EXPECT_NE(text.find("<h1 style=\"color:#112233; background-color:#C0C0C0; font-family:Times "
                        "New Roman;\">&lt;script"),
              std::string::npos);
}

TEST(HtmlPageWriterTest, FretboardListsEveryStringsNotes) {
    HtmlPage page;
    page.kind = HtmlPageKind::Fretboard;
    const std::string text = writePage(page, kGrid);
    // A fretboard page holds one 20-character record per string, six in all, and no chname tags at
    // all.
    const std::string block = between(text, "info1\" content=\"02A", "\"></MV> -->\r\n");
    ASSERT_EQ(block.size(), 6u * 20);
    EXPECT_EQ(block.substr(0, 20),
              "0BCDFG1"
              "0"
              "245689"
              "000000");
    EXPECT_EQ(text.find("chname"), std::string::npos);

    // Marking a chord keeps only the notes in noteMask: every other note code in the string's
    // record becomes H.
    page.markChord = true;
    page.noteMask = noteBitOf(7);  // E
    EXPECT_EQ(between(writePage(page, kGrid), "content=\"02A", "\"").substr(0, 20),
              "0BHHHHH0HHHHHH000000");
}

TEST(HtmlPageWriterTest, SuggestedNamesAreCleaned) {
    // '#' becomes "-shp", and spaces and URL-special characters each become '-'.
    EXPECT_EQ(cleanedFileName("C#m7"), "C-shpm7");
    EXPECT_EQ(cleanedFileName("F#m7-5"), "F-shpm7-5");
    EXPECT_EQ(cleanedFileName("Scratch Pad"), "Scratch-Pad");
    EXPECT_EQ(cleanedFileName(":?&=/%+@$,; <>\"{}|^`ok"), "--------------------ok");
    // A dot in the directory does not count as the extension.
    EXPECT_EQ(pageBaseName("/a.b/My Chords.html"), "My Chords");
    EXPECT_EQ(pageBaseName("plain"), "plain");
}

TEST(HtmlTextTest, EntitiesTurnBack) {
    // Named, decimal and hex references decode, the last to UTF-8 (233 becomes C3 A9); unknown
    // names, a bare '&', zero, a surrogate and an unterminated reference stay as written.
    EXPECT_EQ(unescapeHtml("&lt;a&gt; &amp;amp; &quot;&apos; &#126;&#x5E;&#233;"),
              "<a> &amp; \"' ~^\xC3\xA9");
    EXPECT_EQ(unescapeHtml("&bogus; & &#0; &#xD800; &#12"), "&bogus; & &#0; &#xD800; &#12");
    // Both count UTF-8 characters, not bytes: the two-byte é counts once.
    EXPECT_EQ(firstCharacters("\xC3\xA9t\xC3\xA9", 2), "\xC3\xA9t");
    EXPECT_EQ(characterCount("\xC3\xA9t\xC3\xA9"), 3u);
}

TEST(HtmlPageReaderTest, LoadsBackWhatTheWriterWrote) {
    const ScratchPadEntry bbBarre = entry({6, 6, 7, 8, 8, 6}, 6);  // A# on three strings
    const ScratchPadEntry cFromNut = entry({0, 1, 0, 2, 3, kX}, 0);
    std::vector<ScratchPadEntry> chords;
    // Entries alternate between a barre and a nut-framed shape, entry 3 hides its title, every
    // third entry sets the flat flag, and each finger word differs in its low bits.
    for (int i = 0; i < 12; ++i) {
        ScratchPadEntry chord = i % 2 == 0 ? bbBarre : cFromNut;
        chord.showTitle = i != 3;
        chord.upperTitle = std::string("t").append(std::to_string(i));
        // 29 characters, which the title-length test shows is the most a title keeps.
        chord.lowerTitle = std::string(29, 'x');
        chord.flatFlags = i % 3 == 0 ? kFlatBb : 0;
        chord.fingerWord = 0x00600000u + static_cast<unsigned>(i);
        chords.push_back(chord);
    }
    // Characters the writer must escape still come back unchanged.
    chords[4].upperTitle = "Em \"open\" <3>";
    chords[4].lowerTitle = "a~b^c";
    HtmlPage page = padPage(chords, 6);
    page.pageTitle = "My & Your Chords";
    const LoadedPage loaded = load(writePage(page, kGrid));
    EXPECT_EQ(loaded.pageTitle, "My & Your Chords");
    // The directory and the last extension of the default load name are dropped.
    EXPECT_EQ(loaded.loadedName, "My.page");
    ASSERT_EQ(loaded.entries.size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) {
        ScratchPadEntry expected = chords[i];
        if (expected.baseFret == 0) {
            expected.baseFret = 1;   // the frets stay the same
            expected.flatFlags = 0;  // no black key to spell
        }
        if (!expected.showTitle) {
            expected.upperTitle.clear();
            expected.lowerTitle.clear();
        }
        EXPECT_EQ(loaded.entries[i], expected) << "entry " << i;
    }
}

// Player shapes may let an open string ring in a frame drawn from fret 2 up, which the
// position word cannot hold.
TEST(HtmlPageReaderTest, OpenStringsAboveTheNutLoadBack) {
    const std::vector<ScratchPadEntry> chords = {
        entry({0, 0, 9, 9, 7, 0}, 7),     // E shape at the 7th fret, open strings ringing
        entry({0, 1, 0, 2, 3, kX}, 0),    // from the nut: nothing to add
        entry({0, 3, 4, 5, kX, kX}, 3),   // open 1st string in a frame from fret 3
        entry({kX, 2, 2, 2, 0, kX}, 2)};  // open 5th string in a frame from fret 2
    const std::string text = writePage(padPage(chords), kGrid);
    // The mv_open meta is written because these frames leave open strings above the nut that the
    // records alone cannot hold.
    EXPECT_EQ(between(text, "mv_open\" content=\"", "\""), "23000110");
    EXPECT_EQ(between(text, "info1\" content=\"028", "\""),
              "07029001BB4B4B000000"  // the open strings have place 0 and their notes
              "01046511H5BF5B000000"
              "03008D01HHF48B000000"
              "02004901H1B16H000000");
    const LoadedPage loaded = load(text);
    ASSERT_EQ(loaded.entries.size(), chords.size());
    for (std::size_t i = 0; i < chords.size(); ++i) {
        EXPECT_EQ(loaded.entries[i].stringFret, chords[i].stringFret) << "entry " << i;
    }
    // Writing the loaded entries again reproduces the same text, so reading followed by writing is
    // stable.
    EXPECT_EQ(writePage(padPage(loaded.entries), kGrid), text) << "a second save is the same";
}

TEST(HtmlPageReaderTest, TheOpenStringsMetaNeverOverridesAPlayedString) {
    // This shape has no open string above its frame, so no mv_open meta is written.
    const std::string page = writePage(padPage({entry({5, 5, 6, 7, 7, 5}, 5)}), kGrid);
    EXPECT_EQ(page.find("mv_open"), std::string::npos) << "written only when needed";
    std::string withMeta = page;
    // An mv_open meta added by hand must not change strings the record already gives as fretted.
    withMeta.insert(withMeta.find("</head>"), "<meta name=\"mv_open\" content=\"3FZZ\">\r\n");
    EXPECT_EQ(load(withMeta).entries.at(0).stringFret,
              (std::array<std::uint16_t, 6>{5, 5, 6, 7, 7, 5}));
}

TEST(HtmlPageWriterTest, ControlCharactersInTitlesAreWrittenAsSpaces) {
    // "\xC2\x85" is the UTF-8 form of the C1 control U+0085 and counts as a single character.
    HtmlPage page = padPage({entry({0, 1, 0, 2, 3, kX}, 0, "G\nseventh", "\r\x01\xC2\x85")});
    page.pageTitle = "My\r\nSongs";
    const std::string text = writePage(page, kGrid);
    // CR and LF each become a space, giving two spaces between the words.
    EXPECT_EQ(between(text, "<title>", "</title>"), "My  Songs");
    EXPECT_EQ(between(text, "chname1\" content=\"", "\">\r\n"), "U^G seventh~   ^");
    EXPECT_NE(text.find("<h1>My  Songs</h1>"), std::string::npos);
}

TEST(HtmlPageReaderTest, ReadsTheWorkedRecords) {
    // The bare meta names stand on their own lines in the head; the records that follow them still
    // load.
    const std::string head =
        "<html>\r\n<head>\r\n<title>T</title>\r\n<meta name=\"mv_version\" content=\"1.4\">\r\n"
        "forgrnd_col\r\nbkgrnd_col\r\nfont\r\nwdth\r\nred_scale\r\nrwsep\r\n";
    const LoadedPage loaded = load(head +
                                   "<meta name=\"info1\" content=\"028"
                                   "0100011138CHHH000000"
                                   "0502722000HHHH000160\">\r\n");
    ASSERT_EQ(loaded.entries.size(), 2u);
    EXPECT_EQ(loaded.entries[0].stringFret, (std::array<std::uint16_t, 6>{0, 1, kX, kX, kX, kX}));
    EXPECT_TRUE(loaded.entries[0].showTitle);
    // The hand-written record gives a titled entry with the Bb flat flag, and the last six
    // characters of the second record give finger word 0x160.
    EXPECT_EQ(loaded.entries[0].flatFlags, kFlatBb);
    EXPECT_EQ(loaded.entries[1].stringFret, (std::array<std::uint16_t, 6>{5, 7, 7, 6, 5, kX}));
    EXPECT_EQ(loaded.entries[1].baseFret, 5);
    EXPECT_EQ(loaded.entries[1].fingerWord, 0x160u);
}

// A page of version `version` and the given data lines. Without a version the head ends
// after the title, as in the older pages that keep their data in the body.
std::string pageWith(const std::string& version, const std::string& data,
                     const std::string& title = "T") {
    // pageWith closes the head only when there is no version, so versioned pages keep the data
    // lines inside it.
    std::string text = "<head>\r\n<title>";
    text.append(title).append("</title>\r\n");
    if (version.empty()) {
        text += "</head>\r\n";
    } else {
        text.append("<meta name=\"mv_version\" content=\"").append(version).append("\">\r\n");
    }
    return text + "forgrnd_col\r\nbkgrnd_col\r\nfont\r\nwdth\r\nred_scale\r\nrwsep\r\n" + data;
}

TEST(HtmlPageReaderTest, TheVersionChoosesTheTagForm) {
    const std::string meta =
        "<meta name=\"info1\" content=\"0280100011000HHHH000000\">\r\n"
        "<meta name=\"chname1\" content=\"U^a~b^\">\r\n";
    const std::string param =
        "<param name=\"info1\" value=\"0280100011000HHHH000000\">\r\n"
        "<param name=\"chname1\" value=\"U^a~b^\">\r\n";
    // These versions read meta tags and ignore param tags, so the same data in param form loads no
    // chords.
    for (const char* version : {"1.40", "1.4", "2.05"}) {
        const LoadedPage loaded = load(pageWith(version, meta));
        ASSERT_EQ(loaded.entries.size(), 1u) << version;
        EXPECT_EQ(loaded.entries[0].upperTitle, "a");
        EXPECT_EQ(refusalOf(pageWith(version, param)), PageRefusal::NoChords);
    }
    // No version, an older one or one that does not parse: the reader takes the param form.
    for (const char* version : {"", "1.30", "x.y"}) {
        const LoadedPage loaded = load(pageWith(version, param));
        ASSERT_EQ(loaded.entries.size(), 1u) << version;
        EXPECT_EQ(loaded.entries[0].lowerTitle, "b");
    }
}

TEST(HtmlPageReaderTest, OlderRecordsWithoutFingerData) {
    // Under this header the records are 14 characters with no finger digits, so each entry loads
    // with finger word 0.
    const LoadedPage loaded = load(
        pageWith("1.40", "<meta name=\"info1\" content=\"0200502722000HHHH0100011000HHHH\">\r\n"));
    ASSERT_EQ(loaded.entries.size(), 2u);
    EXPECT_EQ(loaded.entries[1].stringFret, (std::array<std::uint16_t, 6>{0, 1, kX, kX, kX, kX}));
    EXPECT_EQ(loaded.entries[1].fingerWord, 0u);
}

TEST(HtmlPageReaderTest, TitleLengths) {
    const std::string row = "<meta name=\"info1\" content=\"0280100011000HHHH000000\">\r\n";
    const std::string title45(45, 't');
    // The page title is cut to 40 characters.
    EXPECT_EQ(load(pageWith("1.40", row, title45)).pageTitle, title45.substr(0, 40));
    std::string titles = "<meta name=\"chname1\" content=\"U^";
    titles.append(29, 'a').append("~").append(30, 'b').append("^\">\r\n");
    const LoadedPage loaded = load(pageWith("1.40", row + titles));
    EXPECT_EQ(loaded.entries[0].upperTitle, std::string(29, 'a'));
    // A lower title of 30 characters is not cut down but dropped, while 29 are kept.
    EXPECT_EQ(loaded.entries[0].lowerTitle, "");
}

TEST(HtmlPageReaderTest, ControlCharactersInTitlesLoadAsSpacesAndSaveTheSamePad) {
    // How a page may hold a control character: references, and raw bytes inside a line.
    const char* const written[] = {"&#10;",  "&#13;", "&#x9;", "&#1;", "&#127;",
                                   "&#x85;", "\t",    "\x1B",  "\r"};
    for (const char* control : written) {
        const std::string c(control);
        const LoadedPage loaded =
            load(pageWith("1.40",
                          "<meta name=\"info1\" content=\"02801000111HHHH5B000000\">\r\n"
                          "<meta name=\"chname1\" content=\"U^C" +
                              c + "7~" + c + "\">\r\n",
                          "A" + c + "B"));
        // Each control character loads as one space, in the page title and in both chord titles.
        EXPECT_EQ(loaded.pageTitle, "A B") << c;
        ASSERT_EQ(loaded.entries.size(), 1u) << c;
        EXPECT_EQ(loaded.entries[0].upperTitle, "C 7") << c;
        EXPECT_EQ(loaded.entries[0].lowerTitle, " ") << c;

        HtmlPage page = padPage(loaded.entries);
        page.pageTitle = loaded.pageTitle;
        // Saving the loaded pad and reading it again gives an equal LoadedPage.
        EXPECT_EQ(load(writePage(page, kGrid)), loaded) << c;
    }
}

TEST(HtmlPageReaderTest, PagesThatDoNotReplaceTheScratchPad) {
    HtmlPage fretboard;
    fretboard.kind = HtmlPageKind::Fretboard;
    // A fretboard page is refused by kind, while empty text, a page with no records, an empty pad
    // and a tag with a leading space are all NoChords.
    EXPECT_EQ(refusalOf(writePage(fretboard, kGrid)), PageRefusal::Fretboard);
    EXPECT_EQ(refusalOf(""), PageRefusal::NoChords);
    EXPECT_EQ(refusalOf("<html><body>Hello</body></html>"), PageRefusal::NoChords);
    EXPECT_EQ(refusalOf(writePage(padPage({}), kGrid)), PageRefusal::NoChords);
    EXPECT_EQ(refusalOf(pageWith("1.40",
                                 " <meta name=\"info1\" content=\"0280100011000HHHH000000\">\r\n")),
              PageRefusal::NoChords);
    // The second record stops before its note codes.
    EXPECT_EQ(refusalOf(pageWith("1.40",
                                 "<meta name=\"info1\" content=\"028"
                                 "0100011000HHHH000000"
                                 "0100011\">\r\n")),
              PageRefusal::Damaged);
}

TEST(HtmlPageReaderTest, HostileInputIsReadInBoundedPieces) {
    const std::string row = "<meta name=\"info1\" content=\"0280100011000HHHH000000\">\r\n";
    // A line of a megabyte before the rows is read as pieces, and the rows after it still load.
    const std::string longLine(1024 * 1024, '<');
    // A one-megabyte line is read in pieces, so the record after it still loads.
    EXPECT_EQ(load(pageWith("1.40", longLine + "\r\n" + row)).entries.size(), 1u);
    // Past 4096 lines nothing more is read.
    std::string manyLines;
    for (int i = 0; i < 4100; ++i) {
        manyLines += "\r\n";
    }
    // 4100 blank lines push the record past the 4096-line limit, so no chords are found.
    EXPECT_EQ(refusalOf(pageWith("1.40", manyLines + row)), PageRefusal::NoChords);
    // Binary bytes and cut-off tags.
    constexpr char kBinary[] = "<head>\0\xff<title>\r\n<meta name=\"info";
    // The length excludes the final NUL but keeps the embedded one, which a plain C string would
    // cut off.
    EXPECT_EQ(refusalOf(std::string(kBinary, sizeof kBinary - 1)), PageRefusal::NoChords);
}

}  // namespace
}  // namespace melvore
