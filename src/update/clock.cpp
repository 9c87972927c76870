#include "update/clock.h"

#include <ctime>

namespace melvore {

std::chrono::system_clock::time_point SystemClock::now() const {
    return std::chrono::system_clock::now();
}

LocalDate SystemClock::today() const {
    const std::time_t time = std::chrono::system_clock::to_time_t(now());
    std::tm local{};
    localtime_r(&time, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace melvore
