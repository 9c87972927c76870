#pragma once

#include "cli/cli.h"

namespace melvore::cli {

// "play": strums a fingering through an output device, or renders it into a WAV file.
// "devices": lists the output devices with what they can do. Both need the sound libraries,
// so only the program itself offers them.
CliCommand playCommand();
CliCommand devicesCommand();

}  // namespace melvore::cli
