#pragma once

#include <cstdint>
#include <optional>

#include "settings/settings_record.h"
#include "settings/settings_store.h"

namespace melvore {

// What loading needs from outside the store: today's local date, from which a missing or
// broken last-check date is made up, and the program's own version, which stands in for a
// missing or impossible latest-known version.
struct LoadContext {
    int year = 1970;
    int month = 1;
    int day = 1;
    std::int32_t ownVersion = 0;  // (major * 65536) + minor
};

// Today's local date and the version of this build.
LoadContext currentLoadContext();

// Reads every setting except the window placement, each with its default for a missing or
// unreadable value, and puts out-of-range fonts, dates, intervals, versions and history sizes
// right. The font size bounds are taken from `record`.
void LoadSettings(const SettingsStore& store, SettingsRecord& record, const LoadContext& context);

// Writes every setting, the window placement last and only when there is one.
void SaveSettings(SettingsStore& store, const SettingsRecord& record);

// The saved window placement as the window system gave it, or nothing when none was saved.
std::optional<SettingsBytes> LoadWindowPlacement(const SettingsStore& store);

}  // namespace melvore
