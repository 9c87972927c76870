/*
 * Checks readScratchPadJson, which parses the JSON that "html read" prints into a ScratchPad of
 * ScratchPadEntry values and otherwise returns an error with a reason. The first test reads a full
 * pad and checks each field as stored, the second that missing keys leave defaults, and the third
 * walks malformed text, wrong types and out-of-range numbers, matching each against a fragment of
 * the error's detail.
 */
#include "cli/scratch_pad_json.h"

#include <gtest/gtest.h>

#include "music/voicing_finder.h"

namespace melvore::cli {
namespace {

TEST(ScratchPadJson, ReadsWhatHtmlReadPrints) {
    const Result<ScratchPad> pad = readScratchPadJson(R"({
        "pageTitle": "Caf\u00e9 \"songs\"", "loadedName": "songs.html",
        "entries": [
          {"frets": [null, 3, 2, 0, 1, 0], "baseFret": 0, "flatFlags": 18, "showTitle": true,
           "fingerWord": 352, "upperTitle": "C major_1", "lowerTitle": "x\ty \ud83c\udfb8"},
          {"frets": [5, 7, 7, 6, 5, 5], "baseFret": 5, "flatFlags": 0, "showTitle": false,
           "fingerWord": 6291456, "upperTitle": "", "lowerTitle": "", "future": [1, {"a": null}]}
        ]})");
    ASSERT_TRUE(pad) << pad.error().detail;
    EXPECT_EQ(pad.value().pageTitle(), "Caf\xC3\xA9 \"songs\"");
    ASSERT_EQ(pad.value().count(), 2);
    const ScratchPadEntry& first = pad.value().entry(0);
    // The 1st string first, the 6th last.
    EXPECT_EQ(first.stringFret, (std::array<std::uint16_t, 6>{0, 1, 0, 2, 3, kNotPlayed}));
    EXPECT_EQ(first.flatFlags, 18);
    EXPECT_TRUE(first.showTitle);
    EXPECT_EQ(first.fingerWord, 352u);
    EXPECT_EQ(first.upperTitle, "C major_1");
    EXPECT_EQ(first.lowerTitle, "x\ty \xF0\x9F\x8E\xB8");
    const ScratchPadEntry& second = pad.value().entry(1);
    EXPECT_EQ(second.baseFret, 5);
    // 6291456 and 0x600000 are the same number, so the word is stored unchanged.
    EXPECT_EQ(second.fingerWord, 0x600000u);
    EXPECT_FALSE(second.showTitle);
}

TEST(ScratchPadJson, MissingFieldsKeepTheirDefaults) {
    const Result<ScratchPad> pad = readScratchPadJson(R"({"entries": [{}]})");
    ASSERT_TRUE(pad);
    EXPECT_EQ(pad.value().pageTitle(), ScratchPad::kDefaultPageTitle);
    EXPECT_EQ(pad.value().entry(0), ScratchPadEntry{});
    // Surrounding whitespace is allowed, and an object without "entries" gives a pad with no
    // entries.
    EXPECT_TRUE(readScratchPadJson(" {} ").value().empty());
}

TEST(ScratchPadJson, RefusesWhatItCannotTakeAndSaysWhy) {
    // One hundred nested arrays pass the reader's depth limit before any key is checked.
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    std::string tooMany = R"({"entries": [{})";
    // The first {} plus 36 more make 37 entries, one over the limit of 36.
    for (int entry = 1; entry < 37; ++entry) {
        tooMany += ",{}";
    }
    tooMany += "]}";
    struct Case {
        std::string json;
        std::string detail;
    };
    // Details are matched by find, so each case names only the part of the message that must
    // appear; byte offsets count from 0, so in "{} x" the stray x is at byte 3.
    for (const Case& c : {
             Case{"", "at byte 0: a value expected"},
             Case{"{} x", "at byte 3: text after the JSON value"},
             Case{R"({"entries": [}, ])", "not a JSON value"},
             Case{R"({"pageTitle": "open)", "the text ends inside a string"},
             Case{R"({"pageTitle": "a\qb"})", "an unknown escape"},
             Case{R"({"pageTitle": "\ud800x"})", "a lone surrogate"},
             Case{"{\"pageTitle\": \"a\nb\"}", "a control character"},
             Case{R"({"pageTitle": 1})", "pageTitle must be a string"},
             Case{R"([])", "the scratch pad must be a JSON object"},
             Case{R"({"entries": {}})", "entries must be an array"},
             Case{R"({"entries": [{"frets": [0, 0, 0, 0, 0]}]})", "must list six strings"},
             Case{R"({"entries": [{"frets": [0, 0, 0, 0, 0, 21]}]})",
                  "entries[0].frets must be a whole number from 0 to 20"},
             Case{R"({"entries": [{"baseFret": -1}]})", "from 0 to 20"},
             Case{R"({"entries": [{"baseFret": 1.5}]})", "from 0 to 20"},
             Case{R"({"entries": [{"fingerWord": 16777216}]})", "from 0 to 16777215"},
             Case{R"({"entries": [{"flatFlags": "2"}]})", "flatFlags must be a number"},
             Case{R"({"entries": [{"showTitle": 1}]})", "showTitle must be true or false"},
             Case{deep, "nested too deeply"},
             Case{tooMany, "more than 36 entries"},
         }) {
        const Result<ScratchPad> pad = readScratchPadJson(c.json);
        ASSERT_FALSE(pad) << c.json;
        // Every refusal, whether bad syntax or a bad value, is reported with the FileRead kind.
        EXPECT_EQ(pad.error().kind, EdgeErrorKind::FileRead);
        EXPECT_NE(pad.error().detail.find(c.detail), std::string::npos)
            << c.json << " gave: " << pad.error().detail;
    }
}

}  // namespace
}  // namespace melvore::cli
