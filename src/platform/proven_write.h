#pragma once

#include <string>
#include <string_view>

#include "core/result.h"

namespace melvore {

// Replaces the file at `path` with `bytes` only once they are proven on disk: they go to a new
// file in the same folder, every write and the flush to the disk are checked, the new file is
// read back and compared, and only then renamed over the old one. On any failure the old file
// stays as it was and the new one is removed. A missing folder is made first. Gives FileWrite
// when the new file cannot be written or proven, FileReplace when it cannot take the old
// file's place; the detail names the file and the system's reason.
//
// Qt's own writers cannot be trusted with this: on a full disk a buffered QSaveFile commits
// an empty file, and QSettings writes one and reports no error.
Result<void> writeFileProven(const std::string& path, std::string_view bytes);

}  // namespace melvore
