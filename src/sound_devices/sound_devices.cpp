/*
 * Builds the module's one SoundDevices: a MIDI output that chains the built-in synthesizer ahead
 * of the system's RtMidi ports, and pass-throughs to the module's free functions for the sound
 * font, offline rendering and WAV bytes. The program reaches it only through the C-linkage entry
 * point at the end.
 */
#include "sound_devices/sound_devices.h"

#include "sound_devices/fluid_synth_out.h"
#include "sound_devices/midi_out_chain.h"
#include "sound_devices/rtmidi_out.h"

namespace melvore {

namespace {

class SystemSoundDevices : public SoundDevices {
public:
    std::unique_ptr<MidiOut> makeMidiOut() const override {
        std::vector<std::unique_ptr<MidiOut>> sources;
        // Pushed before the ports, and the chain is given the sources in this order.
        sources.push_back(std::make_unique<FluidSynthOut>());
        sources.push_back(std::make_unique<RtMidiPorts>());
        return std::make_unique<MidiOutChain>(std::move(sources));
    }

    std::optional<std::string> findSoundFont() const override { return melvore::findSoundFont(); }

    Result<StereoAudio> renderNotes(const std::vector<TimedNote>& notes, std::uint8_t program,
                                    const std::string& soundFont) const override {
        return melvore::renderNotes(notes, program, soundFont);
    }

    std::string wavFile(const StereoAudio& audio) const override { return melvore::wavFile(audio); }
};

}  // namespace

}  // namespace melvore

const melvore::SoundDevices* melvoreSoundDevices() {
    // A function-local static, built once on the first call and kept until the process ends, so
    // the returned pointer stays valid for every caller.
    static const melvore::SystemSoundDevices devices;
    return &devices;
}
