#include "update/clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <utility>

namespace melvore {
namespace {

// Runs a test in a time zone of its choice and puts the old one back.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            m_old = old;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        if (m_old) {
            setenv("TZ", m_old->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> m_old;
};

LocalDate dateIn(std::chrono::system_clock::time_point time, std::chrono::hours offset) {
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(time + offset)};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

// today() is the date of now() in the local time zone; read around now() so that a test run
// at midnight sees one of the two dates.
TEST(SystemClockTest, TodayIsTheLocalDateOfNow) {
    const std::pair<const char*, std::chrono::hours> zones[] = {
        {"UTC0", std::chrono::hours(0)},
        {"XST-14", std::chrono::hours(14)},
        {"YST12", std::chrono::hours(-12)},
    };
    const SystemClock clock;
    for (const auto& [zone, offset] : zones) {
        const TimeZone local(zone);
        const LocalDate before = clock.today();
        const auto now = clock.now();
        const LocalDate after = clock.today();
        const LocalDate expected = dateIn(now, offset);
        EXPECT_TRUE(expected == before || expected == after) << zone;
    }
}

}  // namespace
}  // namespace melvore
