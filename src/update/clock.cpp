/*
 * Reads the system clock and turns the moment into the local calendar day and time since local
 * midnight, through the C library's reentrant localtime_r.
 */
#include "update/clock.h"

#include <ctime>

namespace melvore {

std::chrono::system_clock::time_point SystemClock::now() const {
    return std::chrono::system_clock::now();
}

LocalDateTime SystemClock::localNow() const {
    using namespace std::chrono;
    const system_clock::time_point moment = now();
    const std::time_t time = system_clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&time, &local);
    // The part of the moment that to_time_t's whole seconds leave out, in milliseconds.
    const auto withinSecond = duration_cast<milliseconds>(moment - system_clock::from_time_t(time));
    // tm counts years from 1900 and months from 0, hence the corrections.
    return {{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
            hours(local.tm_hour) + minutes(local.tm_min) + seconds(local.tm_sec) + withinSecond};
}

}  // namespace melvore
