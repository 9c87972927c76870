// Feeds arbitrary text to the chord symbol reader. A symbol it reads holds its root and its
// bass among its notes; one it refuses gets three known symbols, each of which it reads.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "music/chord_symbol.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace melvore;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const std::optional<ChordSymbol> symbol = parseChordSymbol(text)) {
        const bool rootIn = (symbol->notes & symbol->root) != 0 && noteIndexOf(symbol->root) >= 0;
        const bool bassIn = !symbol->bass || (symbol->notes & *symbol->bass) != 0;
        if (!rootIn || !bassIn || (symbol->notes & ~kAllNotes) != 0) {
            __builtin_trap();
        }
        return 0;
    }
    // Suggestions, which weigh every known symbol, are looked for only on text as short as a
    // person types.
    if (size <= 16) {
        for (const std::string& nearest : nearestChordSymbols(text)) {
            if (!parseChordSymbol(nearest)) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
