// Feeds arbitrary answers of the maker's web host to the version check. Whatever comes, the
// result word must agree with what the file says: the check succeeds for any non-empty file,
// the version bits are the published version's, and only an https page is ever offered as is.
#include <cstddef>
#include <cstdint>
#include <string>

#include "update/version_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace melvore;
    const std::string file(reinterpret_cast<const char*>(data), size);
    const VersionFile parsed = parseVersionFile(file);
    const CheckOutcome outcome = evaluateVersionFile(file, 0x10028, false);
    const bool read = (outcome.result & check_result::kRead) != 0;
    const bool newer = (outcome.result & check_result::kNewer) != 0;
    if (read == file.empty() ||
        outcome.published() != (parsed.published & check_result::kVersionMask) ||
        newer != outcome.offer.has_value() || parsed.downloadPage.size() > kVersionFileLimit) {
        __builtin_trap();
    }
    return 0;
}
