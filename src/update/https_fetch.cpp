#include "update/https_fetch.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace melvore {

namespace {

constexpr std::string_view kScheme = "https://";

bool isControlOrSpace(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes 0 to 32, space included, and DEL fail; bytes from 0x80 up pass.
    return byte <= ' ' || byte == 0x7F;
}

bool startsWithScheme(std::string_view url) {
    return url.size() >= kScheme.size() &&
           std::equal(kScheme.begin(), kScheme.end(), url.begin(), [](char want, char got) {
               return want == std::tolower(static_cast<unsigned char>(got));
           });
}

// The host with its port, if any: what lies between the scheme and the path.
std::string_view authority(std::string_view url) {
    // Reached only after startsWithScheme succeeded, since the && in checkHttpsUrl stops earlier,
    // so the prefix is there to remove.
    url.remove_prefix(kScheme.size());
    return url.substr(0, url.find_first_of("/?#"));
}

}  // namespace

Result<void> checkHttpsUrl(std::string_view url) {
    const bool wellFormed = startsWithScheme(url) &&
                            std::none_of(url.begin(), url.end(), isControlOrSpace) &&
                            !authority(url).empty() && !authority(url).starts_with(':');
    if (!wellFormed) {
        return EdgeError{EdgeErrorKind::NotHttps, std::string(url)};
    }
    return {};
}

void HttpsFetch::fetch(const std::string& url, std::size_t maxBytes, Done done) {
    if (Result<void> checked = checkHttpsUrl(url); !checked) {
        // A refused address ends the fetch at once, with `done` called before fetch returns.
        done(checked.error());
        return;
    }
    get(url, maxBytes, std::move(done));
}

}  // namespace melvore
