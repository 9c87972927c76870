#pragma once

#include <string>

#include "files/text_files.h"

namespace melvore::cli {

// The text of the file at `path`, decoded by decodeText. A file that cannot be read is a
// CommandFailed that says why and names it.
std::string readTextFile(const TextFiles& files, const std::string& path);

}  // namespace melvore::cli
