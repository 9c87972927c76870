#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "settings/settings_record.h"
#include "settings/settings_store.h"

namespace melvore {

struct LoadContext;

// Who keeps a setting during a run. The document takes its settings once at start and keeps
// them through a new-document command (Ctrl+N); the window's settings are read again then.
enum class SettingHome { Window, Document };

enum class StoredType { Integer, Text, Bytes };

// The values a setting accepts; a stored value outside is replaced by `fallback`. The same
// limits bound the controls that edit the setting.
struct SettingRange {
    int lowest;
    int highest;
    int fallback;

    bool contains(int value) const { return value >= lowest && value <= highest; }
};

// One stored setting: where it is kept, its type, its range, and how it moves between the
// store and the record. Reading takes the setting's default for a missing or unreadable value
// and puts a bad one right.
struct SettingDescriptor {
    std::string_view section;
    std::string_view name;
    StoredType type;
    SettingHome home;
    std::optional<SettingRange> range;
    std::function<void(SettingsRecord&, const SettingsStore&, const LoadContext&)> read;
    std::function<void(const SettingsRecord&, SettingsStore&)> write;
};

// Every setting, in the order they are read and written; the window placement comes last.
std::span<const SettingDescriptor> settingDescriptors();

// The setting stored under `name` in `section`, or nothing.
const SettingDescriptor* findSetting(std::string_view section, std::string_view name);

}  // namespace melvore
