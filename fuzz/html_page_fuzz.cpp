// Feeds arbitrary file contents to the HTML page reader, as the program reads a page:
// decoded, then scanned. A page that loads holds 1 to 36 entries with one-line titles that
// fit the attributes dialog. Saved (written and read again) it gives the same scratch pad,
// apart from what the format does not keep: a base fret 0 comes back as 1, the titles of an
// entry that hides them are not written, only the spelling of the notes that sound is kept,
// and a page without a first row of chords, which leaves no page name, comes back with one. That
// pad, saved once more, is the same but for the spelling of notes that do not sound.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/html_page.h"
#include "files/html_page_reader.h"
#include "files/html_text.h"
#include "files/text_decoding.h"

namespace {

using namespace melvore;

constexpr std::uint16_t kHighestPlayedFret = 20;

const FretNoteGrid& grid() {
    static const FretNoteGrid standard(kStandardTuning.notes);
    return standard;
}

// Saves the pad as the scratch pad page and loads the page again, under the same name.
const LoadedPage* saveAndLoad(const LoadedPage& pad, PageReading& reading) {
    HtmlPage page;
    page.pageTitle = pad.pageTitle;
    page.pdfBaseName = pad.loadedName;
    page.chords = pad.entries;
    reading = readPage(writePage(page, grid()), "fuzz.html");
    return std::get_if<LoadedPage>(&reading);
}

bool oneLine(const std::string& title) {
    return controlsAsSpaces(title) == title;
}

bool fitsTheDialog(const LoadedPage& pad) {
    if (pad.entries.empty() || pad.entries.size() > ScratchPad::kCapacity ||
        characterCount(pad.pageTitle) > 40 || !oneLine(pad.pageTitle)) {
        return false;
    }
    for (const ScratchPadEntry& entry : pad.entries) {
        if (characterCount(entry.upperTitle) > 29 || characterCount(entry.lowerTitle) > 29 ||
            !oneLine(entry.upperTitle) || !oneLine(entry.lowerTitle) ||
            entry.fingerWord > 0x7FFFFFFFu) {
            return false;
        }
        for (const auto fret : entry.stringFret) {
            if (fret > 21) {
                return false;
            }
        }
    }
    return true;
}

// A frame from the nut shows frets 0 to 6; a base digit 0 may have taken higher frets from
// the record before it, which a page cannot write for a frame from the nut.
bool fitsItsFrame(const ScratchPadEntry& entry) {
    if (entry.baseFret != 0) {
        return true;
    }
    for (const auto fret : entry.stringFret) {
        if (fret > 6 && fret <= kHighestPlayedFret) {
            return false;
        }
    }
    return true;
}

bool spelledAlike(const ScratchPadEntry& before, const ScratchPadEntry& after) {
    for (int string = 0; string < kStringCount; ++string) {
        const NoteBit note =
            grid().noteAt(string, after.stringFret[static_cast<std::size_t>(string)]);
        if (noteCode(note, before.flatFlags) != noteCode(note, after.flatFlags)) {
            return false;
        }
    }
    return true;
}

bool sameEntry(const ScratchPadEntry& before, const ScratchPadEntry& after) {
    const bool sameFrame =
        !fitsItsFrame(before) || (after.stringFret == before.stringFret &&
                                  after.baseFret == (before.baseFret == 0 ? 1 : before.baseFret) &&
                                  spelledAlike(before, after));
    const bool titlesKept = before.showTitle ? after.upperTitle == before.upperTitle &&
                                                   after.lowerTitle == before.lowerTitle
                                             : after.upperTitle.empty() && after.lowerTitle.empty();
    return sameFrame && after.showTitle == before.showTitle &&
           after.fingerWord == before.fingerWord && titlesKept;
}

bool samePad(const LoadedPage& before, const LoadedPage& after) {
    // The name comes with the first row, which every saved page has.
    if (after.pageTitle != before.pageTitle || after.loadedName != "fuzz" ||
        (!before.loadedName.empty() && before.loadedName != after.loadedName) ||
        after.entries.size() != before.entries.size()) {
        return false;
    }
    for (std::size_t i = 0; i < before.entries.size(); ++i) {
        if (!sameEntry(before.entries[i], after.entries[i])) {
            return false;
        }
    }
    return true;
}

// An entry that did not fit its frame comes back moved into it, with the spelling of notes it
// no longer sounds; saved once more, that spelling goes and nothing else changes.
bool sameAgain(const LoadedPage& saved, const LoadedPage& again) {
    if (again.pageTitle != saved.pageTitle || again.loadedName != saved.loadedName ||
        again.entries.size() != saved.entries.size()) {
        return false;
    }
    for (std::size_t i = 0; i < saved.entries.size(); ++i) {
        ScratchPadEntry respelled = saved.entries[i];
        respelled.flatFlags = again.entries[i].flatFlags;
        if (!spelledAlike(saved.entries[i], again.entries[i]) || !(respelled == again.entries[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const PageReading reading = readPage(decodeText(bytes), "fuzz.html");
    const auto* loaded = std::get_if<LoadedPage>(&reading);
    if (loaded == nullptr) {
        return 0;
    }
    if (!fitsTheDialog(*loaded)) {
        __builtin_trap();
    }
    PageReading saving;
    const LoadedPage* saved = saveAndLoad(*loaded, saving);
    if (saved == nullptr || !samePad(*loaded, *saved)) {
        __builtin_trap();
    }
    PageReading savingAgain;
    const LoadedPage* savedAgain = saveAndLoad(*saved, savingAgain);
    if (savedAgain == nullptr || !sameAgain(*saved, *savedAgain)) {
        __builtin_trap();
    }
    return 0;
}
