// Feeds arbitrary command lines to melvore-cli: words are separated by NUL bytes.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> words(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            words.emplace_back();
        } else {
            words.back() += static_cast<char>(data[i]);
        }
    }
    std::ostringstream out, err;
    const int status = melvore::cli::runCli(words, out, err);
    if (status != 0 && status != 2) {
        __builtin_trap();
    }
    return 0;
}
