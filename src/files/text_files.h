#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/result.h"

namespace melvore {

// Whole text files, read and written in one go. Paths and texts are UTF-8.
class TextFiles {
public:
    virtual ~TextFiles() = default;

    // The file's text, decoded by decodeText. A missing file gives FileNotFound, one that
    // cannot be opened FileOpen, a failed read FileRead.
    Result<std::string> read(const std::string& path) const;
    // The same for no more than the file's first `maxBytes` bytes.
    Result<std::string> read(const std::string& path, std::size_t maxBytes) const;

    // Puts `text` in the file byte for byte (UTF-8, with the line ends the caller wrote),
    // replacing the file whole: the old contents stay until the new ones are complete, and a
    // failure leaves them untouched. Gives FileWrite when the new contents cannot be written
    // and FileReplace when they cannot take the old file's place.
    virtual Result<void> write(const std::string& path, std::string_view text) = 0;

protected:
    // The file's bytes as they are, with the errors `read` gives.
    virtual Result<std::string> readBytes(const std::string& path) const = 0;
    // At most the file's first `maxBytes` bytes; files that may be huge read no further.
    virtual Result<std::string> readFirstBytes(const std::string& path, std::size_t maxBytes) const;
};

}  // namespace melvore
