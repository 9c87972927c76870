/*
 * Reads files through the subclass's readBytes or readFirstBytes and passes the bytes through
 * decodeText, so callers get UTF-8. A failed read's error is returned unchanged.
 */
#include "files/text_files.h"

#include "files/text_decoding.h"

namespace melvore {

Result<std::string> TextFiles::read(const std::string& path) const {
    Result<std::string> bytes = readBytes(path);
    if (!bytes) {
        return bytes;
    }
    return decodeText(bytes.value());
}

Result<std::string> TextFiles::read(const std::string& path, std::size_t maxBytes) const {
    Result<std::string> bytes = readFirstBytes(path, maxBytes);
    if (!bytes) {
        return bytes;
    }
    return decodeText(bytes.value());
}

// The default still reads the whole file and only then cuts the result to maxBytes; a subclass can
// override it to stop reading early.
Result<std::string> TextFiles::readFirstBytes(const std::string& path, std::size_t maxBytes) const {
    Result<std::string> bytes = readBytes(path);
    if (bytes && bytes.value().size() > maxBytes) {
        bytes.value().resize(maxBytes);
    }
    return bytes;
}

}  // namespace melvore
