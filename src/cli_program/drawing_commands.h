#pragma once

#include "cli/cli.h"

namespace melvore::cli {

// "render", "print" and "html": the commands that draw. They live in the drawing module,
// which is loaded when one of them runs; the other commands start without Qt GUI.
CommandTable drawingCommands();

}  // namespace melvore::cli
