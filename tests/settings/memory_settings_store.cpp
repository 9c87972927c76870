/*
 * Keeps every setting in one std::map keyed by section and name, so a write of any kind replaces
 * the earlier value and its kind under that key. The writers all go through set. The readers look
 * the key up with find and hand the held value, or null, to storedInteger, storedString or
 * storedBytes, which decide whether it can be read as the asked type.
 */
#include "settings/memory_settings_store.h"

namespace melvore {
namespace {

// Copies both views into owned strings, because the map's keys must outlive the callers' buffers.
MemorySettingsStore::Key keyOf(std::string_view section, std::string_view name) {
    return {std::string(section), std::string(name)};
}

}  // namespace

void MemorySettingsStore::set(std::string_view section, std::string_view name, Value value) {
    // operator[] inserts a fresh entry for a new key and otherwise overwrites the old value, kind
    // included.
    m_values[keyOf(section, name)] = std::move(value);
}

const MemorySettingsStore::Value* MemorySettingsStore::find(std::string_view section,
                                                            std::string_view name) const {
    const auto found = m_values.find(keyOf(section, name));
    // A missing key gives null, which each reader turns into an empty optional.
    return found == m_values.end() ? nullptr : &found->second;
}

std::optional<std::int32_t> MemorySettingsStore::readInt(std::string_view section,
                                                         std::string_view name) const {
    return storedInteger(find(section, name));
}

std::optional<std::string> MemorySettingsStore::readString(std::string_view section,
                                                           std::string_view name) const {
    return storedString(find(section, name));
}

std::optional<SettingsBytes> MemorySettingsStore::readBinary(std::string_view section,
                                                             std::string_view name) const {
    return storedBytes(find(section, name));
}

// Widens to the 64-bit alternative, the same one set takes for numbers past 32 bits, so readInt
// meets both the same way.
void MemorySettingsStore::writeInt(std::string_view section, std::string_view name,
                                   std::int32_t value) {
    set(section, name, std::int64_t{value});
}

void MemorySettingsStore::writeString(std::string_view section, std::string_view name,
                                      std::string_view value) {
    set(section, name, std::string(value));
}

void MemorySettingsStore::writeBinary(std::string_view section, std::string_view name,
                                      const SettingsBytes& value) {
    set(section, name, value);
}

}  // namespace melvore
