// Feeds arbitrary file contents to the text decoder and the line splitter. The decoded text
// must be valid UTF-8, which decoding it again shows: valid UTF-8 comes back unchanged (the
// leading "x" keeps a byte order mark in the text from being dropped).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/text_decoding.h"
#include "files/text_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = "x" + melvore::decodeText(bytes);
    if (melvore::decodeText(text) != text) {
        __builtin_trap();
    }
    for (const std::string& line : melvore::splitLines(text)) {
        if (line.find('\n') != std::string::npos) {
            __builtin_trap();
        }
    }
    return 0;
}
