#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/result.h"
#include "sound/midi_out.h"
#include "sound/timed_note.h"
#include "sound_devices/wav_file.h"

namespace melvore {

// What the sound module gives the program, which loads it at the first use of sound
// (modules/sound_module.h): the MIDI outputs and the offline synthesizer. Both sides are built
// together from this header; nothing else crosses between them.
class SoundDevices {
public:
    virtual ~SoundDevices() = default;

    // The built-in synthesizer ("Software synthesizer", device 0, playing through the
    // desktop's sound server, else ALSA), then every MIDI output port of the system (ALSA
    // sequencer, JACK). On a machine without sound the synthesizer's open() fails with a
    // MidiFailed error that says why.
    virtual std::unique_ptr<MidiOut> makeMidiOut() const = 0;

    // See findSoundFont(), renderNotes() and wavFile() in the module's headers.
    virtual std::optional<std::string> findSoundFont() const = 0;
    virtual Result<StereoAudio> renderNotes(const std::vector<TimedNote>& notes,
                                            std::uint8_t program,
                                            const std::string& soundFont) const = 0;
    virtual std::string wavFile(const StereoAudio& audio) const = 0;
};

// The name of the module's entry point, melvoreSoundDevices below.
inline constexpr const char* kSoundDevicesEntry = "melvoreSoundDevices";

}  // namespace melvore

// The module's one SoundDevices; it lives until the process ends.
extern "C" const melvore::SoundDevices* melvoreSoundDevices();
