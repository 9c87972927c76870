/*
 * Reads a user directory file from disk for --user-dir, failing with a UsageError when it is
 * absent or unreadable, and otherwise decodes its bytes and parses them into chord entries.
 */
#include "cli/user_dir_file.h"

#include <filesystem>
#include <system_error>

#include "cli/arguments.h"
#include "cli/file_bytes.h"
#include "files/text_decoding.h"
#include "files/user_directory_file.h"

namespace melvore::cli {

std::vector<UserChord> readUserDirFile(const std::string& path) {
    std::error_code error;
    // The error_code overload does not throw, so a path whose existence cannot be checked is
    // reported as "no such file".
    if (!std::filesystem::exists(path, error)) {
        throw UsageError("--user-dir: no such file '" + path + "'");
    }
    const std::optional<std::string> bytes = readFileBytes(path);
    if (!bytes) {
        throw UsageError("--user-dir: cannot read '" + path + "'");
    }
    return parseUserDirectory(decodeText(*bytes));
}

}  // namespace melvore::cli
