#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/result.h"
#include "files/text_files.h"
#include "scratchpad/scratch_pad.h"

namespace melvore {

// What a page loads into the scratch pad: it replaces the whole pad. Its titles hold no
// control characters: each one read becomes a space, as the writer writes it.
struct LoadedPage {
    std::string pageTitle;                 // at most 40 characters
    std::string loadedName;                // the page file's name without folder and extension
    std::vector<ScratchPadEntry> entries;  // 1..36

    bool operator==(const LoadedPage&) const = default;
};

// Why a page does not replace the scratch pad; the pad then stays as it was.
enum class PageRefusal {
    Fretboard,  // a page of the fretboard
    NoChords,   // no page of chords: no title, no chord rows, or elements out of order
    Damaged,    // a chord record runs past the end of its row
};

using PageReading = std::variant<LoadedPage, PageRefusal>;

// The reader looks at no more of a file than this: a page is a few kilobytes. Lines are read
// whole up to kMaxPageLine characters; a longer line is read as pieces of that length, each
// taken as a line, and at most kMaxPageLines lines are read.
inline constexpr std::size_t kMaxPageBytes = 1024 * 1024;
inline constexpr std::size_t kMaxPageLine = 64 * 1024;
inline constexpr std::size_t kMaxPageLines = 4096;

// Reads the text of a page (decoded by decodeText). `fileName` is the page's path or name.
// A line scanner, not an HTML parser: the head's elements must come in the writer's order,
// each meta of chord rows or titles at the start of its line.
PageReading readPage(std::string_view text, const std::string& fileName);

// Reads the page file at `path` (its first kMaxPageBytes). A file that cannot be read gives
// its error.
Result<PageReading> readPageFile(const TextFiles& files, const std::string& path);

// The one-line reason a refusal gives the user.
std::string refusalText(PageRefusal refusal);

}  // namespace melvore
