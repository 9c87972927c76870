#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "scratchpad/scratch_pad.h"

namespace melvore {

// The scratch pad as it is kept from one run to the next, and whether it holds edits that
// the page it came from (its page path) does not have yet.
struct KeptScratchPad {
    ScratchPad pad;
    bool pageEdited = false;

    bool operator==(const KeptScratchPad&) const = default;
};

// The file that keeps the scratch pad between runs: UTF-8 lines ending in LF, a first line
// that names the format, then one "name<TAB>value" line for each of the pad's own values in a
// fixed order, then one "chord" line per entry:
//   chord<TAB>frets of strings 0..5, space-separated<TAB>base fret<TAB>flat flags<TAB>
//   show title 0|1<TAB>finger word<TAB>upper title<TAB>lower title
// Texts escape "\" as "\\", a tab as "\t", a line end as "\n" and a return as "\r".
std::string scratchPadFileText(const KeptScratchPad& kept);

// The scratch pad of such a text; nothing when the text is not one, in any part.
std::optional<KeptScratchPad> readScratchPadFile(std::string_view text);

}  // namespace melvore
