#pragma once

#include <optional>
#include <string>

#include "core/result.h"
#include "files/scratch_pad_file.h"
#include "files/text_files.h"
#include "files/user_directory_store.h"

namespace melvore {

inline constexpr const char* kScratchPadFileName = "ScratchPad.mv";

// What start-up found of the scratch pad of the last run: the pad, if there was one to
// restore, and the message the user is shown with a warning icon when there was one that
// could not be.
struct ScratchPadRestore {
    std::optional<KeptScratchPad> kept;
    std::optional<std::string> warning;
};

// Keeps the scratch pad from one run to the next in "ScratchPad.mv" in the data folder.
class ScratchPadStore {
public:
    ScratchPadStore(TextFiles& files, UserDirPlaces& places) : m_files(files), m_places(places) {}

    // At start-up. A damaged or unreadable file restores nothing.
    ScratchPadRestore load() const;
    // At exit: the file is replaced whole, or, when that fails, left as it was. Nothing is
    // written without a data folder.
    Result<void> save(const KeptScratchPad& kept);

private:
    std::optional<std::string> path() const;

    TextFiles& m_files;
    UserDirPlaces& m_places;
};

}  // namespace melvore
