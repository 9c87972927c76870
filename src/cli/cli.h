#pragma once

#include <functional>
#include <map>
#include <ostream>
#include <span>
#include <string>

#include "cli/arguments.h"

namespace melvore::cli {

using Command = std::function<void(Arguments&, std::ostream&, std::ostream&)>;

// A command beyond the built-in ones, with the lines it adds to the usage text.
struct CliCommand {
    Command run;
    std::string usage;
};
using CommandTable = std::map<std::string, CliCommand>;

// Runs one command line (the words after the program name) and gives the exit status:
// 0 when it ran, 2 with a one-line message on `err` when the words are not a valid command,
// 1 with a one-line message when the command could not do its work.
// `extraCommands` are offered beside the built-in ones.
int runCli(std::span<const std::string> words, std::ostream& out, std::ostream& err,
           const CommandTable& extraCommands = {});

}  // namespace melvore::cli
