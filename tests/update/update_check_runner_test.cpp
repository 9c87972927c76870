/*
 * Drives UpdateCheckRunner against a fake web and checks what a check asks for and what it writes
 * into Settings. scheduledCheck asks the network only when the schedule says a check is due or it
 * is forced. quietCheck never changes the settings. Each call reports exactly one outcome through
 * its Done, and while a fetch is pending a new call returns false and reports nothing. The address
 * is built from the settings' webHost at each call.
 */
#include "update/update_check_runner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "update/fake_https_fetch.h"

namespace melvore {
namespace {

using namespace std::chrono_literals;
using namespace check_result;

// 1.40, with the major version in the high 16 bits and the minor, 40 = 0x28, in the low ones.
constexpr VersionNumber kOwn = 0x10028;
constexpr const char* kVersionFile = "https://daskor.com/Melvore/curver.txt";
const LocalDateTime kStart{{2024, 3, 5}, 9h};

// Interval 21 days, three checks so far and the own version as last seen; a recorded check
// therefore shows as count 4, today's date and the published version.
SettingsRecord scheduleRecord(bool webUpdates, int lastCheck) {
    SettingsRecord record;
    record.webUpdates = webUpdates;
    record.lastCheckDate = lastCheck;
    record.checkIntervalDays = 21;
    record.checkCount = 3;
    record.versionAtLastCheck = kOwn;
    return record;
}

// A web whose answers come when the test says, as the real network's do.
class LaterHttpsFetch : public HttpsFetch {
public:
    // Done is moved out before it is called, so a callback that starts another fetch can store its
    // own Done in pending while this one still runs.
    void answer(Result<std::string> fetched) {
        Done done = std::move(pending);
        done(std::move(fetched));
    }
    Done pending;

protected:
    void get(const std::string&, std::size_t, Done done) override { pending = std::move(done); }
};

struct UpdateCheckRunnerTest : ::testing::Test {
    std::vector<CheckOutcome> outcomes;
    UpdateCheckRunner::Done keep() {
        return [this](const CheckOutcome& outcome) { outcomes.push_back(outcome); };
    }
};

TEST_F(UpdateCheckRunnerTest, ADueCheckRecordsItsDateCountAndVersion) {
    Settings settings(scheduleRecord(true, 20240213));  // 21 days before the start
    FakeHttpsFetch web;
    web.answers.emplace(kVersionFile, std::string("1|41|https://daskor.com/Melvore/"));
    UpdateCheckRunner checker(settings, web, kOwn);

    // From 13 Feb to 5 Mar 2024 is 16 + 5 = 21 days, exactly the interval, so the check is due;
    // "1|41" is 0x10029, newer than 1.40, and gives an offer.
    EXPECT_TRUE(checker.scheduledCheck(kStart, false, keep()));

    EXPECT_EQ(web.requests, std::vector<std::string>{kVersionFile});
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].result, kNewer | kRead | 0x10029);
    EXPECT_TRUE(outcomes[0].offer);
    EXPECT_EQ(settings->lastCheckDate, 20240305);
    EXPECT_EQ(settings->checkCount, 4);
    EXPECT_EQ(settings->versionAtLastCheck, 0x10029);
}

TEST_F(UpdateCheckRunnerTest, TouchesTheNetworkOnlyWhenDueOrForced) {
    const struct {
        bool webUpdates;
        int lastCheck;
        bool force;
        bool asks;
    } cases[] = {
        {false, 19700101, false, false},  // a fresh machine: automatic checks off
        {true, 20240214, false, false},   // 20 days
        {false, 20240305, true, true},    // Check Now
    };
    for (const auto& c : cases) {
        Settings settings(scheduleRecord(c.webUpdates, c.lastCheck));
        FakeHttpsFetch web;
        web.answers.emplace(kVersionFile, std::string("1|40|x"));
        UpdateCheckRunner checker(settings, web, kOwn);
        outcomes.clear();
        // scheduledCheck returns true and reports one outcome even when it asks nothing; that
        // outcome has result 0 and the count stays at 3.
        EXPECT_TRUE(checker.scheduledCheck(kStart, c.force, keep()));
        EXPECT_EQ(web.requests.size(), c.asks ? 1u : 0u) << c.lastCheck;
        ASSERT_EQ(outcomes.size(), 1u);
        // "1|40" equals the own version, so a check that asks reads it as kRead | kSameVersion |
        // kOwn.
        EXPECT_EQ(outcomes[0].result, c.asks ? kRead | kSameVersion | kOwn : 0u);
        EXPECT_EQ(settings->checkCount, c.asks ? 4 : 3);
    }
}

TEST_F(UpdateCheckRunnerTest, AFailedCheckRecordsNothing) {
    Settings settings(scheduleRecord(true, 20240101));
    FakeHttpsFetch web;  // no file: 404
    UpdateCheckRunner checker(settings, web, kOwn);
    EXPECT_TRUE(checker.scheduledCheck(kStart, true, keep()));
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].result, 0u);
    ASSERT_TRUE(outcomes[0].failure);
    EXPECT_EQ(outcomes[0].failure->kind, EdgeErrorKind::HttpStatus);
    // A 404 leaves the whole record as it was: date, count and version.
    EXPECT_EQ(settings.record(), scheduleRecord(true, 20240101));
}

TEST_F(UpdateCheckRunnerTest, AsksTheHostOfTheSettingsAndNoOtherAddress) {
    Settings settings(scheduleRecord(false, 20240101));
    settings.change([](SettingsRecord& record) { record.webHost = "127.0.0.1:8443"; });
    FakeHttpsFetch web;
    UpdateCheckRunner checker(settings, web, kOwn);
    EXPECT_TRUE(checker.scheduledCheck(kStart, true, keep()));
    EXPECT_EQ(web.requests, std::vector<std::string>{"https://127.0.0.1:8443/Melvore/curver.txt"});

    // An empty host, one with a path and query, one with a user part and one with a space are each
    // refused with NotHttps before any request, so requests keeps only the first address.
    for (const char* host : {"", "evil.example/x?", "user@daskor.com", "daskor.com a"}) {
        settings.change([&](SettingsRecord& record) { record.webHost = host; });
        outcomes.clear();
        EXPECT_TRUE(checker.scheduledCheck(kStart, true, keep()));
        ASSERT_EQ(outcomes.size(), 1u);
        ASSERT_TRUE(outcomes[0].failure) << host;
        EXPECT_EQ(outcomes[0].failure->kind, EdgeErrorKind::NotHttps) << host;
    }
    EXPECT_EQ(web.requests.size(), 1u);
}

TEST_F(UpdateCheckRunnerTest, RunsOneCheckAtATime) {
    Settings settings(scheduleRecord(false, 20240101));
    LaterHttpsFetch web;
    UpdateCheckRunner checker(settings, web, kOwn);

    EXPECT_TRUE(checker.scheduledCheck(kStart, true, keep()));
    EXPECT_TRUE(checker.running());
    // While the first forced check waits for its answer, both kinds of check are refused with
    // false and report nothing.
    EXPECT_FALSE(checker.scheduledCheck(kStart, true, keep()));
    EXPECT_FALSE(checker.quietCheck(keep()));
    EXPECT_TRUE(outcomes.empty());

    // The answer ends the run and reports once; being forced, the check records 2.00 as 0x20000.
    web.answer(std::string("2|00|https://daskor.com/"));
    EXPECT_FALSE(checker.running());
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(settings->versionAtLastCheck, 0x20000);
}

TEST_F(UpdateCheckRunnerTest, AQuietCheckOffersOnlyAMajorUpgradeAndRecordsNothing) {
    Settings settings(scheduleRecord(false, 20240101));
    FakeHttpsFetch web;
    UpdateCheckRunner checker(settings, web, kOwn);
    for (const char* file : {"1|41|https://daskor.com/", "2|00|https://daskor.com/"}) {
        web.answers.insert_or_assign(kVersionFile, std::string(file));
        outcomes.clear();
        EXPECT_TRUE(checker.quietCheck(keep()));
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_TRUE(outcomes[0].succeeded());
        // Only "2|00" is a major upgrade over 1.40; "1|41" is read and succeeds but gives no
        // offer.
        EXPECT_EQ(outcomes[0].offer.has_value(), file[0] == '2') << file;
    }
    // Neither quiet check changed the record, not even the one that found a newer version.
    EXPECT_EQ(settings.record(), scheduleRecord(false, 20240101));
}

}  // namespace
}  // namespace melvore
