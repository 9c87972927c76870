/*
 * Turns a fetched version file into a CheckOutcome: the result word carries the published version
 * with the kRead, kSameVersion and kNewer bits, and a newer published version adds an UpdateOffer
 * with translated text. VersionCheck::check fetches at most kVersionFileLimit bytes and evaluates
 * the reply in the fetch's callback, so the outcome comes whenever the fetch finishes.
 */
#include "update/version_check.h"

#include <initializer_list>
#include <string_view>
#include <utility>

#include "resources/strings.h"

namespace melvore {

namespace {

// Fills each "%u.%02u" of the pattern with a version: "1.05", "2.00", "1.41".
std::string fillVersions(std::string_view pattern, std::initializer_list<VersionNumber> versions) {
    constexpr std::string_view kPlace = "%u.%02u";
    std::string text;
    auto next = versions.begin();
    // Each pass copies the text before a placeholder, writes major.minor with a one-digit minor
    // padded to two, and drops both from the pattern; placeholders beyond the versions given stay
    // as written, and extra versions go unused. makeVersion(1, 5) gives 1.05, makeVersion(2, 140)
    // gives 2.140.
    for (std::size_t at = pattern.find(kPlace);
         at != std::string_view::npos && next != versions.end(); at = pattern.find(kPlace)) {
        const std::string minor = std::to_string(minorOf(*next));
        text.append(pattern.substr(0, at));
        text += std::to_string(majorOf(*next)) + '.' + (minor.size() < 2 ? "0" : "") + minor;
        pattern.remove_prefix(at + kPlace.size());
        ++next;
    }
    text.append(pattern);
    return text;
}

std::optional<UpdateOffer> offerFor(const VersionFile& file, VersionNumber own, bool quiet) {
    // Only the majors are compared: own 1.40 against published 2.00 offers a major upgrade even
    // when quiet.
    if (majorOf(own) < majorOf(file.published)) {
        return UpdateOffer{
            UpdateOffer::Kind::MajorUpgrade,
            fillVersions(translated(kTextMajorUpgradeAvailable), {file.published, own}),
            file.downloadPage};
    }
    if (quiet) {
        return std::nullopt;
    }
    return UpdateOffer{
        UpdateOffer::Kind::Update,
        fillVersions(translated(kTextUpdateAvailable), {file.published, file.published, own}),
        file.downloadPage};
}

}  // namespace

CheckOutcome evaluateVersionFile(const Result<std::string>& fetched, VersionNumber own,
                                 bool quiet) {
    if (!fetched) {
        return CheckOutcome::failed(fetched.error());
    }
    if (fetched.value().empty()) {
        return CheckOutcome::failed({EdgeErrorKind::NetworkFailure, "the version file is empty"});
    }
    const VersionFile file = parseVersionFile(fetched.value());
    CheckOutcome outcome;
    // Any read, non-empty file counts as a success, even one whose fields parse to version 0.
    outcome.result = (file.published & check_result::kVersionMask) | check_result::kRead;
    // When the own version is newer than the published one, neither kNewer nor kSameVersion is set
    // and no offer is made.
    if (own < file.published) {
        outcome.result |= check_result::kNewer;
        outcome.offer = offerFor(file, own, quiet);
    } else if (own == file.published) {
        outcome.result |= check_result::kSameVersion;
    }
    return outcome;
}

void VersionCheck::check(const std::string& url, bool quiet, Done done) {
    m_web.fetch(url, kVersionFileLimit,
                [own = m_own, quiet, done = std::move(done)](Result<std::string> fetched) {
                    done(evaluateVersionFile(fetched, own, quiet));
                });
}

}  // namespace melvore
