#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "core/result.h"
#include "update/https_fetch.h"
#include "update/version_file.h"

namespace melvore {

// The result of one check, a 32-bit word:
//   bits 0..28  the published version (0 when the file could not be read)
//   bit 29      the published version equals the own one
//   bit 30      the file was read: the check succeeded
//   bit 31      the published version is newer than the own one
namespace check_result {
inline constexpr std::uint32_t kVersionMask = 0x1FFFFFFF;
inline constexpr std::uint32_t kSameVersion = 1u << 29;
inline constexpr std::uint32_t kRead = 1u << 30;
inline constexpr std::uint32_t kNewer = 1u << 31;
}  // namespace check_result

// The question put to the user when a newer version is published: open its download page?
struct UpdateOffer {
    enum class Kind { MajorUpgrade, Update };
    Kind kind;
    std::string text;
    std::string downloadPage;

    bool operator==(const UpdateOffer&) const = default;
};

struct CheckOutcome {
    std::uint32_t result = 0;
    std::optional<UpdateOffer> offer;  // to be asked, Yes or No
    std::optional<EdgeError> failure;  // why no version file was read

    static CheckOutcome failed(EdgeError error) {
        CheckOutcome outcome;
        outcome.failure = std::move(error);
        return outcome;
    }

    bool succeeded() const { return (result & check_result::kRead) != 0; }
    VersionNumber published() const { return result & check_result::kVersionMask; }
};

// Compares the fetched version file with the own version. A major upgrade is always offered,
// an update of the same major version only when `quiet` is off. An empty file is a failure.
CheckOutcome evaluateVersionFile(const Result<std::string>& fetched, VersionNumber own, bool quiet);

// One check of the published version against this program's.
class VersionCheck {
public:
    using Done = std::function<void(CheckOutcome)>;

    VersionCheck(HttpsFetch& web, VersionNumber own) : m_web(web), m_own(own) {}

    void check(const std::string& url, bool quiet, Done done);

private:
    HttpsFetch& m_web;
    VersionNumber m_own;
};

}  // namespace melvore
