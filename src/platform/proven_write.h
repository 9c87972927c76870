#pragma once

#include <QByteArray>
#include <functional>
#include <string>
#include <string_view>

#include "core/result.h"

namespace melvore {

// What a write does when the file's folder is not there.
enum class MissingFolder { Make, Refuse };

// Replaces the file at `path` with `bytes` only once they are proven on disk: they go to a new
// file in the same folder, every write and the flush to the disk are checked, the new file is
// read back and compared, and only then renamed over the old one. On any failure the old file
// stays as it was and the new one is removed, and so are the new files of earlier writes that
// were killed before their rename. A missing folder is made first, or refused. Gives FileWrite
// when the new file cannot be written or proven, FileReplace when it cannot take the old
// file's place; the detail names the file and the system's reason.
//
// Qt's own writers cannot be trusted with this: on a full disk a buffered QSaveFile commits
// an empty file, and QSettings writes one and reports no error.
Result<void> writeFileProven(const std::string& path, std::string_view bytes,
                             MissingFolder missing = MissingFolder::Make);

// A file a drawing made in memory (PDF, SVG, PNG), written proven into a folder that must be
// there. No bytes are a drawing that failed, and so a failed write.
Result<void> writeDrawnFile(const std::string& path, const QByteArray& bytes);

// The same for a writer that only writes to a file name of its own (a printer): `write` writes
// the temporary file beside `path` it is given and says whether it did; the bytes it left
// there must pass `whole` (a writer that hides its failures cuts its file short) before they
// are written proven over `path`. The temporary is removed in any case; a missing folder is
// refused.
Result<void> writeFileProvenThrough(const std::string& path,
                                    const std::function<bool(const std::string&)>& write,
                                    const std::function<bool(std::string_view)>& whole);

}  // namespace melvore
