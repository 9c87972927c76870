// Feeds arbitrary bytes to the scratch pad JSON reader that melvore-cli's html write and print
// take. A pad it accepts holds at most 36 entries, frets 0..20 or not played, and finger
// words of 24 bits; anything else is refused with CommandFailed.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cli/arguments.h"
#include "cli/pad_json.h"
#include "music/voicing_finder.h"
#include "scratchpad/scratch_pad.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace melvore;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    LoadedPage pad;
    try {
        pad = cli::padFromJson(text);
    } catch (const cli::CommandFailed&) {
        return 0;
    }
    if (pad.entries.size() > ScratchPad::kCapacity) {
        __builtin_trap();
    }
    for (const ScratchPadEntry& entry : pad.entries) {
        for (const std::uint16_t fret : entry.stringFret) {
            if (fret > 20 && fret != kNotPlayed) {
                __builtin_trap();
            }
        }
        if (entry.baseFret > 20 || entry.fingerWord > 0xFFFFFF) {
            __builtin_trap();
        }
    }
    return 0;
}
