#pragma once

#include "files/text_files.h"

namespace melvore {

// Text files on disk. Writing goes through QSaveFile: the text is written to a temporary
// file beside the target, flushed, and renamed over the target only when all of it is there.
class QtTextFiles : public TextFiles {
public:
    Result<void> write(const std::string& path, std::string_view text) override;

protected:
    Result<std::string> readBytes(const std::string& path) const override;
    Result<std::string> readFirstBytes(const std::string& path,
                                       std::size_t maxBytes) const override;
};

}  // namespace melvore
