/*
 * Tests splitLines, which splits text at CR LF, CR CR LF or bare LF line ends, and appendLine,
 * which adds a line with a chosen end.
 */
#include "files/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace melvore {
namespace {

using Lines = std::vector<std::string>;

struct SplitCase {
    const char* what;
    std::string text;
    Lines lines;
};

// A final line end adds no empty line, but empty lines before it are kept. A CR that does not lead
// to an LF stays inside the line.
TEST(SplitLinesTest, TakesEveryLineEndTheFilesUse) {
    const SplitCase cases[] = {
        {"CR LF", "<html>\r\n<head>\r\n", {"<html>", "<head>"}},
        {"CR CR LF", "a~1\r\r\nb~2\r\r\n", {"a~1", "b~2"}},
        {"LF", "a\nb\n", {"a", "b"}},
        {"mixed", "// header\r\nx~3\r\r\ny\n", {"// header", "x~3", "y"}},
        {"last line without an end", "a\r\nb", {"a", "b"}},
        {"empty lines kept", "\r\n\na\r\n\r\n", {"", "", "a", ""}},
        {"a CR inside a line stays", "a\rb\n", {"a\rb"}},
        {"empty text", "", {}},
    };
    for (const SplitCase& c : cases) {
        EXPECT_EQ(splitLines(c.text), c.lines) << c.what;
    }
}

// Without a third argument, appendLine ends the line with CR LF. With kCrCrLf it writes CR CR LF,
// and splitLines reads both back.
TEST(AppendLineTest, WritesTheUserDirectoryLineEnds) {
    std::string text;
    appendLine(text, "// Melvore generated user directory file.");
    appendLine(text, "Mystery~552", kCrCrLf);
    EXPECT_EQ(text,
              "// Melvore generated user directory file.\x0D\x0A"
              "Mystery~552\x0D\x0D\x0A");
    EXPECT_EQ(splitLines(text),
              (Lines{"// Melvore generated user directory file.", "Mystery~552"}));
}

}  // namespace
}  // namespace melvore
