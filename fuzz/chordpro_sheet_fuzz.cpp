// Feeds arbitrary bytes, decoded as a file is, to the ChordPro sheet reader. What it reads holds
// at most 36 chords, each in a frame the scratch pad draws; written as a sheet and read again
// it gives the same chords, with no line skipped.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/chord_sheet.h"
#include "files/chordpro_sheet.h"
#include "files/text_decoding.h"

namespace {

using namespace melvore;

bool drawable(const ScratchPadEntry& chord) {
    if (chord.baseFret < 1 || chord.baseFret > 15) {
        return false;
    }
    for (const int fret : chord.stringFret) {
        const bool inFrame =
            chord.baseFret == 1 ? fret <= 5 : fret >= chord.baseFret && fret <= chord.baseFret + 4;
        if (sheetPlayed(fret) && !inFrame) {
            return false;
        }
        if (!sheetPlayed(fret) && fret != 21) {
            return false;
        }
    }
    return !chord.upperTitle.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text =
        decodeText(std::string_view(reinterpret_cast<const char*>(data), size));
    const ChordProReading first = readChordPro(text);
    if (first.chords.size() > ScratchPad::kCapacity) {
        __builtin_trap();
    }
    for (const ScratchPadEntry& chord : first.chords) {
        if (!drawable(chord)) {
            __builtin_trap();
        }
    }
    const ChordProReading again = readChordPro(writeChordPro(first.chords));
    if (again.chords != first.chords || !again.skipped.empty() || again.moreChords) {
        __builtin_trap();
    }
    return 0;
}
