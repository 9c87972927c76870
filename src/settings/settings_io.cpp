/*
 * Loads and saves by walking the descriptor table in order, each setting's own read or write
 * callback doing the work; a window-only load skips the settings the document keeps.
 */
#include "settings/settings_io.h"

#include <ctime>

#include "settings/setting_descriptors.h"
#include "version.h"

namespace melvore {

namespace {

void load(const SettingsStore& store, SettingsRecord& record, const LoadContext& context,
          bool windowOnly) {
    for (const SettingDescriptor& setting : settingDescriptors()) {
        // A full load reads both homes, while the window-only reload for Ctrl+N leaves the
        // document's settings as they are.
        if (!windowOnly || setting.home == SettingHome::Window) {
            setting.read(record, store, context);
        }
    }
}

}  // namespace

LoadContext currentLoadContext() {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    // When localtime fails, the context keeps its default date but still carries this build's
    // version.
    if (local == nullptr) {
        return {.ownVersion = kVersionNumber};
    }
    // tm_year counts from 1900 and tm_mon from 0, hence the offsets.
    return {local->tm_year + 1900, local->tm_mon + 1, local->tm_mday, kVersionNumber};
}

void loadSettings(const SettingsStore& store, SettingsRecord& record, const LoadContext& context) {
    load(store, record, context, false);
}

void reloadWindowSettings(const SettingsStore& store, SettingsRecord& record,
                          const LoadContext& context) {
    load(store, record, context, true);
}

void saveSettings(SettingsStore& store, const SettingsRecord& record) {
    for (const SettingDescriptor& setting : settingDescriptors()) {
        setting.write(record, store);
    }
}

}  // namespace melvore
