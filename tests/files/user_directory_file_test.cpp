#include "files/user_directory_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/text_decoding.h"

namespace melvore {
namespace {

using Entries = std::vector<UserChord>;

constexpr const char* kHeader =
    "// Melvore generated user directory file.\r\n"
    "// Used by mvwin.exe - do not edit!\r\n";

void expectEntries(const Entries& actual, const Entries& expected, const char* what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].name, expected[i].name) << what << ", entry " << i;
        EXPECT_EQ(actual[i].value, expected[i].value) << what << ", entry " << i;
    }
}

struct ReadCase {
    const char* what;
    std::string text;
    Entries entries;
};

TEST(UserDirectoryReaderTest, ReadsEveryLineWithATilde) {
    const std::string longName(48, 'n');  // with "~1" the line has 50 characters
    const ReadCase cases[] = {
        {"the written example", std::string(kHeader) + "Mystery~552\r\r\n", {{"Mystery", 552}}},
        {"flat flags in the high half", "Mystery2~131362\r\r\n", {{"Mystery2", 131362}}},
        {"empty file", "", {}},
        {"header only", kHeader, {}},
        {"lines without a tilde skipped", "abc\r\n\r\nx~7\r\r\n", {{"x", 7}}},
        {"no digits give 0", "x~\r\r\ny~abc\r\r\n", {{"x", 0}, {"y", 0}}},
        {"the number ends at any other character", "x~12ab3\r\r\ny~5 6\r\n", {{"x", 12}, {"y", 5}}},
        {"signs", "a~-5\r\r\nb~+6\r\r\nc~-\r\r\n", {{"a", 0xFFFFFFFB}, {"b", 6}, {"c", 0}}},
        {"a blank before the number is no digit", "x~ 12\r\r\n", {{"x", 0}}},
        {"huge numbers end at the 32-bit range",
         "a~99999999999999999999999\r\r\nb~-99999999999999999999999\r\r\nc~2147483648\r\r\n",
         {{"a", 0x7FFFFFFF}, {"b", 0x80000000}, {"c", 0x7FFFFFFF}}},
        {"the name ends at the first tilde", "a~b~3\r\r\n", {{"a", 0}}},
        {"an empty name", "~552\r\r\n", {{"", 552}}},
        {"no final line end", "x~1\r\r\ny~2", {{"x", 1}, {"y", 2}}},
        {"bare LF and CR CR LF", "x~1\ny~2\r\r\n", {{"x", 1}, {"y", 2}}},
        {"an overlong line is skipped and reading goes on",
         "a~1\r\r\n" + longName + "~1\r\r\nb~2\r\r\n",
         {{"a", 1}, {"b", 2}}},
        {"49 characters are allowed",
         std::string(47, 'n') + "~1\r\r\n",
         {{std::string(47, 'n'), 1}}},
        {"the limit counts characters, not bytes",
         std::string(30, 'n') + "ÜÜÜÜÜÜÜÜÜÜÜÜÜÜÜ~1\r\r\n",
         {{std::string(30, 'n') + "ÜÜÜÜÜÜÜÜÜÜÜÜÜÜÜ", 1}}},
        {"binary bytes stay in the name",
         std::string("a\0\x01\xFF~3\r\r\n", 9),
         {{std::string("a\0\x01\xFF", 4), 3}}},
    };
    for (const ReadCase& c : cases) {
        expectEntries(parseUserDirectory(c.text), c.entries, c.what);
    }
}

TEST(UserDirectoryReaderTest, ReadsWindowsNames) {
    const std::string windowsBytes =
        "\xDC"
        "berm\xE4\xDFig~145\r\r\n";
    expectEntries(parseUserDirectory(decodeText(windowsBytes)), {{"Übermäßig", 145}},
                  "Windows-1252");
}

TEST(UserDirectoryReaderTest, LooksAtTheFirst2000LinesOnly) {
    std::string text = kHeader;
    for (int i = 0; i < 2000; ++i) {
        const std::string number = std::to_string(i);
        text.append("c").append(number).append("~").append(number).append("\r\r\n");
    }
    const Entries entries = parseUserDirectory(text);
    ASSERT_EQ(entries.size(), 1998u);
    EXPECT_EQ(entries.back().name, "c1997");
}

TEST(UserDirectoryWriterTest, WritesHeaderAndEntryLinesWithTheirEnds) {
    const Entries entries = {{"Mystery", 552}, {"Mystery2", 131362}, {"Übermäßig", 0xFFFFFFFB}};
    EXPECT_EQ(formatUserDirectory(entries), std::string(kHeader) +
                                                "Mystery~552\r\r\n"
                                                "Mystery2~131362\r\r\n"
                                                "Übermäßig~-5\r\r\n");
    EXPECT_EQ(formatUserDirectory({}), kHeader);
}

TEST(UserDirectoryWriterTest, WhatItWritesReadsBack) {
    const Entries entries = {{"a", 1}, {"", 0}, {"x y", 0x7F0FFF}, {"min", 0x80000000}};
    expectEntries(parseUserDirectory(formatUserDirectory(entries)), entries, "round trip");
}

}  // namespace
}  // namespace melvore
