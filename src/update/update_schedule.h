#pragma once

#include <cstdint>
#include <optional>

#include "settings/settings_record.h"
#include "update/clock.h"

namespace melvore {

// The date of a yyyymmdd number, when it names a real day of the calendar.
std::optional<LocalDate> dateOfNumber(int yyyymmdd);

int numberOfDate(const LocalDate& date);

// Whole days from midnight of the last check's date to `start`: the span with half a second
// added away from zero, cut toward zero. Nothing when the date is not a real day.
std::optional<std::int64_t> daysSinceCheck(int lastCheckDate, const LocalDateTime& start);

// Whether the scheduled check of a run that started at `start` asks the web: only when
// automatic checks are on and the chosen number of days has passed, or when the user forced
// it; never when the last check's date is not a real day.
bool checkIsDue(const SettingsRecord& record, const LocalDateTime& start, bool force);

// What a successful check leaves in the settings: its date, one more check counted and the
// published version it found.
void recordCheck(SettingsRecord& record, std::uint32_t result, const LocalDate& today);

}  // namespace melvore
