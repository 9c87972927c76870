/*
 * Checks padJson and padFromJson, which turn a scratch pad held as a LoadedPage into JSON text and
 * back, and parseJson, the reader beneath them. A pad printed and read back must compare equal.
 * Keys an entry leaves out take defaults, and malformed JSON or values out of range throw
 * CommandFailed.
 */
#include "cli/pad_json.h"

#include <gtest/gtest.h>

#include "cli/arguments.h"
#include "cli/json_reader.h"

namespace melvore::cli {
namespace {

TEST(PadJsonTest, WhatIsPrintedReadsBack) {
    ScratchPadEntry entry;
    // stringFret index 0 is printed last, and 21 prints as null: {0, 1, 0, 2, 3, 21} becomes
    // [null, 3, 2, 0, 1, 0].
    entry.stringFret = {0, 1, 0, 2, 3, 21};
    entry.baseFret = 1;
    entry.flatFlags = 2;
    entry.showTitle = true;
    // 0x600160 is 6291808, the decimal form that the JSON holds.
    entry.fingerWord = 0x600160;
    // Quotes, angle brackets, a two-byte UTF-8 character and a backslash must survive the round
    // trip.
    entry.upperTitle = "Em \"open\" <3>";
    entry.lowerTitle = "caf\xC3\xA9\\";
    // A default entry is printed and read back too.
    const LoadedPage pad{"My \"pad\"", "mine", {entry, ScratchPadEntry{}}};
    const std::string json = padJson(pad);
    EXPECT_NE(json.find("\"frets\": [null, 3, 2, 0, 1, 0], \"baseFret\": 1, \"flatFlags\": 2, "
                        "\"showTitle\": true, \"fingerWord\": 6291808"),
              std::string::npos)
        << json;
    EXPECT_EQ(padFromJson(json), pad);
}

TEST(PadJsonTest, DefaultsForWhatAnEntryLeavesOut) {
    // Only frets and baseFret are given; the page title falls back to "Scratch Pad" and showTitle
    // to false.
    const LoadedPage pad = padFromJson(R"({"entries": [{"frets": [null,null,null,null,null,5],
                                          "baseFret": 4}]})");
    EXPECT_EQ(pad.pageTitle, "Scratch Pad");
    ASSERT_EQ(pad.entries.size(), 1u);
    // The last printed fret lands in stringFret[0], and null reads as 21, the reverse of the
    // printing order above.
    EXPECT_EQ(pad.entries[0].stringFret[0], 5);
    EXPECT_EQ(pad.entries[0].stringFret[5], 21);
    EXPECT_FALSE(pad.entries[0].showTitle);
}

TEST(PadJsonTest, RefusesWhatIsNoScratchPad) {
    // Each of the 37 entries is valid alone, so only their number can be refused.
    const std::string many = [] {
        std::string text = R"({"entries": [)";
        for (int i = 0; i < 37; ++i) {
            text += std::string(i ? "," : "") + R"({"frets": [0,0,0,0,0,0], "baseFret": 1})";
        }
        return text + "]}";
    }();
    // Refused here: empty or unfinished text, a top level that is no object, entries that is no
    // list, and five frets. So are a literal 21, a fraction, a baseFret of 16 or none, a title
    // that is no string, and text after the object. The list ends with a lone surrogate escape,
    // 200 nested lists, and the 37 entries.
    for (const std::string& text :
         {std::string(""), std::string("{"), std::string("[]"), std::string("{\"entries\": 3}"),
          std::string("{\"entries\": [{\"frets\": [0,0,0,0,0], \"baseFret\": 1}]}"),
          std::string("{\"entries\": [{\"frets\": [0,0,0,0,0,21], \"baseFret\": 1}]}"),
          std::string("{\"entries\": [{\"frets\": [0,0,0,0,0,1.5], \"baseFret\": 1}]}"),
          std::string("{\"entries\": [{\"frets\": [0,0,0,0,0,0], \"baseFret\": 16}]}"),
          std::string("{\"entries\": [{\"frets\": [0,0,0,0,0,0]}]}"),
          std::string("{\"entries\": [], \"pageTitle\": 5}"), std::string("{\"entries\": []} x"),
          std::string("{\"entries\": [\"\\ud800\"]}"),
          std::string(200, '[') + std::string(200, ']'), many}) {
        // substr keeps the failure message short for the long cases.
        EXPECT_THROW(padFromJson(text), CommandFailed) << text.substr(0, 80);
    }
}

TEST(JsonReaderTest, ReadsEveryKindOfValue) {
    const JsonValue value =
        parseJson(R"( {"a": [1, -2.5e1, true, false, null], "b": "x\n\u00e9\ud83c\udfb8"} )");
    ASSERT_EQ(value.kind, JsonValue::Kind::Object);
    const JsonValue& a = *value.find("a");
    ASSERT_EQ(a.items.size(), 5u);
    EXPECT_EQ(a.items[1].number, -25);
    EXPECT_TRUE(a.items[2].boolean);
    EXPECT_FALSE(a.items[3].boolean);
    EXPECT_EQ(a.items[4].kind, JsonValue::Kind::Null);
    EXPECT_EQ(value.find("b")->text, "x\n\xC3\xA9\xF0\x9F\x8E\xB8");
    // find gives nullptr for a key the object lacks.
    EXPECT_EQ(value.find("c"), nullptr);
}

}  // namespace
}  // namespace melvore::cli
