#pragma once

#include "files/text_files.h"

namespace melvore {

// Text files on disk. Writing is proven (writeFileProven): the text takes the target's place
// only once it reads back whole from the disk. The target's folder must be there.
class QtTextFiles : public TextFiles {
public:
    Result<void> write(const std::string& path, std::string_view text) override;

protected:
    Result<std::string> readBytes(const std::string& path) const override;
    Result<std::string> readFirstBytes(const std::string& path,
                                       std::size_t maxBytes) const override;
};

}  // namespace melvore
