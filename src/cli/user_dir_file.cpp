#include "cli/user_dir_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "cli/arguments.h"
#include "files/text_decoding.h"
#include "files/user_directory_file.h"

namespace melvore::cli {

std::vector<UserChord> readUserDirFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        throw UsageError("--user-dir: no such file '" + path + "'");
    }
    std::ifstream file(path, std::ios::binary);
    if (!std::filesystem::is_regular_file(path, error) || !file.is_open()) {
        throw UsageError("--user-dir: cannot read '" + path + "'");
    }
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) {
        throw UsageError("--user-dir: cannot read '" + path + "'");
    }
    return parseUserDirectory(decodeText(bytes));
}

}  // namespace melvore::cli
