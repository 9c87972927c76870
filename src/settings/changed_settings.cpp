/*
 * Compares two settings records through the descriptor table and keeps pointers to the descriptors
 * whose fields differ. Lookups then test these pointers against the static table's own entries.
 */
#include "settings/changed_settings.h"

#include <algorithm>

namespace melvore {

ChangedSettings::ChangedSettings(const SettingsRecord& before, const SettingsRecord& after) {
    for (const SettingDescriptor& setting : settingDescriptors()) {
        if (setting.differs(before, after)) {
            m_settings.push_back(&setting);
        }
    }
}

bool ChangedSettings::contains(const SettingDescriptor& setting) const {
    // Compares addresses, so only descriptors of the table itself match; a copy of a descriptor is
    // never found.
    return std::ranges::find(m_settings, &setting) != m_settings.end();
}

}  // namespace melvore
