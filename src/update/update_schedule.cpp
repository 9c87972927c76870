/*
 * Decides when the scheduled update check is due and what a successful check writes to the
 * settings. Dates are kept as yyyymmdd numbers; daysSinceCheck turns one back into a calendar day
 * and measures the span to the run's start in milliseconds with std::chrono's calendar types, and
 * checkIsDue and recordCheck read and write the SettingsRecord around it.
 */
#include "update/update_schedule.h"

#include <chrono>

#include "update/version_check.h"

namespace melvore {

namespace {

constexpr std::int64_t kMillisecondsPerDay = 24LL * 60 * 60 * 1000;
constexpr std::int64_t kHalfSecond = 500;

std::chrono::year_month_day calendarDate(const LocalDate& date) {
    return {std::chrono::year{date.year}, std::chrono::month{static_cast<unsigned>(date.month)},
            std::chrono::day{static_cast<unsigned>(date.day)}};
}

}  // namespace

std::optional<LocalDate> dateOfNumber(int yyyymmdd) {
    // 10230 splits into year 1, month 2, day 30, which ok() then refuses, as February has no 30th.
    const LocalDate date{yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100};
    // Negative parts must not reach the calendar types, whose fields are unsigned.
    if (date.year < 1 || date.year > 9999 || date.month < 1 || date.day < 1 ||
        !calendarDate(date).ok()) {
        return std::nullopt;
    }
    return date;
}

int numberOfDate(const LocalDate& date) {
    return date.year * 10000 + date.month * 100 + date.day;
}

std::optional<std::int64_t> daysSinceCheck(int lastCheckDate, const LocalDateTime& start) {
    const std::optional<LocalDate> last = dateOfNumber(lastCheckDate);
    if (!last) {
        return std::nullopt;
    }
    using std::chrono::sys_days;
    const std::int64_t span =
        std::chrono::duration_cast<std::chrono::milliseconds>(sys_days{calendarDate(start.date)} -
                                                              sys_days{calendarDate(*last)})
            .count() +
        start.timeOfDay.count();
    // Adds half a second away from zero, then divides, which C++ cuts toward zero: a start the day
    // after the check at 23:59:59.600 spans 86399600 ms, plus 500 is 86400100, so 1 day; at
    // 23:59:59.400 it gives 0.
    return (span + (span < 0 ? -kHalfSecond : kHalfSecond)) / kMillisecondsPerDay;
}

bool checkIsDue(const SettingsRecord& record, const LocalDateTime& start, bool force) {
    const std::optional<std::int64_t> days = daysSinceCheck(record.lastCheckDate, start);
    if (!days) {
        // An unreadable stored date blocks even a forced check.
        return false;
    }
    // `force` skips both the webUpdates switch and the interval.
    return force || (record.webUpdates && *days >= record.checkIntervalDays);
}

void recordCheck(SettingsRecord& record, std::uint32_t result, const LocalDate& today) {
    // An outcome without kRead, such as a failure or the empty outcome of a check that was not
    // due, leaves the record unchanged.
    if ((result & check_result::kRead) == 0) {
        return;
    }
    record.lastCheckDate = numberOfDate(today);
    ++record.checkCount;
    // Only the low 29 bits, the published version, are kept.
    record.versionAtLastCheck = static_cast<int>(result & check_result::kVersionMask);
}

}  // namespace melvore
