#pragma once

#include <string>
#include <vector>

#include "music/user_chord.h"

namespace melvore::cli {

// The entries of a user directory file, read as the program reads its own. A file that does
// not exist or cannot be read is a UsageError.
std::vector<UserChord> readUserDirFile(const std::string& path);

}  // namespace melvore::cli
