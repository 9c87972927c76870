#pragma once

#include <vector>

#include "settings/setting_descriptors.h"

namespace melvore {

// What a change of the settings (or changes made together) did: the settings whose values it
// left different, in the table's order.
class ChangedSettings {
public:
    ChangedSettings(const SettingsRecord& before, const SettingsRecord& after);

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
