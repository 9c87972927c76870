/*
 * Gives MidiOut its default device list, built from the names alone, and its opening by name
 * through a name-to-number lookup.
 */
#include "sound/midi_out.h"

namespace melvore {

Result<void> MidiOut::openByName(std::string_view name) {
    return open(deviceIndexByName(deviceNames(), name));
}

std::vector<DeviceInfo> MidiOut::devices() const {
    std::vector<DeviceInfo> infos;
    // deviceNames returns a new vector, so each name can be moved out of it.
    for (std::string& name : deviceNames()) {
        infos.push_back({.name = std::move(name)});
    }
    return infos;
}

int deviceIndexByName(const std::vector<std::string>& names, std::string_view name) {
    int index = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            index = static_cast<int>(i);
        }
    }
    return index;
}

}  // namespace melvore
