#pragma once

#include <vector>

#include "settings/setting_descriptors.h"

namespace melvore {

// The settings whose values one change of the settings left different, in the table's order.
class ChangedSettings {
public:
    ChangedSettings() = default;
    // The settings whose values differ between the two records.
    ChangedSettings(const SettingsRecord& before, const SettingsRecord& after);

    bool empty() const { return m_settings.empty(); }
    bool contains(const SettingDescriptor& setting) const;
    template <class T>
    bool contains(T SettingsRecord::*field) const {
        return contains(settingOf(field));
    }
    const std::vector<const SettingDescriptor*>& settings() const { return m_settings; }

private:
    std::vector<const SettingDescriptor*> m_settings;
};

}  // namespace melvore
