#pragma once

#include <string>
#include <string_view>

#include "core/result.h"

namespace melvore {

// Accepts only an "https://" address (the scheme in any case) with a host; anything else
// gives NotHttps.
Result<void> checkHttpsUrl(std::string_view url);

// Fetches small text files from the web, such as the published version file.
class HttpsFetch {
public:
    virtual ~HttpsFetch() = default;

    // The body of the file at `url`. An address that checkHttpsUrl refuses is never
    // requested.
    Result<std::string> fetch(const std::string& url);

protected:
    // Gets the file from the server itself, never from a cache, through the system's proxy
    // settings. Gives NetworkFailure, TlsFailure or HttpStatus on failure.
    virtual Result<std::string> get(const std::string& url) = 0;
};

}  // namespace melvore
