#pragma once

#include "core/result.h"
#include "sound_devices/sound_devices.h"

namespace melvore {

// The sound module's devices, loaded at the first call: the synthesizer and the MIDI ports
// bring tens of libraries that a program which plays nothing need not wait for. When the
// module is missing or does not load, a MidiFailed error says why.
Result<const SoundDevices*> soundDevices();

}  // namespace melvore
