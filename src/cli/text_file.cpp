/*
 * Reads a text file through TextFiles and turns a failed read into a CommandFailed that names the
 * path, so callers get the text directly.
 */
#include "cli/text_file.h"

#include "cli/arguments.h"

namespace melvore::cli {

std::string readTextFile(const TextFiles& files, const std::string& path) {
    Result<std::string> text = files.read(path);
    if (!text) {
        throw CommandFailed(userMessage(text.error()) + ": " + path);
    }
    return std::move(text).value();
}

}  // namespace melvore::cli
