#pragma once

#include <string>

namespace melvore {

// The files a write makes beside the one it replaces, named "NAME.XXXXXX" as QSaveFile names
// its own, so that one pattern finds what any of our writers left.

// Makes a new, empty temporary file beside `path` and gives its name; the file is open for
// reading and writing as the returned descriptor, -1 (with errno) when none can be made.
int makeTemporaryBeside(const std::string& path, std::string& temporary);

// Removes the temporaries a writer killed before its rename left beside `path`.
void removeStaleTemporaries(const std::string& path);

}  // namespace melvore
