/*
 * Finds the scratch pad file in the data folder, reads and writes it, and turns read failures into
 * the warning shown at start-up. Without a data folder, load restores nothing and save writes
 * nothing and reports success.
 */
#include "files/scratch_pad_store.h"

#include "resources/strings.h"

namespace melvore {

std::optional<std::string> ScratchPadStore::path() const {
    const std::optional<std::string> folder = m_places.dataFolder();
    if (!folder) {
        return std::nullopt;
    }
    return *folder + '/' + kScratchPadFileName;
}

ScratchPadRestore ScratchPadStore::load() const {
    const std::optional<std::string> file = path();
    if (!file) {
        return {};
    }
    const Result<std::string> text = m_files.read(*file);
    if (!text) {
        // A missing file gives neither a pad nor a warning. Any other read failure becomes a
        // warning built from its error.
        if (text.error().kind == EdgeErrorKind::FileNotFound) {
            return {};  // the first run
        }
        return {std::nullopt, userMessage(text.error())};
    }
    std::optional<KeptScratchPad> kept = readScratchPadFile(text.value());
    if (!kept) {
        // The path of the damaged file follows the message on its own line.
        return {std::nullopt, translated(kTextKeptScratchPadDamaged) + '\n' + *file};
    }
    return {std::move(kept), std::nullopt};
}

Result<void> ScratchPadStore::save(const KeptScratchPad& kept) {
    const std::optional<std::string> folder = m_places.dataFolder();
    if (!folder) {
        return {};
    }
    // The folder's own failure shows as the file's.
    m_places.makeFolder(*folder);
    // path() asks for the data folder again and adds the file name; the whole text is handed to
    // write in one call.
    return m_files.write(*path(), scratchPadFileText(kept));
}

}  // namespace melvore
