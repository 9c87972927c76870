#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "settings/settings_record.h"
#include "settings/settings_store.h"

namespace melvore {

struct LoadContext;

// Who keeps a setting during a run. The document takes its settings once at start and keeps
// them through a new-document command (Ctrl+N); the window's settings are read again then.
enum class SettingHome { Window, Document };

// The values a setting accepts; a stored value outside is replaced by `fallback`. The same
// limits bound the controls that edit the setting.
struct SettingRange {
    int lowest;
    int highest;
    int fallback;

    bool contains(int value) const { return value >= lowest && value <= highest; }
};

// One stored setting: where it is kept, its range, and how it moves between the store and the
// record. `field` is its default: where its value lives in `defaultSettings()`, which also
// tells the settings apart without naming them twice. A missing or unreadable value takes the
// default, a bad one is put right. `differs` says whether two records hold different values.
struct SettingDescriptor {
    std::string_view section;
    std::string_view name;
    SettingHome home;
    std::optional<SettingRange> range;
    const void* field;
    std::function<void(SettingsRecord&, const SettingsStore&, const LoadContext&)> read;
    std::function<void(const SettingsRecord&, SettingsStore&)> write;
    std::function<bool(const SettingsRecord&, const SettingsRecord&)> differs;
};

// Every setting, in the order they are read and written; the window placement comes last.
std::span<const SettingDescriptor> settingDescriptors();

// The setting whose value lives at `field` in `defaultSettings()`; a field the table does not
// hold is a fault of the program, and throws std::logic_error.
const SettingDescriptor& settingAt(const void* field);

// The setting kept in `field` of the record. A font is four settings, one per part.
template <class T>
const SettingDescriptor& settingOf(T SettingsRecord::*field) {
    static_assert(!std::is_same_v<T, FontSetting>, "a font is stored as four settings");
    return settingAt(&(defaultSettings().*field));
}

// The range of the number setting kept in `field`, which must have one.
template <class T>
const SettingRange& rangeOf(T SettingsRecord::*field) {
    return settingOf(field).range.value();
}

}  // namespace melvore
