/*
 * Runs melvore-cli as a separate process to test export, which writes a chord's fingerings or a
 * scratch pad as a ChordPro or MusicXML sheet, and import, which reads a ChordPro sheet and prints
 * it as scratch-pad JSON. Import's output is parsed back with padFromJson, so a round trip can be
 * compared with what voicings prints. Each test works in the folder ProgramTest makes and removes,
 * and error cases check both the exit status and the last line of output.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/pad_json.h"
#include "program_test.h"

namespace melvore::cli {
namespace {

using test::ProgramRun;

// A scratch pad as "html read" prints one: C with fingers, and a barre without a title.
constexpr const char* kPad =
    R"({"pageTitle": "Set", "loadedName": "", "entries": [)"
    R"({"frets": [null, 3, 2, 0, 1, 0], "baseFret": 1, "showTitle": false, )"
    R"("fingerWord": 852480, "upperTitle": "C", "lowerTitle": "open"}, )"
    R"({"frets": [6, 8, 8, 7, 6, 6], "baseFret": 6, "upperTitle": ""}]})";

// Adds to ProgramTest the two helpers these tests need: a shell-quoted file path and a way to
// write input files into the test's folder.
class SheetCommandsTest : public ProgramTest {
protected:
    // The file's path, quoted for the shell.
    std::string path(const std::string& name) const {
        // Single quotes keep a path with spaces as one word on the shell line runProgram runs.
        std::string quoted(1, '\'');
        quoted.append(out(name)).push_back('\'');
        return quoted;
    }
    void put(const std::string& name, const std::string& text) const {
        // Binary mode writes the text unchanged, so each test controls every byte the program
        // reads.
        std::ofstream(directory / name, std::ios::binary) << text;
    }
};

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A final newline adds no empty line, and a last line without one is still kept.
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// "x 3 2 0 1 0": the frets as voicings prints them.
std::string fretsText(const ScratchPadEntry& entry) {
    std::string text;
    // stringFret holds the 1st string at index 0, so walking from 5 down prints the 6th string
    // first, as voicings does.
    for (int string = 5; string >= 0; --string) {
        const int fret = entry.stringFret[static_cast<std::size_t>(string)];
        if (!text.empty()) {
            text += ' ';
        }
        // Any value above 20, the top of the range the JSON reader accepts, prints as x; this
        // covers kNotPlayed.
        text += fret > 20 ? std::string("x") : std::to_string(fret);
    }
    return text;
}

// Every fingering voicings lists goes out, one definition each, and import gives them back.
TEST_F(SheetCommandsTest, ExportsEveryFingeringOfAChordAndImportsThemBack) {
    const std::vector<std::string> voicings = linesOf(runProgram("voicings --chord D 13").output);
    ASSERT_GT(voicings.size(), 2u);
    const ProgramRun exported = runProgram("export --chordpro --chord D 13 -o " + path("Dm7.cho"));
    ASSERT_EQ(exported.status, 0) << exported.output;
    EXPECT_EQ(exported.output, "");
    const std::vector<std::string> sheet = linesOf(fileBytes(directory / "Dm7.cho"));
    // The first line of voicings' output is not a fingering, so the sheet has one define line
    // fewer than that output has lines.
    ASSERT_EQ(sheet.size(), voicings.size() - 1);
    EXPECT_TRUE(sheet[0].starts_with("{define: D_minor_seventh base-fret ")) << sheet[0];

    const ProgramRun imported = runProgram("import " + path("Dm7.cho"));
    ASSERT_EQ(imported.status, 0) << imported.output;
    const LoadedPage pad = padFromJson(imported.output);
    // Import sets the default page title and takes the loaded name from the file's name without
    // its extension.
    EXPECT_EQ(pad.pageTitle, "Scratch Pad");
    EXPECT_EQ(pad.loadedName, "Dm7");
    ASSERT_EQ(pad.entries.size(), sheet.size());
    for (std::size_t i = 0; i < pad.entries.size(); ++i) {
        // Voicings prints each fingering's frets, two spaces, then "window"; the entries must come
        // back in the same order as voicings lists them.
        EXPECT_EQ(fretsText(pad.entries[i]) + "  ",
                  voicings[i + 1].substr(0, voicings[i + 1].find("window")))
            << i;
    }
}

TEST_F(SheetCommandsTest, ExportsAScratchPadInEitherFormat) {
    put("pad.json", kPad);
    ASSERT_EQ(
        runProgram("export --scratchpad " + path("pad.json") + " --chordpro -o " + path("pad.cho"))
            .status,
        0);
    // The first entry is defined under its upper title even though showTitle is false, and gets a
    // fingers list from its fingerWord; the second has an empty title, so its define line is named
    // by the chord its frets make, and it has no fingers list.
    EXPECT_EQ(fileBytes(directory / "pad.cho"),
              "{define: C base-fret 1 frets x 3 2 0 1 0 fingers 0 3 2 0 1 0}\n"
              "{define: Bb_major base-fret 6 frets 1 3 3 2 1 1}\n");
    // The options are given in another order here, with -o before --scratchpad.
    ASSERT_EQ(
        runProgram("export --musicxml -o " + path("pad.xml") + " --scratchpad " + path("pad.json"))
            .status,
        0);
    const std::string score = fileBytes(directory / "pad.xml");
    EXPECT_TRUE(score.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\""));
    EXPECT_NE(score.find("<work-title>Set</work-title>"), std::string::npos);
    // With two entries the score must reach at least a second measure.
    EXPECT_NE(score.find("<measure number=\"2\">"), std::string::npos);
}

TEST_F(SheetCommandsTest, ImportNamesEachLineItSkips) {
    put("song.cho", "{title: Song}\n{define: Am}\n{define: E frets 0 2 2 1 0 0}\n{chord: X}\n");
    const ProgramRun run = runProgram("import " + path("song.cho"));
    EXPECT_EQ(run.status, 0);
    // Each skipped line is named by file and 1-based line number, and these messages come before
    // the JSON in the output.
    const std::string skipped = "melvore-cli: " + out("song.cho") +
                                ":2: cannot read this line: the chord gives no frets\n"
                                "melvore-cli: " +
                                out("song.cho") +
                                ":4: cannot read this line: the chord gives no frets\n";
    ASSERT_TRUE(run.output.starts_with(skipped)) << run.output;
    EXPECT_EQ(padFromJson(run.output.substr(skipped.size())).entries.size(), 1u);

    std::string many;
    // 37 defines, one over the cap: import still succeeds, keeps the first 36 and says so before
    // the JSON.
    for (int i = 0; i < 37; ++i) {
        many += "{define: E frets 0 2 2 1 0 0}\n";
    }
    put("many.cho", many);
    const ProgramRun capped = runProgram("import " + path("many.cho"));
    EXPECT_EQ(capped.status, 0);
    EXPECT_TRUE(capped.output.starts_with("melvore-cli: " + out("many.cho") +
                                          ": more than 36 chords: the first 36 were read\n"))
        << capped.output;
}

// Wrong words are usage errors (2); a command that cannot do its work fails with one line (1).
TEST_F(SheetCommandsTest, SaysWhatIsWrongWithItsStatus) {
    put("empty.cho", "{title: Nothing}\n");
    put("pad.json", kPad);
    struct Case {
        std::string arguments;
        int status;
        std::string output;
    };
    // Status 2 covers missing, extra, conflicting or unknown words; status 1 is for commands that
    // were given well-formed words but cannot finish: an empty chord, a sheet with no chord, or a
    // file that cannot be opened.
    const Case cases[] = {
        {"export --chord C 0 -o x.cho", 2, "export needs --chordpro or --musicxml"},
        {"export --chordpro --musicxml --chord C 0 -o x", 2,
         "export writes one of --chordpro and --musicxml"},
        {"export --chordpro --chord C 0", 2, "export needs the sheet's file: -o FILE"},
        {"export --chordpro -o x.cho", 2, "export needs either --scratchpad PAD.json or one chord"},
        {"export --chordpro --chord C 0 --scratchpad " + path("pad.json") + " -o x", 2,
         "export needs either --scratchpad PAD.json or one chord"},
        {"export --chordpro --mask 1 --chord C 0 -o x", 2,
         "export needs exactly one of --mask, --notes and --chord"},
        {"export --chordpro --chord C 0 --page 2 -o x", 2, "unknown argument '--page' for export"},
        {"import", 2, "import needs the sheet's file: import FILE"},
        {"import a.cho b.cho", 2, "unknown argument 'b.cho' for import"},
        {"export --musicxml --mask 4095 -o " + path("x.xml"), 1,
         "nothing to export: the chord has no fingerings"},
        {"import " + path("empty.cho"), 1, out("empty.cho") + ": no chord to read"},
        {"import " + path("none.cho"), 1, "File open error: " + out("none.cho")},
    };
    for (const Case& c : cases) {
        const ProgramRun run = runProgram(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments;
        // A chord without fingerings is said first, as the window says it.
        EXPECT_TRUE(run.output.ends_with("melvore-cli: " + c.output + "\n")) << run.output;
    }
    // The failed MusicXML export must not leave a partial file behind.
    EXPECT_FALSE(std::filesystem::exists(directory / "x.xml"));
    const std::string help = runProgram("--help").output;
    // Help must list both commands with their usage lines.
    EXPECT_NE(help.find("\n  export (--chordpro | --musicxml) -o FILE"), std::string::npos);
    EXPECT_NE(help.find("\n  import FILE\n"), std::string::npos);
}

}  // namespace
}  // namespace melvore::cli
