#pragma once

#include <map>
#include <string>
#include <vector>

#include "update/https_fetch.h"

namespace melvore {

// A web of a few files in memory. Every request that reaches the network is kept; an address
// with no file gives HttpStatus, as a server's "404 Not Found" would.
class FakeHttpsFetch : public HttpsFetch {
public:
    std::map<std::string, Result<std::string>> answers;
    std::vector<std::string> requests;

protected:
    Result<std::string> get(const std::string& url) override {
        requests.push_back(url);
        const auto answer = answers.find(url);
        if (answer == answers.end()) {
            return EdgeError{EdgeErrorKind::HttpStatus, "404 " + url};
        }
        return answer->second;
    }
};

}  // namespace melvore
