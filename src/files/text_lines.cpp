/*
 * Joins lines with a chosen end, and splits a text back into lines whatever mix of ends it uses.
 */
#include "files/text_lines.h"

namespace melvore {

void appendLine(std::string& text, std::string_view line, std::string_view end) {
    text.append(line);
    text.append(end);
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t lineFeed = text.find('\n');
        std::string_view line = text.substr(0, lineFeed);
        if (lineFeed == std::string_view::npos) {
            text = {};
        } else {
            text.remove_prefix(lineFeed + 1);
            // CRs are stripped only before an LF. "a\r\r\nb\r" gives "a" and "b\r": the last line
            // keeps its CR because no LF follows it.
            while (line.ends_with('\r')) {
                line.remove_suffix(1);
            }
        }
        lines.emplace_back(line);
    }
    return lines;
}

}  // namespace melvore
