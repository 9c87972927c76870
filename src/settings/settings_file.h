#pragma once

#include <map>
#include <string>

#include "settings/settings_store.h"

namespace melvore {

// The settings file made afresh in memory: it holds the values written to it and nothing else,
// and `text()` gives the file in the INI form Qt's QSettings reads, byte for byte as QSettings
// writes a new file. Writing the whole file from the settings the program knows keeps
// whatever else a file held from coming back.
class SettingsFile : public SettingsStore {
public:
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

    std::string text() const;

private:
    using Value = StoredValue;
    // A file's group and the key within it, as QSettings splits "Midi\\Output"/"Name" into
    // the group "Midi" and the key "Output/Name".
    using Key = std::pair<std::string, std::string>;

    static Key keyOf(std::string_view section, std::string_view name);
    const Value* find(std::string_view section, std::string_view name) const;

    std::map<Key, Value> m_values;
};

}  // namespace melvore
