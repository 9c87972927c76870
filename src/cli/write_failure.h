#pragma once

#include <string>

#include "core/edge_error.h"

namespace melvore::cli {

// The one line melvore-cli gives when it cannot write `path`: the file, and the reason the
// write gave.
std::string cannotWrite(const std::string& path, const EdgeError& error);

}  // namespace melvore::cli
