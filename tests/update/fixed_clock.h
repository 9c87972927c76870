#pragma once

#include "update/clock.h"

namespace melvore {

// A clock that shows what the test sets.
class FixedClock : public Clock {
public:
    std::chrono::system_clock::time_point now() const override { return time; }
    LocalDateTime localNow() const override { return {date, timeOfDay}; }

    std::chrono::system_clock::time_point time{};
    LocalDate date{1970, 1, 1};
    std::chrono::milliseconds timeOfDay{0};
};

}  // namespace melvore
