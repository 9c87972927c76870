/*
 * Wraps the network module's HTTPS fetch in an HttpsFetch that loads the module on first use.
 * Every request is then passed on, with its completion callback, to the object the module's
 * factory makes.
 */
#include "modules/system_https_fetch.h"

#include "modules/module_library.h"
#include "network/network_module.h"

namespace melvore {

namespace {

// Loads the network module at the first fetch and fetches through what it makes.
class NetworkModuleFetch : public HttpsFetch {
protected:
    void get(const std::string& url, std::size_t maxBytes, Done done) override {
        if (m_fetch == nullptr) {
            const ModuleEntry entry = loadModuleEntry(MELVORE_NETWORK_MODULE, kHttpsFetchEntry);
            // m_fetch stays empty after a failure, so the next get tries to load the module again.
            if (entry.function == nullptr) {
                done(EdgeError{EdgeErrorKind::NetworkFailure,
                               "the network module could not be loaded: " + entry.failure});
                return;
            }
            // The factory's pointer is adopted by m_fetch, which deletes that object together with
            // this one.
            m_fetch.reset(reinterpret_cast<decltype(&melvoreMakeHttpsFetch)>(entry.function)());
        }
        m_fetch->fetch(url, maxBytes, std::move(done));
    }

private:
    std::unique_ptr<HttpsFetch> m_fetch;
};

}  // namespace

std::unique_ptr<HttpsFetch> makeSystemHttpsFetch() {
    return std::make_unique<NetworkModuleFetch>();
}

}  // namespace melvore
