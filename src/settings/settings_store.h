#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace melvore {

using SettingsBytes = std::vector<std::uint8_t>;

// Where the settings live between runs: named values grouped in sections. A section may name a
// subsection with a backslash ("Midi\\Output").
//
// Every read gives nothing when the value is missing or cannot be read as the type asked for,
// and the caller then falls back to its own default. Integers are 32-bit words. A settings file
// keeps numbers as text, so an integer read accepts a text that is a whole number within 32 bits
// and a string read gives an integer as its decimal text; binary values are read only as binary.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual std::optional<std::int32_t> readInt(std::string_view section,
                                                std::string_view name) const = 0;
    // Strings are UTF-8.
    virtual std::optional<std::string> readString(std::string_view section,
                                                  std::string_view name) const = 0;
    virtual std::optional<SettingsBytes> readBinary(std::string_view section,
                                                    std::string_view name) const = 0;

    virtual void writeInt(std::string_view section, std::string_view name, std::int32_t value) = 0;
    virtual void writeString(std::string_view section, std::string_view name,
                             std::string_view value) = 0;
    virtual void writeBinary(std::string_view section, std::string_view name,
                             const SettingsBytes& value) = 0;
};

// A stored number as a 32-bit word. Both readings of a word fit, -2^31 up to 2^32 - 1, since
// colours and size words are unsigned while the other numbers are signed; the unsigned upper
// half wraps to the negative numbers. Anything wider gives nothing.
std::optional<std::int32_t> storedIntegerFromNumber(std::int64_t value);

// A stored text as a 32-bit word when it is a whole decimal number ("-12", "3025"), within
// the range above. Spaces, a plus sign, fractions, exponents and hex give nothing.
std::optional<std::int32_t> storedIntegerFromText(std::string_view text);

// A value as a store in memory keeps it: a number, a text or bytes.
using StoredValue = std::variant<std::int64_t, std::string, SettingsBytes>;

// The readings above of a kept value, for a store in memory; nothing for no value.
std::optional<std::int32_t> storedInteger(const StoredValue* value);
std::optional<std::string> storedString(const StoredValue* value);
std::optional<SettingsBytes> storedBytes(const StoredValue* value);

}  // namespace melvore
