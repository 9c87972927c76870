#include "settings/setting_descriptors.h"

#include <algorithm>
#include <string>
#include <vector>

#include "settings/setting_rules.h"
#include "settings/settings_io.h"

namespace melvore {

namespace {

constexpr std::string_view kDisplay = "Display";
constexpr std::string_view kScratchPad = "ScratchPad";
constexpr std::string_view kSettings = "Settings";
constexpr std::string_view kMisc = "Misc";
constexpr std::string_view kHtml = "HTML";
constexpr std::string_view kMidiOutput = "Midi\\Output";

constexpr SettingHome kWindow = SettingHome::Window;
constexpr SettingHome kDocument = SettingHome::Document;

constexpr const char* kFaceForEmpty = "Arial";
constexpr int kDaysBeforeTodayForInvalidDate = 5;
constexpr std::int32_t kLowestVersion = 0x10000;
constexpr std::int32_t kHighestVersion = 0x9FFFF;

// Only the value's range is of use to the Options sheet: the fallback is the context's.
constexpr SettingRange kVersionRange{kLowestVersion, kHighestVersion, kLowestVersion};
constexpr SettingRange kFlagRange{0, 1, 0};

const SettingsRecord& defaults() {
    static const SettingsRecord record;
    return record;
}

// Puts right a stored number whose replacement depends on today or on this program.
using NumberRule = std::int32_t (*)(std::optional<std::int32_t> stored, const LoadContext&);

// A number kept in a member of type T: int, an unsigned word, a flag or a choice. A missing
// number takes the default, one out of range the range's fallback, unless a rule decides.
template <class T>
SettingDescriptor number(std::string_view section, std::string_view name, T SettingsRecord::*field,
                         SettingHome home, std::optional<SettingRange> range = {},
                         NumberRule rule = nullptr) {
    return {section,
            name,
            StoredType::Integer,
            home,
            range,
            [=](SettingsRecord& record, const SettingsStore& store, const LoadContext& context) {
                const std::optional<std::int32_t> stored = store.readInt(section, name);
                std::int32_t value = stored.value_or(static_cast<std::int32_t>(defaults().*field));
                if (rule != nullptr) {
                    value = rule(stored, context);
                } else if (range && !range->contains(value)) {
                    value = range->fallback;
                }
                record.*field = static_cast<T>(value);
            },
            [=](const SettingsRecord& record, SettingsStore& store) {
                store.writeInt(section, name, static_cast<std::int32_t>(record.*field));
            }};
}

SettingDescriptor text(std::string_view section, std::string_view name,
                       std::string SettingsRecord::*field, SettingHome home) {
    return {section,
            name,
            StoredType::Text,
            home,
            std::nullopt,
            [=](SettingsRecord& record, const SettingsStore& store, const LoadContext&) {
                record.*field = store.readString(section, name).value_or(defaults().*field);
            },
            [=](const SettingsRecord& record, SettingsStore& store) {
                store.writeString(section, name, record.*field);
            }};
}

// The four values of a font setting; its size bounds are fixed and never stored.
void addFont(std::vector<SettingDescriptor>& table, std::string_view section,
             FontSetting SettingsRecord::*font, std::string_view face, std::string_view colour,
             std::string_view sizeWeight, std::string_view attributes) {
    table.push_back({section, face, StoredType::Text, kWindow, std::nullopt,
                     [=](SettingsRecord& record, const SettingsStore& store, const LoadContext&) {
                         (record.*font).face =
                             store.readString(section, face).value_or((defaults().*font).face);
                     },
                     [=](const SettingsRecord& record, SettingsStore& store) {
                         const std::string& name = (record.*font).face;
                         store.writeString(section, face, name.empty() ? kFaceForEmpty : name);
                     }});
    const auto word = [&](std::string_view name, std::uint32_t FontSetting::*field,
                          bool normalise) {
        table.push_back(
            {section, name, StoredType::Integer, kWindow, std::nullopt,
             [=](SettingsRecord& record, const SettingsStore& store, const LoadContext&) {
                 FontSetting& setting = record.*font;
                 const auto stored = store.readInt(section, name);
                 std::uint32_t value =
                     stored ? static_cast<std::uint32_t>(*stored) : (defaults().*font).*field;
                 if (normalise) {
                     value = normalisedSizeWeight(value, setting.minSize, setting.maxSize);
                 }
                 setting.*field = value;
             },
             [=](const SettingsRecord& record, SettingsStore& store) {
                 store.writeInt(section, name, static_cast<std::int32_t>((record.*font).*field));
             }});
    };
    word(colour, &FontSetting::colour, false);
    word(sizeWeight, &FontSetting::sizeWeight, true);
    word(attributes, &FontSetting::attributes, false);
}

// A missing date is made up like a broken one, so that a first run starts its schedule five
// days back; a stored 19700101 is a real date and stays.
std::int32_t lastCheckDate(std::optional<std::int32_t> stored, const LoadContext& context) {
    return stored && isCheckDate(*stored) ? *stored
                                          : daysBefore(context, kDaysBeforeTodayForInvalidDate);
}

// A version that cannot be one becomes this program's own.
std::int32_t versionAtLastCheck(std::optional<std::int32_t> stored, const LoadContext& context) {
    const std::int32_t value = stored.value_or(defaults().versionAtLastCheck);
    return kVersionRange.contains(value) ? value : std::max(context.ownVersion, kLowestVersion);
}

// Applied by the window itself when it is made; written only when there is one.
SettingDescriptor windowPlacement() {
    static constexpr std::string_view name = "w_pl";
    return {kSettings,
            name,
            StoredType::Bytes,
            kWindow,
            std::nullopt,
            [](SettingsRecord& record, const SettingsStore& store, const LoadContext&) {
                record.windowPlacement =
                    store.readBinary(kSettings, name).value_or(SettingsBytes{});
            },
            [](const SettingsRecord& record, SettingsStore& store) {
                if (!record.windowPlacement.empty()) {
                    store.writeBinary(kSettings, name, record.windowPlacement);
                }
            }};
}

std::vector<SettingDescriptor> makeTable() {
    using R = SettingsRecord;
    std::vector<SettingDescriptor> table;
    addFont(table, kDisplay, &R::chordHeaderFont, "chdhdr_fnt", "chdhdr_fnt_col", "chdhdr_fnt_szwt",
            "chdhdr_fnt_attr");
    table.push_back(number(kDisplay, "chdhdr_fltr_fnts", &R::chordHeaderFilterFonts, kWindow));
    addFont(table, kScratchPad, &R::scratchPadTitleFont, "spadchdt_fnt", "spadchdt_fnt_col",
            "spadchdt_fnt_szwt", "spadchdt_fnt_attr");
    table.push_back(number(kScratchPad, "spad_fltr_fnts", &R::scratchPadFilterFonts, kWindow));
    table.push_back(text(kSettings, "note_fnt", &R::noteFont, kWindow));
    table.push_back(number(kSettings, "mm", &R::mm, kWindow));
    table.push_back(text(kSettings, "fnt_fcnme", &R::fontFaceName, kWindow));
    table.push_back(number(kMisc, "exp", &R::exp, kWindow));
    table.push_back(text(kMidiOutput, "Name", &R::midiOutputName, kDocument));
    table.push_back(
        number(kMisc, "instr", &R::instrument, kDocument, SettingRange{3000, 3125, 3025}));
    table.push_back(number(kMisc, "vel", &R::velocity, kDocument, SettingRange{0, 127, 64}));
    table.push_back(number(kMisc, "dur", &R::duration, kDocument, SettingRange{1, 9999, 2500}));
    table.push_back(number(kMisc, "sep", &R::separation, kDocument, SettingRange{0, 2000, 30}));
    table.push_back(number(kMisc, "snotes", &R::soundStrings, kDocument, kFlagRange));
    table.push_back(number(kMisc, "notefret", &R::noteFret, kDocument, kFlagRange));
    table.push_back(number(kMisc, "nocol", &R::noColour, kDocument, kFlagRange));
    // Kept as stored and checked where it is used (DotMode), so it is written back unchanged.
    table.push_back(number(kMisc, "graphx", &R::graphx, kDocument));
    table.push_back(number(kMisc, "mv_clrprev", &R::notesClearPrevious, kDocument));
    table.push_back(number(kMisc, "mv_clrprev_mvdgm", &R::diagramClearPrevious, kDocument));
    table.push_back(number(kMisc, "sht_names", &R::shortNames, kDocument));
    table.push_back(number(kMisc, "deutsch", &R::german, kDocument));
    table.push_back(number(kMisc, "UdirLoc", &R::userDirLocation, kDocument));
    table.push_back(number(kSettings, "inc_his", &R::includeHistory, kWindow));
    // Only 10 to 200 leave the history room to work in.
    table.push_back(
        number(kSettings, "his_buf_sz", &R::historyBufferSize, kWindow, SettingRange{10, 200, 50}));
    table.push_back(number(kSettings, "web_updates", &R::webUpdates, kWindow));
    table.push_back(number(kSettings, "dt_upchk", &R::lastCheckDate, kWindow, {}, lastCheckDate));
    table.push_back(number(kSettings, "uchk_ct", &R::checkCount, kWindow));
    table.push_back(number(kSettings, "upchk_dy_itvl", &R::checkIntervalDays, kWindow,
                           SettingRange{7, 60, 21}));
    table.push_back(number(kSettings, "ver_l_upchk", &R::versionAtLastCheck, kWindow, kVersionRange,
                           versionAtLastCheck));
    table.push_back(text(kSettings, "web_host", &R::webHost, kWindow));
    table.push_back(number(kHtml, "bgcol", &R::htmlBackground, kWindow));
    table.push_back(number(kHtml, "txtcol", &R::htmlText, kWindow));
    table.push_back(
        number(kHtml, "html_fnt_ndx", &R::htmlFontIndex, kWindow, SettingRange{0, 5, 4}));
    table.push_back(number(kHtml, "html_inl_style", &R::htmlInlineStyle, kWindow));
    table.push_back(number(kHtml, "html_lang", &R::htmlLanguage, kWindow));
    table.push_back(number(kScratchPad, "pgtitle", &R::pageTitle, kWindow));
    table.push_back(number(kScratchPad, "chdtitle", &R::chordTitle, kWindow));
    table.push_back(number(kScratchPad, "chtitle_top", &R::chordTitleTop, kWindow));
    table.push_back(
        number(kScratchPad, "chtitle_just", &R::chordTitleJustify, kWindow, SettingRange{0, 2, 1}));
    table.push_back(windowPlacement());
    return table;
}

}  // namespace

std::span<const SettingDescriptor> settingDescriptors() {
    static const std::vector<SettingDescriptor> table = makeTable();
    return table;
}

const SettingDescriptor* findSetting(std::string_view section, std::string_view name) {
    for (const SettingDescriptor& setting : settingDescriptors()) {
        if (setting.section == section && setting.name == name) {
            return &setting;
        }
    }
    return nullptr;
}

}  // namespace melvore
