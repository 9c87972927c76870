#pragma once

#include <string>
#include <string_view>

#include "files/html_page_reader.h"
#include "music/tuning.h"

namespace melvore {
class ChordDocument;
}

namespace melvore::cli {

// The scratch pad as JSON, as "html read" prints it and "html write --scratchpad" takes it:
// {"pageTitle": "...", "loadedName": "...", "entries": [{"frets": [6th string .. 1st string,
// null = not played], "baseFret": B, "flatFlags": F, "showTitle": true|false,
// "fingerWord": W, "upperTitle": "...", "lowerTitle": "..."}]}
std::string padJson(const LoadedPage& pad);

// The scratch pad of such a JSON text. Throws CommandFailed, saying what is wrong, for a text
// that is not JSON or not a scratch pad of at most 36 entries.
LoadedPage padFromJson(std::string_view text);

// Shows the scratch pad with the page's entries, page title and loaded name, its notes sounding
// in `tuning`.
void showOnScratchPad(ChordDocument& doc, const LoadedPage& pad, const Tuning& tuning);

}  // namespace melvore::cli
