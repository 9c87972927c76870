/*
 * Handlers for the built-in commands name, voicings and directory, which runCli calls with the
 * words after the command.
 */
#pragma once

#include <ostream>

#include "cli/arguments.h"

namespace melvore::cli {

void runName(Arguments& arguments, std::ostream& out, std::ostream& err);
void runVoicings(Arguments& arguments, std::ostream& out, std::ostream& err);
void runDirectory(Arguments& arguments, std::ostream& out, std::ostream& err);

}  // namespace melvore::cli
