/*
 * Covers the schedule arithmetic. Dates are stored as YYYYMMDD numbers; dateOfNumber and
 * numberOfDate convert them. daysSinceCheck counts from midnight of the last check to the start
 * time. checkIsDue combines that count with webUpdates, the interval and force. recordCheck writes
 * a check into a SettingsRecord only when the result carries kRead.
 */
#include "update/update_schedule.h"

#include <gtest/gtest.h>

#include "update/version_check.h"

namespace melvore {
namespace {

using namespace std::chrono_literals;
using namespace check_result;

TEST(DateOfNumberTest, TakesOnlyRealDays) {
    const std::pair<int, bool> cases[] = {
        {20240229, true},   {20230229, false}, {20240431, false},  {19700101, true},
        {20241231, true},   {20241301, false}, {20240100, false},  {0, false},
        {-20240101, false}, {99991231, true},  {100000101, false},
    };
    // Every accepted number converts back to itself; a year above 9999, such as in 100000101, zero
    // and negative numbers give no date.
    for (const auto& [number, real] : cases) {
        const std::optional<LocalDate> date = dateOfNumber(number);
        EXPECT_EQ(date.has_value(), real) << number;
        if (date) {
            EXPECT_EQ(numberOfDate(*date), number);
        }
    }
}

TEST(DaysSinceCheckTest, CountsWholeDaysFromMidnightOfTheLastCheck) {
    const struct {
        int lastCheck;
        LocalDateTime start;
        std::int64_t days;
    } cases[] = {
        {20240101, {{2024, 1, 21}, 23h}, 20},  // 20 days and 23 hours
        {20240101, {{2024, 1, 22}, 0h}, 21},
        {20240131, {{2024, 2, 21}, 9h}, 21},  // across a month's end
        {20231215, {{2024, 1, 5}, 0h}, 21},   // across a year's end
        {20240208, {{2024, 2, 29}, 0h}, 21},  // leap day
        {20240208, {{2024, 3, 1}, 0h}, 22},
        {20230208, {{2023, 3, 1}, 0h}, 21},
        {20240101, {{2024, 1, 1}, 12h}, 0},
        // Half a second is added before the days are cut.
        {20240101, {{2024, 1, 21}, 23h + 59min + 59s + 500ms}, 21},
        {20240101, {{2024, 1, 21}, 23h + 59min + 59s + 499ms}, 20},
        // A last check after the start counts back, cut toward zero.
        {20240110, {{2024, 1, 1}, 12h}, -8},
        {20240102, {{2024, 1, 1}, 0h}, -1},
    };
    // From 2024-01-01 midnight to 2024-01-21 23:00 is 20 days 23 hours, kept as 20. Going back, 10
    // Jan to 1 Jan noon is minus 8.5 days, kept as -8, while exactly minus one day stays -1.
    for (const auto& c : cases) {
        EXPECT_EQ(daysSinceCheck(c.lastCheck, c.start), c.days)
            << c.lastCheck << " to " << numberOfDate(c.start.date) << " "
            << c.start.timeOfDay.count() << " ms";
    }
    // 31 Feb 2023 is no day, so no count exists at all.
    EXPECT_EQ(daysSinceCheck(20230231, {{2024, 1, 1}, 0h}), std::nullopt);
}

TEST(CheckIsDueTest, NeedsAutomaticChecksAndTheIntervalOrTheUsersCommand) {
    const LocalDateTime start{{2024, 1, 22}, 10h};
    const struct {
        bool webUpdates;
        int lastCheck;
        bool force;
        bool due;
    } cases[] = {
        {true, 20240101, false, true},    // 21 days and 10 hours
        {true, 20240102, false, false},   // 20 days and 10 hours
        {false, 20240101, false, false},  // automatic checks off
        {false, 19700101, false, false},
        {false, 20240122, true, true},  // Check Now
        {true, 20240122, true, true},
        {true, 20230231, true, false},  // not a day: no check at all
    };
    for (const auto& c : cases) {
        SettingsRecord record;
        record.webUpdates = c.webUpdates;
        record.lastCheckDate = c.lastCheck;
        record.checkIntervalDays = 21;
        // A check is due with webUpdates on and at least checkIntervalDays days passed, or with
        // force; a last date that is no real day blocks even a forced check.
        EXPECT_EQ(checkIsDue(record, start, c.force), c.due)
            << c.webUpdates << " " << c.lastCheck << " " << c.force;
    }
}

TEST(RecordCheckTest, KeepsDateCountAndVersionOfASuccessfulCheckOnly) {
    SettingsRecord record;
    record.lastCheckDate = 20240101;
    record.checkCount = 4;
    record.versionAtLastCheck = 0x10028;

    // Without kRead nothing is written: date and count stay as they were.
    recordCheck(record, kNewer | 0x10029, {2024, 3, 5});  // not read
    EXPECT_EQ(record.lastCheckDate, 20240101);
    EXPECT_EQ(record.checkCount, 4);

    // With kRead the date becomes 20240305, the count rises by one and the version bits, 0x10029,
    // are stored.
    recordCheck(record, kNewer | kRead | 0x10029, {2024, 3, 5});
    EXPECT_EQ(record.lastCheckDate, 20240305);
    EXPECT_EQ(record.checkCount, 5);
    EXPECT_EQ(record.versionAtLastCheck, 0x10029);

    recordCheck(record, kRead, {2024, 3, 6});  // fields missing: version 0 is kept
    EXPECT_EQ(record.checkCount, 6);
    EXPECT_EQ(record.versionAtLastCheck, 0);
}

}  // namespace
}  // namespace melvore
