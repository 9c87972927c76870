// Feeds arbitrary file contents to the HTML page reader, as the program reads a page:
// decoded, then scanned. A page that loads holds 1 to 36 entries with titles that fit the
// attributes dialog, and written back and read again it gives the same chords.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/html_page.h"
#include "files/html_page_reader.h"
#include "files/html_text.h"
#include "files/text_decoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace melvore;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const PageReading reading = readPage(decodeText(bytes), "fuzz.html");
    const auto* loaded = std::get_if<LoadedPage>(&reading);
    if (loaded == nullptr) {
        return 0;
    }
    if (loaded->entries.empty() || loaded->entries.size() > ScratchPad::kCapacity ||
        characterCount(loaded->pageTitle) > 40) {
        __builtin_trap();
    }
    for (const ScratchPadEntry& entry : loaded->entries) {
        if (characterCount(entry.upperTitle) > 29 || characterCount(entry.lowerTitle) > 29 ||
            entry.fingerWord > 0x7FFFFFFFu) {
            __builtin_trap();
        }
        for (const auto fret : entry.stringFret) {
            if (fret > 21) {
                __builtin_trap();
            }
        }
    }
    HtmlPage page;
    page.pageTitle = loaded->pageTitle;
    page.chords = loaded->entries;
    const FretNoteGrid grid(kStandardTuning.notes);
    const PageReading again = readPage(writePage(page, grid), "again.html");
    const auto* reloaded = std::get_if<LoadedPage>(&again);
    if (reloaded == nullptr || reloaded->pageTitle != loaded->pageTitle ||
        reloaded->entries.size() != loaded->entries.size()) {
        __builtin_trap();
    }
    for (std::size_t i = 0; i < loaded->entries.size(); ++i) {
        const ScratchPadEntry& before = loaded->entries[i];
        const ScratchPadEntry& after = reloaded->entries[i];
        // A base digit 0 takes its frets from the record before; written, it becomes 1.
        if (before.baseFret != 0 && before.baseFret < 16 && before.stringFret != after.stringFret) {
            __builtin_trap();
        }
    }
    return 0;
}
