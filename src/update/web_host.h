#pragma once

#include <string>
#include <string_view>

#include "core/result.h"

namespace melvore {

// The address of the published version file on the maker's web host ("Settings", "web_host":
// a host name or address, with a port if need be). A host with anything else in it (a path,
// a user, spaces) gives NotHttps.
Result<std::string> versionFileUrl(std::string_view host);

// The product's web site on that host.
Result<std::string> productSiteUrl(std::string_view host);

}  // namespace melvore
