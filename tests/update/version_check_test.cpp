/*
 * Checks how a fetched version file becomes a CheckOutcome. evaluateVersionFile compares the
 * published version with the own one and sets flags in result beside the version bits. It offers
 * an Update for a newer minor version and a MajorUpgrade for a newer major version, and only the
 * latter when quiet. A file that is empty or could not be fetched is a failure with result 0.
 * VersionCheck fetches the given address and hands its outcome to the callback.
 */
#include "update/version_check.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "update/fake_https_fetch.h"

namespace melvore {
namespace {

using namespace check_result;

constexpr VersionNumber kOwn = 0x10028;  // 1.40
// Each offer in the table points at the file's third field, this page.
constexpr const char* kPage = "https://daskor.com/Melvore/download.html";

TEST(EvaluateVersionFileTest, ComparesThePublishedVersionWithTheOwn) {
    using Kind = UpdateOffer::Kind;
    const struct {
        const char* file;
        bool quiet;
        std::uint32_t result;
        std::optional<Kind> offer;
    } cases[] = {
        {"1|40|https://daskor.com/Melvore/download.html", false, kRead | kSameVersion | 0x10028,
         std::nullopt},
        {"1|41|https://daskor.com/Melvore/download.html", false, kNewer | kRead | 0x10029,
         Kind::Update},
        {"2|00|https://daskor.com/Melvore/download.html", false, kNewer | kRead | 0x20000,
         Kind::MajorUpgrade},
        {"1|05|https://daskor.com/Melvore/download.html", false, kRead | 0x10005, std::nullopt},
        {"no version here", false, kRead, std::nullopt},
        {"|", false, kRead, std::nullopt},
        // Quiet: only a major upgrade is offered.
        {"1|41|https://daskor.com/Melvore/download.html", true, kNewer | kRead | 0x10029,
         std::nullopt},
        {"2|00|https://daskor.com/Melvore/download.html", true, kNewer | kRead | 0x20000,
         Kind::MajorUpgrade},
        // Only 29 bits of the version fit beside the flags.
        {"65535|65535|https://daskor.com/Melvore/download.html", false, kNewer | kRead | 0x1FFFFFFF,
         Kind::MajorUpgrade},
    };
    // An older 1.05 gets kRead and its version but neither kNewer nor kSameVersion, and no offer.
    // A text with no version still counts as read, with kRead alone, and succeeds. 65535.65535 is
    // newer, and its major is above 1, so it is offered as a MajorUpgrade.
    for (const auto& c : cases) {
        const CheckOutcome outcome = evaluateVersionFile(std::string(c.file), kOwn, c.quiet);
        EXPECT_EQ(outcome.result, c.result) << c.file;
        EXPECT_TRUE(outcome.succeeded()) << c.file;
        EXPECT_FALSE(outcome.failure) << c.file;
        ASSERT_EQ(outcome.offer.has_value(), c.offer.has_value()) << c.file;
        if (c.offer) {
            EXPECT_EQ(outcome.offer->kind, *c.offer) << c.file;
            EXPECT_EQ(outcome.offer->downloadPage, kPage) << c.file;
        }
    }
}

// The minor is written with two digits, so "2|0" reads as 2.00; the own version 1.40 comes from
// kOwn.
TEST(EvaluateVersionFileTest, NamesTheVersionsInItsQuestions) {
    const CheckOutcome update = evaluateVersionFile(std::string("1|41|x"), kOwn, false);
    ASSERT_TRUE(update.offer);
    EXPECT_EQ(update.offer->text,
              "There is an updated version 1.41 of Melvore available online.\n\nDo you want to go "
              "to the website?\n\n(Note: To update you will have to download version 1.41, exit "
              "this\nversion 1.40 and install the new version over this existing version.)");

    const CheckOutcome upgrade = evaluateVersionFile(std::string("2|0|x"), kOwn, false);
    ASSERT_TRUE(upgrade.offer);
    EXPECT_EQ(upgrade.offer->text,
              "There is a new major version 2.00 of Melvore available online.\n\nDo you want to "
              "go to the website?\n\n(Note: This is an upgrade of your installed version 1.40.)");
}

TEST(EvaluateVersionFileTest, AnEmptyOrUnreadFileIsAFailureWithResultZero) {
    const EdgeError refused{EdgeErrorKind::TlsFailure, "self-signed certificate"};
    const Result<std::string> fetched[] = {std::string(), refused};
    for (const Result<std::string>& answer : fetched) {
        // An empty body fails, while "|" or a text without digits is read with kRead; a fetch
        // error fails the same way.
        const CheckOutcome outcome = evaluateVersionFile(answer, kOwn, false);
        EXPECT_EQ(outcome.result, 0u);
        EXPECT_FALSE(outcome.succeeded());
        EXPECT_FALSE(outcome.offer);
        ASSERT_TRUE(outcome.failure);
    }
    // The fetch error becomes the failure unchanged.
    EXPECT_EQ(evaluateVersionFile(refused, kOwn, false).failure, refused);
}

TEST(VersionCheckTest, ReadsAtMost511BytesOfTheAddressGiven) {
    FakeHttpsFetch web;
    const std::string url = "https://daskor.com/Melvore/curver.txt";
    // "1|41|" is 5 bytes, so with the 506 p's the file reaches exactly 511 bytes, and "|2|0" lies
    // beyond them; the version comes from the first two fields, 1.41.
    web.answers.emplace(url, "1|41|" + std::string(506, 'p') + "|2|0");
    VersionCheck check(web, kOwn);
    std::vector<CheckOutcome> outcomes;
    check.check(url, false, [&](CheckOutcome outcome) { outcomes.push_back(outcome); });

    EXPECT_EQ(web.requests, std::vector<std::string>{url});
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].result, kNewer | kRead | 0x10029);
    ASSERT_TRUE(outcomes[0].offer);
    EXPECT_EQ(outcomes[0].offer->downloadPage, std::string(506, 'p'));
}

}  // namespace
}  // namespace melvore
