#include "cli/write_failure.h"

#include <algorithm>

namespace melvore::cli {

std::string cannotWrite(const std::string& path, const EdgeError& error) {
    std::string reason = error.detail;
    // The reason names the file it failed on, which the line names already.
    if (const std::string named = path + ": "; reason.starts_with(named)) {
        reason.erase(0, named.size());
    }
    std::ranges::replace(reason, '\n', ' ');
    return "cannot write '" + path + "'" + (reason.empty() ? "" : ": " + reason);
}

}  // namespace melvore::cli
