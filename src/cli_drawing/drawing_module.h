#pragma once

#include <ostream>
#include <string>

#include "cli/arguments.h"

namespace melvore::cli {

// The name of the drawing module's entry point, melvoreRunDrawingCommand below.
inline constexpr const char* kDrawingCommandEntry = "melvoreRunDrawingCommand";

}  // namespace melvore::cli

// Runs the command that draws, `command` ("render", "print" or "html"), as runCli runs a
// command: errors leave as UsageError or CommandFailed. melvore-cli loads the module that
// holds it only for these commands, which need Qt GUI and the drawing code.
extern "C" void melvoreRunDrawingCommand(const std::string& command,
                                         melvore::cli::Arguments& arguments, std::ostream& out,
                                         std::ostream& err);
