#pragma once

#include "cli/cli.h"

namespace melvore::cli {

// "export" and "import" (cli/sheet_commands.h) on the real files: every sheet is written
// through the proven write (platform/proven_write.h).
CliCommand exportCommand();
CliCommand importCommand();

}  // namespace melvore::cli
