#pragma once

#include <string_view>

#include "core/result.h"
#include "scratchpad/scratch_pad.h"

namespace melvore::cli {

// Reads a scratch pad written as JSON, the form `melvore-cli html read` prints:
//   {"pageTitle": "...", "loadedName": "...",
//    "entries": [{"frets": [6th .. 1st string, null = not played], "baseFret": B,
//                 "flatFlags": F, "showTitle": true|false, "fingerWord": W,
//                 "upperTitle": "...", "lowerTitle": "..."}, ...]}
// A missing field keeps its default and other fields are passed over. Text that is not JSON,
// a value of the wrong kind or out of range (frets 0..20, flat flags and words of 16 bits,
// finger words of 24) and more than 36 entries give a FileRead error whose detail says what
// is wrong and where.
Result<ScratchPad> readScratchPadJson(std::string_view text);

}  // namespace melvore::cli
