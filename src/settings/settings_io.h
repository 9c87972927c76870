#pragma once

#include <cstdint>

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

// Reads every setting, each with its default for a missing or unreadable value, and puts
// out-of-range values right. The font size bounds are taken from `record`.
void loadSettings(const SettingsStore& store, SettingsRecord& record, const LoadContext& context);

// Reads again the settings the window keeps (Ctrl+N); the document's stay as they are.
void reloadWindowSettings(const SettingsStore& store, SettingsRecord& record,
                          const LoadContext& context);

// Writes every setting; the window placement only when there is one.
void saveSettings(SettingsStore& store, const SettingsRecord& record);

}  // namespace melvore
