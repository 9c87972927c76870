#pragma once

#include "cli/cli.h"

namespace melvore::cli {

// "play": strums a fingering through an output device, or renders it into a WAV file.
// "devices": lists the output devices with what they can do. Both load the sound module
// (modules/sound_module.h) when they run.
CliCommand playCommand();
CliCommand devicesCommand();

}  // namespace melvore::cli
