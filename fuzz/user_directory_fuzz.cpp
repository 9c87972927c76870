// Feeds arbitrary file contents to the user directory reader, as the program reads a file:
// decoded, then parsed. No name holds '~' or a line feed, and a directory of names that fit a
// line reads back the same after it was written.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/text_decoding.h"
#include "files/user_directory_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace melvore;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<UserChord> entries = parseUserDirectory(decodeText(bytes));
    bool fitsALine = entries.size() <= kUserDirMaxLines - 2;
    for (const UserChord& entry : entries) {
        if (entry.name.find_first_of("~\n") != std::string::npos) {
            __builtin_trap();
        }
        // With "~" and the longest number, "-2147483648".
        fitsALine = fitsALine && entry.name.size() + 12 <= kUserDirMaxLineLength;
    }
    if (!fitsALine) {
        return 0;
    }
    const std::vector<UserChord> again = parseUserDirectory(formatUserDirectory(entries));
    if (again.size() != entries.size()) {
        __builtin_trap();
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (again[i].name != entries[i].name || again[i].value != entries[i].value) {
            __builtin_trap();
        }
    }
    return 0;
}
