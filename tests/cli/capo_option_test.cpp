/*
 * Checks the voicings command's --capo option: in each case the output with a capo must equal the
 * output for the tuning raised by that many semitones without one, both as text and as JSON, where
 * the echoed tuning and capo are cut out before comparing. A second test checks that the JSON
 * echoes the tuning as given, beside the capo.
 */
#include <gtest/gtest.h>

#include <array>

#include "cli_run.h"

namespace melvore::cli {
namespace {

// Note names by note index (0 = A).
constexpr std::array<const char*, 12> kNames = {"A",  "A#", "B", "C",  "C#", "D",
                                                "D#", "E",  "F", "F#", "G",  "G#"};

// A --tuning of six note indexes from the 6th string to the 1st, every one raised.
std::string raisedTuning(const std::array<int, 6>& notes, int semitones) {
    std::string text;
    for (const int note : notes) {
        if (!text.empty()) {
            text += ',';
        }
        // Wraps past G#: note 10, G, raised by 3 gives index 1, A#.
        text += kNames[(note + semitones) % 12];
    }
    return text;
}

// The JSON without the tuning it echoes and the capo.
std::string withoutTuning(std::string json) {
    // Cuts from the tuning field up to the count field, so the JSON must put tuning and capo
    // before count for the two outputs to compare.
    const std::size_t from = json.find("\"tuning\"");
    const std::size_t to = json.find("\"count\"");
    return json.erase(from, to - from);
}

TEST(CliCapo, GivesWhatTheTuningRaisedByTheCapoGives) {
    // By note index, standard is E A D G B E, open G is D G D G B D and DADGAD is D A D G A D.
    constexpr std::array<int, 6> kStandard = {7, 0, 5, 10, 2, 7};
    constexpr std::array<int, 6> kOpenG = {5, 10, 5, 10, 2, 5};
    constexpr std::array<int, 6> kDadgad = {5, 0, 5, 10, 0, 5};
    struct Case {
        std::vector<std::string> chord;
        std::array<int, 6> tuning;
        std::string tuningName;
        int capo;
    };
    // A capo of 12 raises each string an octave, so that case's raised tuning has the same names
    // as the open one.
    const Case cases[] = {
        {{"--chord", "C", "0"}, kStandard, "standard", 2},
        {{"--notes", "A C E G"}, kOpenG, "open-g", 5},
        {{"--symbol", "C/E"}, kStandard, "standard", 3},
        {{"--chord", "D", "5", "--shapes", "player"}, kStandard, "standard", 4},
        {{"--mask", "145", "--span", "regular"}, kDadgad, "D,A,D,G,A,D", 12},
        {{"--symbol", "F#m7b5"}, kOpenG, "open-g", 1},
    };
    for (const Case& c : cases) {
        for (const bool json : {false, true}) {
            std::vector<std::string> capo = {"voicings", "--tuning", c.tuningName, "--capo",
                                             std::to_string(c.capo)};
            std::vector<std::string> raised = {"voicings", "--tuning",
                                               raisedTuning(c.tuning, c.capo)};
            // The same chord words and --json flag follow both commands, so the two runs differ
            // only in tuning and capo.
            for (auto* words : {&capo, &raised}) {
                words->insert(words->end(), c.chord.begin(), c.chord.end());
                if (json) {
                    words->push_back("--json");
                }
            }
            const CliRun withCapo = run(capo);
            const CliRun withTuning = run(raised);
            ASSERT_EQ(withCapo.status, 0) << withCapo.err;
            ASSERT_EQ(withTuning.status, 0) << withTuning.err;
            // Every case has fingerings to compare.
            EXPECT_FALSE(withCapo.out.empty()) << c.chord[1];
            // Guards against both runs agreeing by finding no fingerings at all.
            EXPECT_EQ(withCapo.out.find("\"count\": 0,"), std::string::npos) << c.chord[1];
            if (json) {
                EXPECT_NE(withCapo.out.find("\"capo\": " + std::to_string(c.capo)),
                          std::string::npos);
                EXPECT_EQ(withoutTuning(withCapo.out), withoutTuning(withTuning.out))
                    << c.chord[1] << " capo " << c.capo;
            } else {
                EXPECT_EQ(withCapo.out, withTuning.out) << c.chord[1] << " capo " << c.capo;
            }
        }
    }
}

TEST(CliCapo, TheJsonEchoesTheTuningAsGiven) {
    // The default tuning E A D G B E with capo 3 must come back as given, not as G C F A# D G.
    const CliRun json = run({"voicings", "--chord", "C", "0", "--capo", "3", "--json"});
    EXPECT_NE(json.out.find("\"tuning\": [\"E\", \"A\", \"D\", \"G\", \"B\", \"E\"], \"capo\": 3"),
              std::string::npos)
        << json.out;
}

}  // namespace
}  // namespace melvore::cli
