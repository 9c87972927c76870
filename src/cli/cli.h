#pragma once

#include <ostream>
#include <span>
#include <string>

namespace melvore::cli {

// Runs one command line (the words after the program name) and gives the exit status:
// 0 when it ran, 2 with a one-line message on `err` when the words are not a valid command.
int runCli(std::span<const std::string> words, std::ostream& out, std::ostream& err);

}  // namespace melvore::cli
