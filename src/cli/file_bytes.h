#pragma once

#include <optional>
#include <string>

namespace melvore::cli {

// The bytes of the regular file at `path`, all of them; nothing when it is not a regular file,
// cannot be opened or a read fails part way.
std::optional<std::string> readFileBytes(const std::string& path);

}  // namespace melvore::cli
