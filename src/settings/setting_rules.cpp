/*
 * Puts right the stored values that need more than a range check: a font's packed size-and-weight
 * word and the yyyymmdd day numbers of the update check. The size sits in the high 16 bits and the
 * weight in the low 16, so the word is split, each part is fixed, and the parts are packed again.
 * Dates go through std::chrono calendar types, which reject days that do not exist and step across
 * month and year ends.
 */
#include "settings/setting_rules.h"

#include <chrono>

#include "settings/settings_io.h"

namespace melvore {

namespace {

constexpr int kDefaultWeight = 400;
constexpr int kMaxWeight = 900;
constexpr int kFirstCheckYear = 1970;
constexpr int kLastCheckYear = 2100;

std::uint32_t packSizeWeight(int size, int weight) {
    return (static_cast<std::uint32_t>(size) << 16) + static_cast<std::uint32_t>(weight);
}

// Whole hundreds, a remainder of exactly 50 going down.
int roundedWeight(int weight) {
    const int remainder = weight % 100;
    return remainder <= 50 ? weight - remainder : weight - remainder + 100;
}

std::chrono::year_month_day dateOf(int year, int month, int day) {
    return {std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
            std::chrono::day{static_cast<unsigned>(day)}};
}

}  // namespace

std::uint32_t normalisedSizeWeight(std::uint32_t sizeWeight, int minSize, int maxSize) {
    const int size = static_cast<int>(sizeWeight >> 16);
    const int weight = static_cast<int>(sizeWeight & 0xFFFF);
    // Used whenever the size is replaced, including when the bounds are empty or reversed.
    const int mid = (minSize + maxSize) / 2;
    if (minSize >= maxSize) {
        return packSizeWeight(mid, weight);
    }
    if (size >= minSize && size <= maxSize) {
        // A size inside the bounds with a bad weight still loses its size: the whole word becomes
        // the middle size and weight 400.
        return weight >= 1 && weight <= kMaxWeight ? sizeWeight
                                                   : packSizeWeight(mid, kDefaultWeight);
    }
    // Example with bounds 120..280 and a size of 300: the middle is 200, and a weight of 950
    // rounds to 1000, which is over 900, so it becomes 400; a weight of 30 rounds to 0, which also
    // becomes 400.
    int rounded = roundedWeight(weight);
    if (rounded == 0 || rounded > kMaxWeight) {
        rounded = kDefaultWeight;
    }
    return packSizeWeight(mid, rounded);
}

bool isCheckDate(int yyyymmdd) {
    const int year = yyyymmdd / 10000;
    const int month = yyyymmdd / 100 % 100;
    const int day = yyyymmdd % 100;
    // Negative parts must not reach the calendar types, whose fields are unsigned.
    if (year < kFirstCheckYear || year > kLastCheckYear || month < 1 || day < 1) {
        return false;
    }
    // A month of 13 or a day of 31 in a 30-day month passes the checks above, but ok() rejects it.
    return dateOf(year, month, day).ok();
}

int daysBefore(const LoadContext& context, int days) {
    // Subtracting on sys_days crosses month and year ends, so the first of a month minus one day
    // gives the last day of the month before.
    const std::chrono::year_month_day date{
        std::chrono::sys_days{dateOf(context.year, context.month, context.day)} -
        std::chrono::days{days}};
    return static_cast<int>(date.year()) * 10000 +
           static_cast<int>(static_cast<unsigned>(date.month())) * 100 +
           static_cast<int>(static_cast<unsigned>(date.day()));
}

}  // namespace melvore
