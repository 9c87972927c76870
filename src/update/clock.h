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

// A moment on the local calendar and wall clock.
struct LocalDateTime {
    LocalDate date;
    std::chrono::milliseconds timeOfDay{0};  // since local midnight

    auto operator<=>(const LocalDateTime&) const = default;
};

// What time it is, for the update schedule.
class Clock {
public:
    virtual ~Clock() = default;

    virtual std::chrono::system_clock::time_point now() const = 0;

    // The local date and time of `now()`.
    virtual LocalDateTime localNow() const = 0;

    LocalDate today() const { return localNow().date; }
};

// The computer's clock and time zone.
class SystemClock : public Clock {
public:
    std::chrono::system_clock::time_point now() const override;
    LocalDateTime localNow() const override;
};

}  // namespace melvore
