/*
 * Loads the sound module once and hands out its table of devices, or a MidiFailed error that says
 * why loading failed.
 */
#include "modules/sound_module.h"

#include "modules/module_library.h"
#include "resources/strings.h"

namespace melvore {

Result<const SoundDevices*> soundDevices() {
    // A function-local static is initialised on the first call only, so a failed load is stored
    // and returned on every later call and is never tried again.
    static const Result<const SoundDevices*> devices = []() -> Result<const SoundDevices*> {
        const ModuleEntry entry = loadModuleEntry(MELVORE_SOUND_MODULE, kSoundDevicesEntry);
        if (entry.function == nullptr) {
            return EdgeError{EdgeErrorKind::MidiFailed,
                             std::string(kTextSoundModuleNotLoaded.source) + ": " + entry.failure};
        }
        return reinterpret_cast<decltype(&melvoreSoundDevices)>(entry.function)();
    }();
    return devices;
}

}  // namespace melvore
