// Feeds garbage to the settings loader: any value of any type for any setting, settings
// missing or given twice, names the program does not know, and input cut off anywhere. Each
// value is a byte choosing the setting (past the end of the table, an unknown name), a byte
// choosing the type (a number, a text, bytes), a length byte and that many bytes.
//
// Whatever was stored, every number with a range is loaded within it, the file written back
// holds the program's settings and nothing else, and reading it gives the same file again.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "settings/setting_descriptors.h"
#include "settings/settings_file.h"
#include "settings/settings_io.h"

namespace {

using namespace melvore;

constexpr LoadContext kToday{2024, 3, 1, 65576};

SettingsFile garbageFile(std::span<const std::uint8_t> input) {
    const std::span<const SettingDescriptor> table = settingDescriptors();
    SettingsFile file;
    while (input.size() >= 3) {
        const std::size_t which = input[0];
        const std::uint8_t type = input[1] % 3;
        const std::size_t length = std::min<std::size_t>(input[2], input.size() - 3);
        const std::span<const std::uint8_t> payload = input.subspan(3, length);
        input = input.subspan(3 + length);
        const std::string unknown = "junk" + std::to_string(which);
        const std::string_view section = which < table.size() ? table[which].section : "Junk";
        const std::string_view name = which < table.size() ? table[which].name : unknown;
        if (type == 0) {
            std::uint32_t number = 0;
            for (std::size_t i = 0; i < payload.size() && i < 4; ++i) {
                number |= std::uint32_t{payload[i]} << (8 * i);
            }
            file.writeInt(section, name, static_cast<std::int32_t>(number));
        } else if (type == 1) {
            file.writeString(section, name, std::string(payload.begin(), payload.end()));
        } else {
            file.writeBinary(section, name, SettingsBytes(payload.begin(), payload.end()));
        }
    }
    return file;
}

// Whether the file holds a value for the setting, of any type.
bool holds(const SettingsFile& file, const SettingDescriptor& setting) {
    return file.readInt(setting.section, setting.name) ||
           file.readString(setting.section, setting.name) ||
           file.readBinary(setting.section, setting.name);
}

// A setting the file holds only while it differs from its default (the window placement, the
// capo): a file saved from the defaults leaves it out.
bool writtenOnlyWhenSet(const SettingDescriptor& setting) {
    static const SettingsFile defaults = [] {
        SettingsFile file;
        saveSettings(file, defaultSettings());
        return file;
    }();
    return !holds(defaults, setting);
}

bool leftOut(const SettingDescriptor& setting, const SettingsRecord& loaded) {
    return writtenOnlyWhenSet(setting) && !setting.differs(loaded, defaultSettings());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SettingsRecord loaded;
    loadSettings(garbageFile({data, size}), loaded, kToday);

    SettingsFile written;
    saveSettings(written, loaded);
    for (const SettingDescriptor& setting : settingDescriptors()) {
        if (setting.range) {
            const auto value = written.readInt(setting.section, setting.name);
            if (value ? !setting.range->contains(*value) : !leftOut(setting, loaded)) {
                __builtin_trap();
            }
        }
    }
    // One line a setting, those kept only when set only when they are, and the groups' names.
    const std::string text = written.text();
    std::size_t values = 0;
    for (std::size_t start = 0; start < text.size(); start = text.find('\n', start) + 1) {
        values += text[start] != '[' && text[start] != '\n' ? 1 : 0;
    }
    std::size_t expected = 0;
    for (const SettingDescriptor& setting : settingDescriptors()) {
        expected += leftOut(setting, loaded) ? 0 : 1;
    }
    if (values != expected) {
        __builtin_trap();
    }

    // Read and saved again, the file stays the same. (The settings may not: an empty face is
    // written as "Arial".)
    SettingsRecord again;
    loadSettings(written, again, kToday);
    SettingsFile rewritten;
    saveSettings(rewritten, again);
    if (rewritten.text() != text) {
        __builtin_trap();
    }
    return 0;
}
