/*
 * Checks that addresses are screened before a request is made. checkHttpsUrl accepts only https
 * addresses that have a host, with the scheme in any case. fetch refuses any other address with
 * NotHttps, so FakeHttpsFetch records no request for it. An error that get reports reaches the
 * caller unchanged.
 */
#include "update/https_fetch.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "update/fake_https_fetch.h"

namespace melvore {
namespace {

// What a fetch gave; the fake answers before fetch() returns.
Result<std::string> fetchNow(HttpsFetch& web, const std::string& url) {
    // This starting error stays only if done is never called, so a fetch that answered later would
    // show as NetworkFailure "no answer".
    Result<std::string> fetched = EdgeError{EdgeErrorKind::NetworkFailure, "no answer"};
    web.fetch(url, 511, [&](Result<std::string> answer) { fetched = std::move(answer); });
    return fetched;
}

TEST(CheckHttpsUrlTest, AcceptsOnlyHttpsAddressesWithAHost) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/Melvore/curver.txt", true},
        {"HTTPS://Example.org/Melvore/curver.txt", true},
        {"https://example.org", true},
        {"https://example.org:8443/curver.txt?x=1", true},
        {"http://example.org/Melvore/curver.txt", false},
        {"ftp://example.org/curver.txt", false},
        {"example.org/curver.txt", false},
        {"https://", false},
        {"https:///curver.txt", false},
        {"https://:443/curver.txt", false},
        {"https:/example.org", false},
        {" https://example.org", false},
        {"https://example.org/cur ver.txt", false},
        {"https://example.org/\r\nHost: other", false},
        {"", false},
    };
    for (const auto& [url, accepted] : cases) {
        const Result<void> checked = checkHttpsUrl(url);
        EXPECT_EQ(checked.ok(), accepted) << url;
        if (!checked.ok()) {
            // A refused address comes back as NotHttps carrying the address exactly as given,
            // spaces and line breaks included.
            EXPECT_EQ(checked.error(), (EdgeError{EdgeErrorKind::NotHttps, url}));
        }
    }
}

TEST(HttpsFetchTest, RequestsOnlyHttpsAddresses) {
    FakeHttpsFetch web;
    web.answers.emplace("https://example.org/curver.txt", std::string("1|41|https://example.org"));

    const Result<std::string> published = fetchNow(web, "https://example.org/curver.txt");
    ASSERT_TRUE(published.ok());
    EXPECT_EQ(published.value(), "1|41|https://example.org");

    // The http address is refused before get runs, which is why requests holds only the https
    // address at the end.
    const Result<std::string> plain = fetchNow(web, "http://example.org/curver.txt");
    ASSERT_FALSE(plain.ok());
    EXPECT_EQ(plain.error().kind, EdgeErrorKind::NotHttps);

    EXPECT_EQ(web.requests, std::vector<std::string>{"https://example.org/curver.txt"});
}

TEST(HttpsFetchTest, PassesTheNetworksFailureOn) {
    FakeHttpsFetch web;
    web.answers.emplace("https://example.org/curver.txt",
                        EdgeError{EdgeErrorKind::TlsFailure, "certificate expired"});
    // The TlsFailure stored in the fake is what get passes to done, and fetch hands it on with
    // kind and text intact.
    const Result<std::string> published = fetchNow(web, "https://example.org/curver.txt");
    ASSERT_FALSE(published.ok());
    EXPECT_EQ(published.error(), (EdgeError{EdgeErrorKind::TlsFailure, "certificate expired"}));
}

}  // namespace
}  // namespace melvore
