#include "settings/setting_descriptors.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "settings/changed_settings.h"
#include "settings/memory_settings_store.h"
#include "settings/sample_settings.h"

namespace melvore {
namespace {

// A setting read alone from a store of unusual values changes its own field and no other, so
// its field finds it and a change to it is told under its name.
TEST(SettingDescriptors, EachSettingOwnsOneFieldOfTheRecord) {
    MemorySettingsStore store;
    saveSettings(store, unusualRecord());
    for (const SettingDescriptor& setting : settingDescriptors()) {
        EXPECT_EQ(&settingAt(setting.field), &setting) << setting.name;
        SettingsRecord record;
        setting.read(record, store, kSampleToday);
        EXPECT_EQ(ChangedSettings(SettingsRecord{}, record).settings(),
                  std::vector<const SettingDescriptor*>{&setting})
            << setting.name;
    }
}

TEST(SettingDescriptors, AFieldThatIsNotStoredHasNoSetting) {
    EXPECT_THROW(settingAt(&defaultSettings().chordHeaderFont.minSize), std::logic_error);
    EXPECT_THROW(rangeOf(&SettingsRecord::noteFont), std::bad_optional_access);
}

}  // namespace
}  // namespace melvore
