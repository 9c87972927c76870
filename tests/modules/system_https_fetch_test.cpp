/*
 * Points the module search at an empty temporary folder so the network module cannot load, then
 * fetches an http and an https address. Each fetch must answer through its callback exactly once,
 * before fetch returns. The http address fails as not HTTPS. The https address fails as a network
 * failure whose detail names the module and the folder searched.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "modules/system_https_fetch.h"

namespace melvore {
namespace {

TEST(SystemHttpsFetch, WithoutTheNetworkModuleAFetchFailsAtOnceWithTheReason) {
    const std::filesystem::path empty =
        std::filesystem::temp_directory_path() / "melvore-no-network-module";
    std::filesystem::create_directories(empty);
    // Overwrites any value already set, and is removed at the end so later tests search the usual
    // folders.
    setenv("MELVORE_MODULE_DIR", empty.c_str(), 1);
    const std::unique_ptr<HttpsFetch> web = makeSystemHttpsFetch();

    for (const char* url : {"http://example.com/version", "https://example.com/version"}) {
        std::optional<Result<std::string>> answer;
        web->fetch(url, 100, [&answer](Result<std::string> result) {
            ASSERT_FALSE(answer.has_value()) << "answered twice";
            answer = std::move(result);
        });
        ASSERT_TRUE(answer.has_value()) << url;
        ASSERT_FALSE(answer->ok());
        if (std::string(url).starts_with("http:")) {
            EXPECT_EQ(answer->error().kind, EdgeErrorKind::NotHttps);
        } else {
            EXPECT_EQ(answer->error().kind, EdgeErrorKind::NetworkFailure);
            EXPECT_EQ(answer->error().detail, "the network module could not be loaded: " +
                                                  std::string(MELVORE_NETWORK_MODULE) +
                                                  " is in none of the folders " + empty.string());
        }
    }
    unsetenv("MELVORE_MODULE_DIR");
}

}  // namespace
}  // namespace melvore
