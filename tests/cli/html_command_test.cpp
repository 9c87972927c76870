/*
 * Runs the installed melvore-cli through a shell to write and read HTML chord pages. Each test
 * works in its own temporary folder, which also serves as XDG_CONFIG_HOME, so the program reads
 * settings only from there. Pages are written with html write from a scratch pad JSON file, a
 * directory chord, notes or the fretboard, and read back with html read, which prints the scratch
 * pad as JSON. The last test builds the same page in process with ChordDocument, MemoryTextFiles
 * and savePage, and compares it byte for byte with what the command wrote. Status 1 marks input
 * that cannot be loaded and 2 a usage error.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "cli/arguments.h"
#include "document/chord_document.h"
#include "document/html_page_commands.h"
#include "document/recording_ui.h"
#include "files/memory_text_files.h"
#include "settings/settings.h"
#include "support/program_run.h"

namespace melvore::cli {
namespace {

namespace fs = std::filesystem;

using test::ProgramRun;

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string contents(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Each test has a folder of its own, with its own settings place standing for the user's.
class HtmlCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep the folders of different tests, and of runs going on
        // at the same time, apart.
        directory = fs::temp_directory_path() /
                    ("melvore-html-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Creating config also creates the test's own folder above it.
        fs::create_directories(directory / "config");
    }
    // remove_all deletes everything the program wrote, settings included.
    void TearDown() override { fs::remove_all(directory); }

    ProgramRun run(const std::string& arguments) const {
        // The environment assignment prefixes the command, so only this run sees the test's config
        // folder. " " MELVORE_CLI_PATH is joined at compile time, so the macro must be a string
        // literal.
        return test::runProgram("XDG_CONFIG_HOME=" + path("config") + " " MELVORE_CLI_PATH,
                                arguments);
    }
    // The file's path, quoted for the shell.
    std::string path(const std::string& name) const {
        // Single quotes keep a name with spaces, such as "My Songs.html", as one shell word.
        std::string quoted(1, '\'');
        quoted.append((directory / name).string()).push_back('\'');
        return quoted;
    }
    void put(const std::string& name, const std::string& text) const {
        // The temporary stream is flushed and closed at the end of the statement, before any run
        // reads the file.
        std::ofstream(directory / name, std::ios::binary) << text;
    }

    fs::path directory;
};

// The title holds an ampersand and quotes, which the page must escape. loadedName is replaced when
// the page is read back. The first entry has titles and a finger word, the second neither, and its
// frets start at 6.
constexpr const char* kPad =
    R"({"pageTitle": "Songs & \"riffs\"", "loadedName": "old", "entries": [)"
    R"({"frets": [null, 3, 2, 0, 1, 0], "baseFret": 1, "flatFlags": 0, "showTitle": true, )"
    R"("fingerWord": 6291808, "upperTitle": "C~1", "lowerTitle": "<open>"}, )"
    R"({"frets": [6, 8, 8, 7, 6, 6], "baseFret": 6, "flatFlags": 2, "showTitle": false, )"
    R"("fingerWord": 0, "upperTitle": "", "lowerTitle": ""}]})";

TEST_F(HtmlCommandTest, AScratchPadWrittenAndReadBackIsTheSame) {
    put("pad.json", kPad);
    const ProgramRun write = run("html write -o " + path("My Songs.html") + " --scratchpad " +
                                 path("pad.json") + " --pdf");
    ASSERT_EQ(write.status, 0) << write.output;
    const std::string page = contents(directory / "My Songs.html");
    // The title is HTML-escaped, and lines end with CRLF.
    EXPECT_NE(page.find("<title>Songs &amp; &quot;riffs&quot;</title>\r\n"), std::string::npos);
    // --pdf writes a PDF beside the page with the same stem, and the page embeds it by relative
    // name.
    EXPECT_NE(page.find("<iframe src=\"My Songs.pdf\""), std::string::npos);
    EXPECT_EQ(contents(directory / "My Songs.pdf").substr(0, 4), "%PDF");

    const ProgramRun read = run("html read " + path("My Songs.html"));
    ASSERT_EQ(read.status, 0) << read.output;
    std::string expected = kPad;
    // 5 is the length of "\"old\"". Reading back gives the page's file name without its extension
    // as loadedName, and everything else as written, in exactly kPad's JSON layout.
    expected.replace(expected.find("\"old\""), 5, "\"My Songs\"");
    EXPECT_EQ(read.output, expected + "\n");
}

// A page keeps fingerings, not pictures: drawn left-handed, only its PDF changes.
TEST_F(HtmlCommandTest, ALeftHandedPageIsTheSamePage) {
    put("pad.json", kPad);
    for (const char* hand : {"right", "left"}) {
        // Both pages are named Songs.html, so the PDF name embedded in each is the same.
        fs::create_directories(directory / hand);
        // hand points to a literal, so it is turned into a std::string to compare by text rather
        // than by pointer.
        const std::string option = hand == std::string("left") ? " --left-handed" : "";
        const ProgramRun write = run("html write -o " + path(std::string(hand) + "/Songs.html") +
                                     " --scratchpad " + path("pad.json") + " --pdf" + option);
        ASSERT_EQ(write.status, 0) << write.output;
        EXPECT_EQ(contents(directory / hand / "Songs.pdf").substr(0, 4), "%PDF");
    }
    // The two pages match byte for byte; only the PDFs, checked no further than their header, may
    // differ.
    EXPECT_EQ(contents(directory / "left" / "Songs.html"),
              contents(directory / "right" / "Songs.html"));
}

TEST_F(HtmlCommandTest, AChordPageWithTheOptionsGiven) {
    const ProgramRun write =
        run("html write -o " + path("c.html") +
            " --chord C 0 --size 3 --page 2 --german --notefret --inline-style --txtcol 112233"
            " --bgcol ffffff --font-index 0");
    ASSERT_EQ(write.status, 0) << write.output;
    const std::string page = contents(directory / "c.html");
    EXPECT_NE(page.find("<meta name=\"info1\" content=\"02D"), std::string::npos);
    // --size 3 shows up in the wdth meta tag.
    EXPECT_NE(page.find("<meta name=\"wdth\" content=\"3\">"), std::string::npos);
    // With --inline-style the colours go into the heading's style in upper case, and font index 0
    // gives Arial.
    EXPECT_NE(
        page.find("<h1 style=\"color:#112233; background-color:#FFFFFF; font-family:Arial;\">"),
        std::string::npos);
    // Without --slash-names the page holds no chname at all.
    EXPECT_EQ(page.find("chname"), std::string::npos);
    // The first paragraph in the page is the browser notice.
    EXPECT_EQ(page.find("<p>"), page.find("<p>Your browser"));
}

// Slash names title the fingerings over another bass than the root, and the page keeps the
// titles; without them the page holds no titles.
TEST_F(HtmlCommandTest, SlashNamesAreTheTitlesOfAChordPage) {
    // The first run leaves the option out, the second adds it; each run rewrites c.html.
    for (const char* option : {"", " --slash-names"}) {
        const ProgramRun write =
            run("html write -o " + path("c.html") + " --chord C 0 --size 3" + option);
        ASSERT_EQ(write.status, 0) << write.output;
        const ProgramRun read = run("html read " + path("c.html"));
        ASSERT_EQ(read.status, 0) << read.output;
        // titled is true only for the run with --slash-names.
        const bool titled = *option != '\0';
        for (const char* title : {"C/E", "C/G"}) {
            // C/E and C/G are C major fingerings over E and over G, so they appear as lower titles
            // only when slash names are on.
            EXPECT_EQ(read.output.find(std::string("\"lowerTitle\": \"") + title + "\"") !=
                          std::string::npos,
                      titled)
                << option;
        }
        EXPECT_EQ(contents(directory / "c.html").find("chname") != std::string::npos, titled);
    }
}

TEST_F(HtmlCommandTest, OptionsDefaultToTheUsersSettings) {
    // The settings file sits under the folder passed as XDG_CONFIG_HOME, in the folder and file
    // that the program reads.
    fs::create_directories(directory / "config" / "Daskor");
    put("config/Daskor/Melvore.conf", "[HTML]\nhtml_inl_style=1\nhtml_fnt_ndx=5\n");
    // Neither --inline-style nor a font index is given, so both come from the settings file.
    ASSERT_EQ(run("html write -o " + path("fb.html") + " --fretboard --mask 0").status, 0);
    const std::string page = contents(directory / "fb.html");
    // Font index 5 from the settings gives Verdana, and the inline style that the file turns on
    // puts the font into the page.
    EXPECT_NE(page.find("font-family:Verdana;"), std::string::npos);
    // The fretboard with mask 0 gets an empty title.
    EXPECT_NE(page.find("<title></title>"), std::string::npos);
    EXPECT_NE(page.find("\"></MV> -->\r\n"), std::string::npos);
}

TEST_F(HtmlCommandTest, PagesThatDoNotLoadSayWhyOnOneLine) {
    // fb.html is a fretboard page, which html read refuses with status 1 below.
    ASSERT_EQ(run("html write -o " + path("fb.html") + " --fretboard --chord E 0").status, 0);
    put("other.html", "<html><body>Hello</body></html>");
    put("bad.json", "{\"entries\": [");
    // Each case is input that cannot be loaded: a fretboard page, a page from elsewhere, missing
    // files, and an unfinished JSON pad.
    for (const std::string& arguments :
         {"html read " + path("fb.html"), "html read " + path("other.html"),
          "html read " + path("missing.html"),
          "html write -o " + path("x.html") + " --scratchpad " + path("bad.json"),
          "html write -o " + path("x.html") + " --scratchpad " + path("missing.json")}) {
        const ProgramRun failed = run(arguments);
        EXPECT_EQ(failed.status, 1) << arguments;
        // The only newline is the last character, so the message is one line.
        EXPECT_EQ(failed.output.find('\n'), failed.output.size() - 1) << failed.output;
    }
    // Usage errors exit with 2. The cases leave out the subcommand, file, -o or chord, give two
    // sources of chords at once, or give option values and combinations that the command refuses.
    for (const char* arguments :
         {"html", "html read", "html write --chord C 0", "html write -o x.html",
          "html write -o x.html --chord C 0 --fretboard --page 1",
          "html write -o x.html --scratchpad p.json --chord C 0",
          "html write -o x --chord C 0 --txtcol red",
          "html write -o x.html --chord C 0 --pgtitle off"}) {
        EXPECT_EQ(run(arguments).status, 2) << arguments;
    }
}

// What the window's user does before File > Save As HTML.
using WindowSteps = std::function<void(ChordDocument&, MemoryTextFiles&)>;

// The command's options and the window's steps to the same page: both write the same bytes.
TEST_F(HtmlCommandTest, TheCommandWritesThePageTheWindowWrites) {
    // The pad page is written once by the command, then loaded by the window in the first case.
    put("pad.json", kPad);
    ASSERT_EQ(run("html write -o " + path("pad.html") + " --scratchpad " + path("pad.json")).status,
              0);
    const std::string padPage = contents(directory / "pad.html");
    // Each case pairs the command's options with the window's steps that reach the same document.
    struct Case {
        const char* name;
        std::string options;
        WindowSteps steps;
    };
    const Case cases[] = {
        {"a scratch pad in open D, the tuning set before loading the page",
         "--scratchpad " + path("pad.json") + " --tuning open-d",
         [&](ChordDocument& doc, MemoryTextFiles& files) {
             // The tuning is set before the page is loaded, as the case name says. loadPage
             // returns a value only on failure, so an empty result means it loaded.
             doc.acceptTuning(parseTuning("open-d"), 0, false);
             doc.toggleScratchPad();
             files.files["pad.html"] = padPage;
             ASSERT_FALSE(loadPage(doc, files, "pad.html").has_value());
         }},
        {"the fretboard without a chord, after a chord spelled with B flat was cleared",
         "--fretboard --mask 0 --flat-flags 2 --tuning D,A,D,G,B,E",
         [](ChordDocument& doc, MemoryTextFiles&) {
             doc.acceptTuning(parseTuning("D,A,D,G,B,E"), 0, false);
             // Spelling Bb D F gives flat flags 2. The command stands for the cleared state, mask
             // 0 with that spelling, through --mask 0 --flat-flags 2.
             doc.acceptNotes(parseNotes("Bb D F").mask, 2, false);
             doc.clear();
             ASSERT_EQ(doc.noteMask(), 0);
             doc.toggleFretboard();
         }},
        {"a chord in open G spelled with a flat", "--notes 'Bb D F' --tuning open-g",
         [](ChordDocument& doc, MemoryTextFiles&) {
             doc.acceptTuning(parseTuning("open-g"), 0, false);
             // parseNotes gives both the mask and the flat spelling that the document takes.
             const SpelledChord chord = parseNotes("Bb D F");
             doc.acceptNotes(chord.mask, chord.flatFlags, false);
         }},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE adds the case name to any failure inside the loop.
        SCOPED_TRACE(c.name);
        // Each case rewrites cli.html in the test's folder.
        const ProgramRun written = run("html write -o " + path("cli.html") + " " + c.options);
        ASSERT_EQ(written.status, 0) << written.output;

        // Each case gets a fresh document built from default settings and a recording UI;
        // finishStartUp runs before any step.
        Settings settings;
        RecordingUi ui;
        ChordDocument doc(settings, ui);
        doc.finishStartUp();
        MemoryTextFiles files;
        c.steps(doc, files);
        // The window saves into memory under the same file name as the command used, and the bytes
        // must equal the command's file.
        ASSERT_TRUE(savePage(doc, settings.record(), files, "cli.html"));
        EXPECT_EQ(contents(directory / "cli.html"), files.files["cli.html"]);
    }
}

}  // namespace
}  // namespace melvore::cli
