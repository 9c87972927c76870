#pragma once

#include "settings/settings_store.h"

class QSettings;

namespace melvore {

// The settings in a QSettings object, one group per section; a section's backslash becomes a
// group separator, so "Midi\\Output" is the group "Midi/Output". Numbers are written as
// integers, strings as UTF-8 text and binary values as byte arrays.
class QSettingsStore : public SettingsStore {
public:
    explicit QSettingsStore(QSettings& settings) : m_settings(settings) {}

    std::optional<std::int32_t> readInt(std::string_view section,
                                        std::string_view name) const override;
    std::optional<std::string> readString(std::string_view section,
                                          std::string_view name) const override;
    std::optional<SettingsBytes> readBinary(std::string_view section,
                                            std::string_view name) const override;

    void writeInt(std::string_view section, std::string_view name, std::int32_t value) override;
    void writeString(std::string_view section, std::string_view name,
                     std::string_view value) override;
    void writeBinary(std::string_view section, std::string_view name,
                     const SettingsBytes& value) override;

private:
    QSettings& m_settings;
};

}  // namespace melvore
