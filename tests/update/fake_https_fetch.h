#pragma once

#include <map>
#include <string>
#include <vector>

#include "update/https_fetch.h"

namespace melvore {

// A web of a few files in memory that answers at once. Every request that reaches the network
// is kept; an address with no file gives HttpStatus, as a server's "404 Not Found" would.
class FakeHttpsFetch : public HttpsFetch {
public:
    std::map<std::string, Result<std::string>> answers;
    std::vector<std::string> requests;

protected:
    void get(const std::string& url, std::size_t maxBytes, Done done) override {
        requests.push_back(url);
        const auto answer = answers.find(url);
        if (answer == answers.end()) {
            done(EdgeError{EdgeErrorKind::HttpStatus, "404 " + url});
        } else if (answer->second.ok()) {
            done(answer->second.value().substr(0, maxBytes));
        } else {
            done(answer->second);
        }
    }
};

}  // namespace melvore
