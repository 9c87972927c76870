#pragma once

#include <chrono>
#include <compare>

namespace melvore {

// A day of the local calendar.
struct LocalDate {
    int year;
    int month;  // 1..12
    int day;    // 1..31

    auto operator<=>(const LocalDate&) const = default;
};

// What time it is, for the update schedule.
class Clock {
public:
    virtual ~Clock() = default;

    virtual std::chrono::system_clock::time_point now() const = 0;

    // The local date of `now()`.
    virtual LocalDate today() const = 0;
};

// The computer's clock and time zone.
class SystemClock : public Clock {
public:
    std::chrono::system_clock::time_point now() const override;
    LocalDate today() const override;
};

}  // namespace melvore
