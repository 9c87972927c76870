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

std::chrono::sys_time<std::chrono::milliseconds> asSysTime(const LocalDateTime& local) {
    const std::chrono::year_month_day date{
        std::chrono::year{local.date.year},
        std::chrono::month{static_cast<unsigned>(local.date.month)},
        std::chrono::day{static_cast<unsigned>(local.date.day)}};
    return std::chrono::sys_days{date} + local.timeOfDay;
}

// localNow() is now() on the local calendar and wall clock; read around now() so that the
// reading lies between the two local times whatever the moment of the run.
TEST(SystemClockTest, LocalNowIsNowInTheLocalTimeZone) {
    using namespace std::chrono;
    const std::pair<const char*, hours> zones[] = {
        {"UTC0", hours(0)},
        {"XST-14", hours(14)},
        {"YST12", hours(-12)},
    };
    const SystemClock clock;
    for (const auto& [zone, offset] : zones) {
        const TimeZone local(zone);
        const LocalDateTime before = clock.localNow();
        const auto expected = floor<milliseconds>(clock.now()) + offset;
        const LocalDateTime after = clock.localNow();
        EXPECT_LE(asSysTime(before), expected) << zone;
        EXPECT_GE(asSysTime(after), expected) << zone;
        EXPECT_LT(after.timeOfDay, hours(24)) << zone;
    }
}

}  // namespace
}  // namespace melvore
