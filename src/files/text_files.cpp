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

}  // namespace melvore
