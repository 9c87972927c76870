/*
 * Runs melvore-cli print, which writes PDF files, and inspects pages through pdfPage, a grey
 * raster of one page, by checking for ink in areas given as fractions of the page. The tests cover
 * page count and numbering for a chord with many fingerings, a tuning line printed only for a
 * tuning other than the default, and the fretboard on one landscape page. They also cover a
 * scratch pad split over pages, and failures that leave no file, with status 1 for nothing to
 * print or unreadable input and 2 for usage errors.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "program_test.h"
#include "support/pdf_pages.h"

namespace melvore::cli {
namespace {

namespace fs = std::filesystem;

using test::GreyPage;
using test::pdfPage;
using test::pdfPageCount;
using test::ProgramRun;

// C type 8 has 91 fingerings in the regular span: 11 pages at three to a row.
constexpr const char* kNinetyOne = "--chord C 8 --span regular";

// Parts of an A4 page, as fractions of its width and height, 10 points inside the edges.
struct Area {
    // Fractions from 0 to 1, measured from the page's left and top edges; top is less than bottom.
    double left, top, right, bottom;
};
// The first two frames of the top row; the second holds ink only when a page has at least two
// fingerings.
constexpr Area kFirstFrame{0.02, 0.03, 0.25, 0.15};
constexpr Area kSecondFrame{0.32, 0.03, 0.55, 0.15};
constexpr Area kTopRight{0.72, 0.0, 1.0, 0.04};  // where the tuning line stands at u = 40
// The page number "- m -" below three rows of frames (four inches in at u = 80).
constexpr Area kPageNumberAtThree{0.38, 0.88, 0.58, 0.93};

bool inkIn(const GreyPage& page, const Area& area) {
    // Passes the area's four fractions on to GreyPage::inkIn.
    return page.inkIn(area.left, area.top, area.right, area.bottom);
}

// The pixels of an area, to tell two page numbers apart.
std::vector<int> pixelsIn(const GreyPage& page, const Area& area) {
    std::vector<int> pixels;
    // The fractions are scaled by the page size and truncated, with the end row and column left
    // out; pixels are taken row by row at index y * width + x.
    for (int y = static_cast<int>(area.top * page.height);
         y < static_cast<int>(area.bottom * page.height); ++y) {
        for (int x = static_cast<int>(area.left * page.width);
             x < static_cast<int>(area.right * page.width); ++x) {
            pixels.push_back(page.pixels[static_cast<std::size_t>(y * page.width + x)]);
        }
    }
    return pixels;
}

using PrintTest = ProgramTest;

TEST_F(PrintTest, PrintsEveryPageOfTheChordWithItsNumber) {
    // --size 3 puts three frames to a row and three rows to a page, nine fingerings in all:
    // ceil(91 / 9) = 11 pages, the last holding 91 - 90 = 1.
    const ProgramRun run =
        runProgram(std::string("print ") + kNinetyOne + " --size 3 -o " + out("chord.pdf"));
    ASSERT_EQ(run.status, 0) << run.output;
    // Success prints nothing.
    EXPECT_EQ(run.output, "");
    const std::string pdf = out("chord.pdf");
    ASSERT_EQ(pdfPageCount(pdf), 11);

    const GreyPage first = pdfPage(pdf, 1);
    const GreyPage last = pdfPage(pdf, 11);
    ASSERT_FALSE(first.pixels.empty());
    // Chord pages are portrait.
    EXPECT_FALSE(first.landscape());
    EXPECT_TRUE(inkIn(first, kFirstFrame));
    EXPECT_TRUE(inkIn(first, kSecondFrame));
    // The last page holds the one fingering left over from ten pages of nine.
    EXPECT_TRUE(inkIn(last, kFirstFrame));
    EXPECT_FALSE(inkIn(last, kSecondFrame));
    EXPECT_TRUE(inkIn(first, kPageNumberAtThree));
    EXPECT_TRUE(inkIn(last, kPageNumberAtThree));
    // Same area, different pixels: the two page numbers differ.
    EXPECT_NE(pixelsIn(first, kPageNumberAtThree), pixelsIn(last, kPageNumberAtThree))
        << "pages 1 and 11 carry different numbers";
}

TEST_F(PrintTest, OnlyOtherTuningsAreNamedAtTheTop) {
    // A pad with one C major entry, so both the pad and the chord are printed with and without a
    // tuning.
    std::ofstream(out("pad.json"))
        << R"({"pageTitle": "Pad", "loadedName": "", "entries": [{"frets": [null, 3, 2, 0, 1, 0],)"
           R"( "baseFret": 1, "flatFlags": 0, "showTitle": false, "fingerWord": 0,)"
           R"( "upperTitle": "", "lowerTitle": ""}]})";
    // Both a directory chord and a scratch pad must follow the rule.
    for (const std::string& shown :
         {std::string("--chord C 0"), "--scratchpad " + out("pad.json")}) {
        // open-d goes to d.pdf and the default tuning to e.pdf; only d.pdf should have ink in the
        // top right.
        ASSERT_EQ(runProgram("print " + shown + " --tuning open-d -o " + out("d.pdf")).status, 0);
        ASSERT_EQ(runProgram("print " + shown + " -o " + out("e.pdf")).status, 0);
        // The line is small: looked at closer than the frames.
        EXPECT_TRUE(inkIn(pdfPage(out("d.pdf"), 1, 72), kTopRight)) << shown;
        EXPECT_FALSE(inkIn(pdfPage(out("e.pdf"), 1, 72), kTopRight)) << shown;
    }
}

TEST_F(PrintTest, FretboardIsOneLandscapePage) {
    const ProgramRun run =
        runProgram("print --fretboard --notes 'C E G' --tuning open-d -o " + out("board.pdf"));
    ASSERT_EQ(run.status, 0) << run.output;
    ASSERT_EQ(pdfPageCount(out("board.pdf")), 1);
    const GreyPage board = pdfPage(out("board.pdf"), 1);
    EXPECT_TRUE(board.landscape());
    // The band from 10% to 90% across and from 15% to 45% down holds the strings and frets.
    EXPECT_TRUE(board.inkIn(0.1, 0.15, 0.9, 0.45)) << "strings and frets";
}

TEST_F(PrintTest, ScratchPadPrintsKEntriesToAPage) {
    std::ofstream json(out("pad.json"));
    // Ten entries at --size 3: nine fill the first page and one is left for the second.
    json << R"({"pageTitle": "Ten", "loadedName": "ten.html", "entries": [)";
    for (int entry = 0; entry < 10; ++entry) {
        json << (entry == 0 ? "" : ",")
             << R"({"frets": [null, 3, 2, 0, 1, 0], "baseFret": 0, "flatFlags": 0,)"
             << R"("showTitle": true, "fingerWord": 0, "upperTitle": "C", "lowerTitle": ""})";
    }
    json << "]}";
    // Closing flushes the file before the program reads it.
    json.close();
    const ProgramRun run =
        runProgram("print --scratchpad " + out("pad.json") + " --size 3 -o " + out("pad.pdf"));
    ASSERT_EQ(run.status, 0) << run.output;
    ASSERT_EQ(pdfPageCount(out("pad.pdf")), 2);
    const GreyPage second = pdfPage(out("pad.pdf"), 2);
    EXPECT_TRUE(second.inkIn(0.02, 0.05, 0.25, 0.2));
    EXPECT_FALSE(second.inkIn(0.32, 0.05, 0.55, 0.2)) << "one entry on the second page";
}

TEST_F(PrintTest, NothingToPrintFailsAndWritesNothing) {
    // An empty pad, a pad with two frets and no baseFret, a missing file, and a path that exists
    // but cannot be read from its start each fail with status 1.
    std::ofstream(out("empty.json")) << R"({"pageTitle": "Nothing", "entries": []})";
    std::ofstream(out("broken.json")) << R"({"entries": [{"frets": [1, 2]}]})";
    struct Case {
        std::string arguments;
        std::string message;
    };
    for (const Case& c : {
             Case{"--mask 4095", "nothing to print: the chord has no fingerings"},
             Case{"--scratchpad " + out("empty.json"),
                  "nothing to print: the scratch pad is empty"},
             Case{"--scratchpad " + out("broken.json"), "\"frets\" must list six frets"},
             Case{"--scratchpad " + out("missing.json"), "cannot read"},
             Case{"--scratchpad /proc/self/mem", "cannot read"},
         }) {
        const ProgramRun run = runProgram("print " + c.arguments + " -o " + out("none.pdf"));
        EXPECT_EQ(run.status, 1) << c.arguments;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        // A failed print writes no PDF.
        EXPECT_FALSE(fs::exists(out("none.pdf"))) << c.arguments;
    }
}

TEST_F(PrintTest, RejectsBadArguments) {
    for (const std::string& arguments : {
             // Usage errors with status 2: no -o, no chord, two sources of chords, --page, and
             // size 7.
             std::string("print --chord C 0"),
             std::string("print -o x.pdf"),
             "print --chord C 0 --scratchpad pad.json -o " + out("x.pdf"),
             "print --chord C 0 --page 2 -o " + out("x.pdf"),
             "print --chord C 0 --size 7 -o " + out("x.pdf"),
         }) {
        const ProgramRun run = runProgram(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_EQ(run.output.rfind("melvore-cli: ", 0), 0u) << run.output;
    }
    // None of the refused calls wrote anything into the test's folder.
    EXPECT_TRUE(fs::is_empty(directory));
}

TEST_F(PrintTest, AFileThatCannotBeWrittenFails) {
    // A missing folder fails with status 1 rather than as a usage error.
    const ProgramRun run = runProgram("print --chord C 0 -o " + out("no/such/folder.pdf"));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("cannot write"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace melvore::cli
