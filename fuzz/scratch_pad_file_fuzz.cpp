// Feeds arbitrary file contents to the reader of the scratch pad kept between runs, as the
// program reads it: decoded, then parsed. A pad it accepts holds at most 36 entries and reads
// back the same after it was written.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "files/scratch_pad_file.h"
#include "files/text_decoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace melvore;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<KeptScratchPad> kept = readScratchPadFile(decodeText(bytes));
    if (!kept) {
        return 0;
    }
    if (kept->pad.count() > ScratchPad::kCapacity ||
        readScratchPadFile(scratchPadFileText(*kept)) != kept) {
        __builtin_trap();
    }
    return 0;
}
