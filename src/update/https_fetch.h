#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "core/result.h"

namespace melvore {

// Accepts only an "https://" address (the scheme in any case) with a host; anything else
// gives NotHttps.
Result<void> checkHttpsUrl(std::string_view url);

// Fetches small text files from the web, such as the published version file. A fetch may
// finish at once or later, from the program's event loop; either way `done` is called once.
class HttpsFetch {
public:
    using Done = std::function<void(Result<std::string>)>;

    virtual ~HttpsFetch() = default;

    // Gives `done` the first `maxBytes` bytes of the file at `url` (a longer file is cut, not
    // refused). An address that checkHttpsUrl refuses is never requested.
    void fetch(const std::string& url, std::size_t maxBytes, Done done);

protected:
    // Gets the file from the server itself, never from a cache, through the system's proxy
    // settings. Gives NetworkFailure, TlsFailure or HttpStatus on failure.
    virtual void get(const std::string& url, std::size_t maxBytes, Done done) = 0;
};

}  // namespace melvore
