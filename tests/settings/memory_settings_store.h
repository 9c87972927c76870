#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "settings/settings_store.h"

namespace melvore {

// Settings kept in memory, for the tests. Any value can be put in, numbers wider than 32 bits
// included, to see how the readers cope with it.
class MemorySettingsStore : public SettingsStore {
public:
    using Value = StoredValue;
    using Key = std::pair<std::string, std::string>;  // section, value name

    void set(std::string_view section, std::string_view name, Value value);
    const std::map<Key, Value>& values() const { return m_values; }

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
    const Value* find(std::string_view section, std::string_view name) const;

    std::map<Key, Value> m_values;
};

}  // namespace melvore
