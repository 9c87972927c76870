#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace melvore {

// Line ends of the program's text files. Writers end each line themselves, because the files
// mix them: the user directory file ends its two header lines with CR LF and every entry line
// with CR CR LF; an HTML page ends every line with CR LF; chord sheets end theirs with LF.
inline constexpr std::string_view kCrLf = "\r\n";
inline constexpr std::string_view kCrCrLf = "\r\r\n";
inline constexpr std::string_view kLf = "\n";

// Appends `line` and its end to `text`.
void appendLine(std::string& text, std::string_view line, std::string_view end = kCrLf);

// The lines of a text, without their ends. A line ends at LF; the CRs before the LF belong to
// the end, so CR LF, CR CR LF and a bare LF all end a line. The last line needs no end, and
// an end at the very end of the text starts no further line.
std::vector<std::string> splitLines(std::string_view text);

}  // namespace melvore
