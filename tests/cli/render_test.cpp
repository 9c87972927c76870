#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "cli/cli.h"
#include "program_test.h"

namespace melvore::cli {
namespace {

namespace fs = std::filesystem;

using test::ProgramRun;

// The width and height in a PNG's header.
std::pair<int, int> pngSize(const std::string& png) {
    const auto bigEndian = [&](std::size_t at) {
        return (static_cast<unsigned char>(png[at]) << 24) |
               (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) |
               static_cast<unsigned char>(png[at + 3]);
    };
    return {bigEndian(16), bigEndian(20)};
}

using RenderTest = ProgramTest;

TEST_F(RenderTest, WritesEachFormat) {
    struct Case {
        std::string file;
        std::string start;
    };
    for (const Case& c :
         {Case{"c.png", "\x89PNG"}, Case{"c.svg", "<?xml"}, Case{"c.pdf", "%PDF"}}) {
        const ProgramRun run = runProgram("render --chord C 0 -o " + out(c.file));
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output, "");
        const std::string written = fileBytes(directory / c.file);
        EXPECT_EQ(written.rfind(c.start, 0), 0u) << c.file;
    }
    EXPECT_NE(fileBytes(directory / "c.svg").find("<svg"), std::string::npos);
}

TEST_F(RenderTest, PictureCoversTheScrollArea) {
    // 11000 x 4800 thousandths of an inch for 12 fingerings at 6 to a row; the fretboard
    // 225 by 75 units of 40, or of 80 at 3 to a row.
    ASSERT_EQ(runProgram("render --chord C 0 -o " + out("page.png")).status, 0);
    EXPECT_EQ(pngSize(fileBytes(directory / "page.png")), std::make_pair(1056, 461));
    ASSERT_EQ(runProgram("render --mask 0 --fretboard -o " + out("board.png")).status, 0);
    EXPECT_EQ(pngSize(fileBytes(directory / "board.png")), std::make_pair(864, 288));
    ASSERT_EQ(runProgram("render --notes 'C E G' --fretboard --size 3 --german --no-colour -o " +
                         out("big.png"))
                  .status,
              0);
    EXPECT_EQ(pngSize(fileBytes(directory / "big.png")), std::make_pair(1728, 576));
    // At five to a row the fret number right of the fifth frame needs more than 11000 units.
    ASSERT_EQ(
        runProgram("render --chord C 8 --span regular --size 5 --page 3 -o " + out("five.png"))
            .status,
        0);
    EXPECT_GT(pngSize(fileBytes(directory / "five.png")).first, 1056);
}

// The texts of an SVG page in the order drawn, each with its left edge in pixels.
std::vector<std::pair<std::string, double>> svgTexts(const std::string& svg) {
    static const std::regex text(R"svg(<text [^>]*? x="([-0-9.]+)"[^>]*>([^<]*)</text>)svg");
    std::vector<std::pair<std::string, double>> texts;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text); it != std::sregex_iterator();
         ++it) {
        texts.emplace_back((*it)[2], std::stod((*it)[1]));
    }
    return texts;
}

// Left-handed, the same texts are written on a page of the same size, the number of each
// frame's first fret left of its strings: at u 40 a right-handed frame's strings run from
// 23 to 138 pixels across its cell, its number from 154; a left-handed frame's from 35 to 150,
// its number ending at 19.
TEST_F(RenderTest, LeftHandedFramesAreMirroredWithTheirTextsAsEver) {
    ASSERT_EQ(runProgram("render --chord C 0 -o " + out("right.svg")).status, 0);
    ASSERT_EQ(runProgram("render --chord C 0 --left-handed -o " + out("left.svg")).status, 0);
    const auto right = svgTexts(fileBytes(directory / "right.svg"));
    const auto left = svgTexts(fileBytes(directory / "left.svg"));
    ASSERT_EQ(left.size(), right.size());
    ASSERT_GT(left.size(), 12u);
    for (std::size_t i = 0; i < left.size(); ++i) {
        EXPECT_EQ(left[i].first, right[i].first);
        if (left[i].first == "C major") {
            EXPECT_EQ(left[i].second, right[i].second);
        } else if (std::isdigit(static_cast<unsigned char>(left[i].first[0])) != 0) {
            const double cell = std::floor(right[i].second / 168.96) * 168.96;
            EXPECT_GT(right[i].second - cell, 150);
            EXPECT_LT(left[i].second - cell, 19);
            EXPECT_GE(left[i].second - cell, 0);
        }
    }
    ASSERT_EQ(runProgram("render --chord C 0 --left-handed -o " + out("left.png")).status, 0);
    EXPECT_EQ(pngSize(fileBytes(directory / "left.png")), std::make_pair(1056, 461));
}

// Clear diagrams add a mark above each silent string and the legend, the page's last text,
// below the last row on a page grown to hold it; every other text is written as ever.
TEST_F(RenderTest, ClearDiagramsAddMarksAndALegend) {
    ASSERT_EQ(runProgram("render --chord C 0 -o " + out("plain.svg")).status, 0);
    ASSERT_EQ(runProgram("render --chord C 0 --clear-diagrams -o " + out("clear.svg")).status, 0);
    const auto plain = svgTexts(fileBytes(directory / "plain.svg"));
    const auto clear = svgTexts(fileBytes(directory / "clear.svg"));
    ASSERT_FALSE(clear.empty());
    EXPECT_EQ(clear.back().first.rfind("Black dot: fretted string", 0), 0u);
    std::size_t matched = 0;
    int marks = 0;
    for (std::size_t i = 0; i + 1 < clear.size(); ++i) {
        if (matched < plain.size() && clear[i] == plain[matched]) {
            ++matched;
        } else {
            ++marks;
        }
    }
    EXPECT_EQ(matched, plain.size());
    EXPECT_EQ(marks, 7);  // the silent strings of C major's first twelve fingerings
    ASSERT_EQ(runProgram("render --chord C 0 --clear-diagrams -o " + out("clear.png")).status, 0);
    EXPECT_EQ(pngSize(fileBytes(directory / "clear.png")).first, 1056);
    EXPECT_GT(pngSize(fileBytes(directory / "clear.png")).second, 461);
}

// Slash names title each fingering over another note than C, and the rows stand further apart
// for the titles; every other text is written as ever.
TEST_F(RenderTest, SlashNamesTitleTheFingeringsOverAnotherBass) {
    ASSERT_EQ(runProgram("render --chord C 0 -o " + out("plain.svg")).status, 0);
    ASSERT_EQ(runProgram("render --chord C 0 --slash-names -o " + out("slash.svg")).status, 0);
    const auto plain = svgTexts(fileBytes(directory / "plain.svg"));
    std::vector<std::string> others;
    std::vector<std::string> titles;
    for (const auto& [text, x] : svgTexts(fileBytes(directory / "slash.svg"))) {
        (text.find('/') == std::string::npos ? others : titles).push_back(text);
    }
    std::vector<std::string> plainTexts;
    for (const auto& [text, x] : plain) {
        plainTexts.push_back(text);
    }
    EXPECT_EQ(others, plainTexts);
    // The first twelve fingerings: over E, G, E, G, G, G, G, E, C, C, E and E.
    EXPECT_EQ(titles, (std::vector<std::string>{"C/E", "C/G", "C/E", "C/G", "C/G", "C/G", "C/G",
                                                "C/E", "C/E", "C/E"}));
    ASSERT_EQ(runProgram("render --chord C 0 --slash-names -o " + out("slash.png")).status, 0);
    EXPECT_EQ(pngSize(fileBytes(directory / "slash.png")).first, 1056);
    EXPECT_GT(pngSize(fileBytes(directory / "slash.png")).second, 461);
}

TEST_F(RenderTest, ChoosesThePage) {
    const std::string ninth = "render --chord C 8 --span regular --size 3 ";  // 91 fingerings
    EXPECT_EQ(runProgram(ninth + "--page 11 -o " + out("last.png")).status, 0);
    const ProgramRun beyond = runProgram(ninth + "--page 12 -o " + out("beyond.png"));
    EXPECT_EQ(beyond.status, 2);
    EXPECT_EQ(beyond.output, "melvore-cli: --page must be a whole number from 1 to 11, not '12'\n");
    EXPECT_FALSE(fs::exists(directory / "beyond.png"));
    // A chord without fingerings still has its empty page.
    const ProgramRun none = runProgram("render --mask 4095 -o " + out("none.png"));
    EXPECT_EQ(none.status, 0);
    EXPECT_TRUE(fs::exists(directory / "none.png"));
}

TEST_F(RenderTest, DrawsTheChordOfASymbol) {
    // Without a slash a symbol's page is its notes' page; a slash chord's is another.
    ASSERT_EQ(runProgram("render --symbol F#m7b5 -o " + out("typed.png")).status, 0);
    ASSERT_EQ(runProgram("render --notes 'F# A C E' -o " + out("notes.png")).status, 0);
    EXPECT_EQ(fileBytes(directory / "typed.png"), fileBytes(directory / "notes.png"));
    ASSERT_EQ(runProgram("render --symbol C/E -o " + out("slash.png")).status, 0);
    ASSERT_EQ(runProgram("render --chord C 0 -o " + out("c.png")).status, 0);
    EXPECT_NE(fileBytes(directory / "slash.png"), fileBytes(directory / "c.png"));
}

TEST_F(RenderTest, RejectsBadArgumentsWithOneLine) {
    const std::vector<std::string> bad = {
        "render --chord C 0",
        "render --chord C 0 -o " + out("c.gif"),
        "render --chord C 0 -o " + out("no-extension"),
        "render --chord C 0 --page 0 -o " + out("c.png"),
        "render --chord C 0 --page 2 -o " + out("c.png"),
        "render --chord C 0 --size 7 -o " + out("c.png"),
        "render --chord C 0 --shade -o " + out("c.png"),
        "render -o " + out("c.png"),
        "render --mask 1 --chord C 0 -o " + out("c.png"),
        "render --symbol Cmaj8 -o " + out("c.png"),
        "render --symbol C --chord C 0 -o " + out("c.png"),
        "render --chord C 0 -o",
    };
    for (const std::string& arguments : bad) {
        const ProgramRun run = runProgram(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
        EXPECT_EQ(run.output.rfind("melvore-cli: ", 0), 0u) << run.output;
    }
    EXPECT_TRUE(fs::is_empty(directory));
}

TEST(RenderCommand, IsOfferedByTheProgramOnly) {
    const ProgramRun help = runProgram("--help");
    EXPECT_NE(help.output.find("  render (--mask N"), std::string::npos);
    // In process, as the fuzzer calls it, there is no command that writes files.
    const std::vector<std::string> words = {"render", "--chord", "C", "0", "-o", "x.png"};
    std::ostringstream out, err;
    EXPECT_EQ(runCli(words, out, err), 2);
    EXPECT_EQ(err.str(), "melvore-cli: unknown command 'render' (try --help)\n");
}

TEST(RenderCommand, ExtraCommandsRunBesideTheBuiltInOnes) {
    const CommandTable extra = {{"echo",
                                 {[&](Arguments& arguments, std::ostream& out, std::ostream&) {
                                      while (!arguments.done()) {
                                          out << arguments.take();
                                      }
                                  },
                                  "  echo WORD...\n"}}};
    std::ostringstream out, err;
    const std::vector<std::string> words = {"echo", "a", "b"};
    EXPECT_EQ(runCli(words, out, err, extra), 0);
    EXPECT_EQ(out.str(), "ab");
    std::ostringstream help;
    const std::vector<std::string> helpWords = {"--help"};
    EXPECT_EQ(runCli(helpWords, help, err, extra), 0);
    EXPECT_EQ(help.str().substr(help.str().size() - 15), "  echo WORD...\n");
}

}  // namespace
}  // namespace melvore::cli
