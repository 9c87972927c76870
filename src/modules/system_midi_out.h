#pragma once

#include <memory>

#include "sound/midi_out.h"

namespace melvore {

// The program's MIDI output, that of the sound module (modules/sound_module.h). Nothing is
// loaded before the devices are first listed or opened, so the call returns at once, and a
// program that never plays never loads the module. Without the module the list holds the
// built-in synthesizer alone, whose open() fails with a MidiFailed error that says why; the
// caller shows that once and plays on silently.
std::unique_ptr<MidiOut> makeSystemMidiOut();

}  // namespace melvore
