#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace melvore::cli {

// One command line run in process: its exit status and what it wrote to each stream.
struct CliRun {
    int status;
    std::string out;
    std::string err;
};

inline CliRun run(std::vector<std::string> words) {
    std::ostringstream out, err;
    const int status = runCli(words, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace melvore::cli
