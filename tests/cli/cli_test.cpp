/*
 * Drives the command-line interface in process through run, which hands the words to runCli and
 * keeps the exit status and both streams, so each test can check exact text without starting a
 * program. The tests cover naming notes and symbols, listing voicings from a mask, notes,
 * directory chord or symbol, the chord directory, and usage errors. Every usage error tested here
 * ends with status 2, nothing on the output stream and one error line that starts with the
 * program's prefix. Only the last test, built when MELVORE_CLI_PATH is defined, starts the
 * installed program and checks its exit status.
 */
#include <gtest/gtest.h>

#include "cli_run.h"
#include "support/program_run.h"

namespace melvore::cli {
namespace {

TEST(CliName, NamesTheNotes) {
    // Three notes give one line with the chord's name; when the notes have several names, they are
    // joined by colons on that same line, as the next expectation shows.
    EXPECT_EQ(run({"name", "C", "E", "G"}).out, "C major\n");
    EXPECT_EQ(run({"name", "A", "C#", "E", "F#"}).out, "F# minor seventh:A maj sixth\n");
    // --json may come before or after the notes, as this call and the next show; a flat among the
    // notes, here Bb, turns up as a nonzero flatFlags.
    EXPECT_EQ(run({"name", "--json", "Bb", "D", "F"}).out,
              "{\"mask\": 290, \"flatFlags\": 2, \"named\": true, \"name\": \"Bb major\"}\n");
    // Notes with no chord name still succeed: named is false and the name field carries a fixed
    // text instead of a name.
    EXPECT_EQ(run({"name", "C", "D", "F#", "--json"}).out,
              "{\"mask\": 552, \"flatFlags\": 0, \"named\": false, "
              "\"name\": \"No chord id found\"}\n");
}

TEST(CliVoicings, ListsTheFingeringsOfADirectoryChordAsJson) {
    // Directory chords are picked by root and type number; type 0 of C is C major.
    const CliRun result = run({"voicings", "--chord", "C", "0", "--json"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string& json = result.out;
    // rfind with start 0 can only match at position 0, so this checks the whole head of the JSON
    // up to the first voicing. Symbol and bass are null when no symbol was given, and span and
    // shapes default to reduced and complete.
    EXPECT_EQ(json.rfind("{\"mask\": 1160, \"flatFlags\": 0, \"name\": \"C major\", \"symbol\": "
                         "null, \"bass\": null, \"span\": \"reduced\", \"shapes\": \"complete\", "
                         "\"tuning\": [\"E\", \"A\", \"D\", \"G\", \"B\", \"E\"], \"capo\": 0, "
                         "\"count\": 12, \"voicings\": [{\"frets\": [0, 3, 2, 0, 1, 0], "
                         "\"window\": 0}, ",
                         0),
              0u)
        << json;
}

TEST(CliVoicings, TakesMaskNotesSpanAndTuning) {
    // A major's second row leaves the 1st and 6th strings silent.
    EXPECT_NE(run({"voicings", "--mask", "145", "--json"})
                  .out.find("{\"frets\": [null, 4, 2, 2, 2, null], \"window\": 2}"),
              std::string::npos);
    // The regular span lists more fingerings of C major than the twelve of the default span.
    EXPECT_NE(run({"voicings", "--notes", "C E G", "--span", "regular", "--json"})
                  .out.find("\"count\": 20"),
              std::string::npos);
    const CliRun text = run({"voicings", "--notes", "A,C#,E"});
    // "A major\n" takes eight characters, so searching for a newline from index 8 skips the first
    // line's end and finds the second's. The substring is the name line plus the first fingering,
    // its frets in the same order as the tuning.
    EXPECT_EQ(text.out.substr(0, text.out.find('\n', 8) + 1), "A major\n0 0 2 2 2 0  window 0\n");
    // open-c is a named tuning whose notes the JSON lists; with it, all six open strings form one
    // of the fingerings.
    const CliRun openC = run({"voicings", "--chord", "C", "0", "--tuning", "open-c", "--json"});
    EXPECT_NE(openC.out.find("\"tuning\": [\"C\", \"G\", \"C\", \"G\", \"C\", \"E\"]"),
              std::string::npos);
    EXPECT_NE(openC.out.find("[0, 0, 0, 0, 0, 0]"), std::string::npos);
    // A tuning can also be given as six comma-separated note names, which the JSON echoes back.
    const CliRun dadgad = run({"voicings", "--mask", "32", "--tuning", "D,A,D,G,A,D", "--json"});
    EXPECT_NE(dadgad.out.find("\"tuning\": [\"D\", \"A\", \"D\", \"G\", \"A\", \"D\"]"),
              std::string::npos);
}

TEST(CliVoicings, ListsPlayerShapesWhenAsked) {
    // In text, a silent string prints as x where the JSON has null.
    const CliRun text = run({"voicings", "--chord", "C", "0", "--shapes", "player"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out.substr(0, text.out.find('\n', 8) + 1), "C major\nx 3 2 0 1 0  window 0\n");
    const CliRun json = run({"voicings", "--notes", "D F# A", "--shapes", "player", "--json"});
    // Player shapes keep the default reduced span and are named in the JSON header.
    EXPECT_NE(json.out.find("\"span\": \"reduced\", \"shapes\": \"player\", \"tuning\""),
              std::string::npos)
        << json.out;
    EXPECT_NE(json.out.find("\"voicings\": [{\"frets\": [null, null, 0, 2, 3, 2]"),
              std::string::npos)
        << json.out;
    // Asked for by name, the complete list is the list given without --shapes.
    const CliRun complete =
        run({"voicings", "--chord", "C", "0", "--shapes", "complete", "--json"});
    const CliRun plain = run({"voicings", "--chord", "C", "0", "--json"});
    EXPECT_NE(plain.out.find(" \"shapes\": \"complete\","), std::string::npos) << plain.out;
    // Asking for --shapes complete changes nothing: the output matches the plain run byte for
    // byte.
    EXPECT_EQ(complete.out, plain.out);
}

TEST(CliSymbols, GiveTheChordOfASymbol) {
    // A slash symbol reports its chord and its bass note separately. The mask is C major's own,
    // 1160, so the bass adds nothing to it.
    const CliRun slash = run({"voicings", "--symbol", "C/E", "--json"});
    ASSERT_EQ(slash.status, 0) << slash.err;
    EXPECT_NE(slash.out.find("\"name\": \"C major\", \"symbol\": \"C/E\", \"bass\": \"E\","),
              std::string::npos)
        << slash.out;
    EXPECT_NE(slash.out.find("\"mask\": 1160,"), std::string::npos);
    EXPECT_NE(slash.out.find("\"voicings\": [{\"frets\": [0, 3, 2, 0, 1, 0]"), std::string::npos);
    // Only C major's fingerings over an E: fewer than its twelve.
    EXPECT_EQ(slash.out.find("\"count\": 12,"), std::string::npos);

    const CliRun halfDiminished = run({"voicings", "--symbol", "F#m7b5", "--json"});
    // Without a slash, bass is null and the name is whatever naming the notes gives, several names
    // joined by colons.
    EXPECT_NE(halfDiminished.out.find("\"name\": \"Am6:F#m7th dim 5th:C maj 6th dim 5th\", "
                                      "\"symbol\": \"F#m7b5\", \"bass\": null,"),
              std::string::npos)
        << halfDiminished.out;
    // Without a slash the fingerings are those of the notes.
    const CliRun notes = run({"voicings", "--notes", "F# A C E"});
    // The text output for the symbol equals the output for its notes spelled out.
    EXPECT_EQ(run({"voicings", "--symbol", "F#m7b5"}).out, notes.out);

    EXPECT_EQ(run({"name", "--symbol", "F#m7b5"}).out, "Am6:F#m7th dim 5th:C maj 6th dim 5th\n");
    // A symbol whose notes have no chord name still works: named is false and the symbol itself
    // stands as the name.
    EXPECT_EQ(run({"name", "--symbol", "Cadd9", "--json"}).out,
              "{\"mask\": 1192, \"flatFlags\": 0, \"named\": false, \"name\": \"Cadd9\"}\n");
    // The symbol and its four notes give identical JSON, flatFlags included.
    EXPECT_EQ(run({"name", "--json", "--symbol", "Bb7"}).out,
              run({"name", "--json", "Bb", "D", "F", "Ab"}).out);
}

TEST(CliSymbols, AnUnknownSymbolNamesTheNearestInOneLine) {
    // Both commands refuse an unknown symbol in the same way.
    for (const char* command : {"voicings", "name"}) {
        const CliRun result = run({command, "--symbol", "Cmaj8"});
        // Status 2, nothing on the output stream, and one error line that suggests three known
        // symbols close to the unknown one.
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err,
                  "melvore-cli: unknown chord symbol 'Cmaj8'; nearest: Cmaj, Cmaj7, Cmaj9\n");
    }
}

TEST(CliVoicings, ReportsAChordWithoutFingerings) {
    // 4095 is the largest mask accepted, since 4096 is refused below. Here it gives no name and no
    // fingerings, yet the status stays 0; only a line on the error stream says why.
    const CliRun result = run({"voicings", "--mask", "4095", "--json"});
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.out.find("\"name\": \"\""), std::string::npos);
    EXPECT_NE(result.out.find("\"count\": 0, \"voicings\": []"), std::string::npos);
    EXPECT_EQ(result.err, "melvore-cli: No chords found for selected span\n");
}

TEST(CliDirectory, ListsEveryRootAndType) {
    const CliRun text = run({"directory"});
    // One line per root and type: twelve roots times 37 types, numbered 0 to 36, since type 37 is
    // refused.
    EXPECT_EQ(std::count(text.out.begin(), text.out.end(), '\n'), 12 * 37);
    // Text lines are tab-separated, starting with root and type number and carrying the name and
    // mask.
    EXPECT_EQ(text.out.substr(0, text.out.find('\n')), "A\t0\tA  major\t145\t0");
    EXPECT_NE(text.out.find("C#/Db\t1\tC# minor\t2192\t0\n"), std::string::npos);
    // With --short and --json, each entry is one object whose name is a short symbol; a flat-keyed
    // root is spelled with its flat.
    const CliRun brief = run({"directory", "--short", "--json"});
    EXPECT_NE(brief.out.find("{\"root\": \"G#/Ab\", \"rootBit\": 2048, \"type\": 20, \"name\": "
                             "\"Abmaj7\", \"mask\": 3144, \"flatFlags\": 17}"),
              std::string::npos);
}

TEST(CliErrors, RejectsBadArgumentsWithOneLine) {
    // Each case is refused as a usage error. The cases include: no command, an unknown command or
    // option, notes that are unknown, lower-case or the same pitch twice, seven notes, and numbers
    // out of range or not whole. Others leave out a value, give two ways of choosing a chord, or
    // repeat --symbol.
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"chords"},
        {"name"},
        {"name", "H"},
        {"name", "c"},
        {"name", "A#", "Bb"},
        {"name", "C", "C"},
        {"name", "A", "B", "C", "D", "E", "F", "G"},
        {"name", "--jsn", "C"},
        {"voicings"},
        {"voicings", "--mask"},
        {"voicings", "--mask", "4096"},
        {"voicings", "--mask", "-1"},
        {"voicings", "--mask", "12abc"},
        {"voicings", "--mask", "99999999999999999999"},
        {"voicings", "--mask", "1", "--notes", "C"},
        {"voicings", "--chord", "C"},
        {"voicings", "--chord", "C", "37"},
        {"voicings", "--chord", "X", "0"},
        {"voicings", "--mask", "1", "--tuning", "dadgad"},
        {"voicings", "--mask", "1", "--tuning", "D,A,D,G,B"},
        {"voicings", "--mask", "1", "--tuning", "D,A,D,G,B,Q"},
        {"voicings", "--mask", "1", "--span", "wide"},
        {"voicings", "--mask", "1", "--shapes", "easy"},
        {"voicings", "--mask", "1", "--shapes"},
        {"voicings", "--mask", "1", "--capo", "13"},
        {"voicings", "--mask", "1", "--capo", "-1"},
        {"voicings", "--mask", "1", "--capo", "two"},
        {"voicings", "--mask", "1", "--capo"},
        {"voicings", "--notes", ""},
        {"voicings", "--symbol"},
        {"voicings", "--symbol", "H7"},
        {"voicings", "--symbol", "C", "--chord", "C", "0"},
        {"voicings", "--notes", "C E G", "--symbol", "C"},
        {"voicings", "--symbol", "C", "--symbol", "D"},
        {"name", "--symbol", "C", "C", "E", "G"},
        {"name", "--symbol", "C", "--symbol", "D"},
        {"directory", "--long"},
    };
    for (const auto& words : bad) {
        const CliRun result = run(words);
        // joined serves only as the message printed when a check fails, naming the case.
        std::string joined;
        for (const auto& word : words)
            joined += word + ' ';
        EXPECT_EQ(result.status, 2) << joined;
        EXPECT_TRUE(result.out.empty()) << joined;
        // Exactly one newline: the error is a single line.
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << joined;
        // rfind from 0 checks that the line starts with the program's prefix.
        EXPECT_EQ(result.err.rfind("melvore-cli: ", 0), 0u) << joined;
    }
}

// The installed program itself: its exit status and streams. A build without Qt has no
// program (its render command draws with Qt).
#ifdef MELVORE_CLI_PATH
TEST(CliProgram, ExitsWithZeroOrTwo) {
    // Starts the installed program. ProgramRun's output also holds the error line, as the badMask
    // check shows.
    const test::ProgramRun voicings =
        test::runProgram(MELVORE_CLI_PATH, "voicings --chord C 0 --json");
    EXPECT_EQ(voicings.status, 0);
    EXPECT_NE(voicings.output.find("\"count\": 12"), std::string::npos);
    const test::ProgramRun badMask = test::runProgram(MELVORE_CLI_PATH, "voicings --mask 5000");
    EXPECT_EQ(badMask.status, 2);
    EXPECT_EQ(badMask.output.rfind("melvore-cli: --mask must be", 0), 0u) << badMask.output;
    // --help exits with 0.
    EXPECT_EQ(test::runProgram(MELVORE_CLI_PATH, "--help").status, 0);
}
#endif

}  // namespace
}  // namespace melvore::cli
