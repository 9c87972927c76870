/*
 * Builds the https addresses on the configured web host, refusing a host that is empty or holds
 * anything other than ASCII letters, digits, '.', '-', ':' and brackets. A refused address is
 * still built, so the NotHttps error can show it.
 */
#include "update/web_host.h"

#include <algorithm>

namespace melvore {

namespace {

bool isHostCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '-' || c == ':' || c == '[' || c == ']';
}

Result<std::string> onHost(std::string_view host, std::string_view path) {
    const std::string url = "https://" + std::string(host) + std::string(path);
    if (host.empty() || !std::all_of(host.begin(), host.end(), isHostCharacter)) {
        return EdgeError{EdgeErrorKind::NotHttps, url};
    }
    return url;
}

}  // namespace

Result<std::string> versionFileUrl(std::string_view host) {
    return onHost(host, "/Melvore/curver.txt");
}

Result<std::string> productSiteUrl(std::string_view host) {
    return onHost(host, "/Melvore/");
}

}  // namespace melvore
