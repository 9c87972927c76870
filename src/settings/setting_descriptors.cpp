#include "settings/setting_descriptors.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "music/capo.h"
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
constexpr std::string_view kCapo = "Capo";

constexpr SettingHome kWindow = SettingHome::Window;
constexpr SettingHome kDocument = SettingHome::Document;

constexpr int kDaysBeforeTodayForInvalidDate = 5;
constexpr std::int32_t kLowestVersion = 0x10000;
constexpr std::int32_t kHighestVersion = 0x9FFFF;

// A number's limits as its line in the table gives them. A value outside them falls back to
// the setting's default, unless the line names another fallback.
struct Limits {
    int lowest;
    int highest;
    std::optional<int> fallback = std::nullopt;
};

constexpr Limits kFlag{0, 1};
// A rule puts any other version right (versionAtLastCheck), so the fallback only keeps the
// range whole.
constexpr Limits kVersions{kLowestVersion, kHighestVersion, kLowestVersion};

// Puts right a stored number whose replacement depends on today or on this program.
using NumberRule = std::int32_t (*)(std::optional<std::int32_t> stored, const LoadContext&);

// A number kept in a member of type T: int, an unsigned word, a flag or a choice. A missing
// number takes the default, one out of range the range's fallback, unless a rule decides.
template <class T>
SettingDescriptor number(std::string_view section, std::string_view name, T SettingsRecord::*field,
                         SettingHome home, std::optional<Limits> limits = {},
                         NumberRule rule = nullptr) {
    const auto defaultValue = static_cast<std::int32_t>(defaultSettings().*field);
    std::optional<SettingRange> range;
    if (limits) {
        range =
            SettingRange{limits->lowest, limits->highest, limits->fallback.value_or(defaultValue)};
    }
    return {section,
            name,
            home,
            range,
            &(defaultSettings().*field),
            [=](SettingsRecord& record, const SettingsStore& store, const LoadContext& context) {
                const std::optional<std::int32_t> stored = store.readInt(section, name);
                std::int32_t value = stored.value_or(defaultValue);
                if (rule != nullptr) {
                    value = rule(stored, context);
                } else if (range && !range->contains(value)) {
                    value = range->fallback;
                }
                record.*field = static_cast<T>(value);
            },
            [=](const SettingsRecord& record, SettingsStore& store) {
                store.writeInt(section, name, static_cast<std::int32_t>(record.*field));
            },
            [=](const SettingsRecord& a, const SettingsRecord& b) { return a.*field != b.*field; }};
}

SettingDescriptor text(std::string_view section, std::string_view name,
                       std::string SettingsRecord::*field, SettingHome home) {
    return {section,
            name,
            home,
            std::nullopt,
            &(defaultSettings().*field),
            [=](SettingsRecord& record, const SettingsStore& store, const LoadContext&) {
                record.*field = store.readString(section, name).value_or(defaultSettings().*field);
            },
            [=](const SettingsRecord& record, SettingsStore& store) {
                store.writeString(section, name, record.*field);
            },
            [=](const SettingsRecord& a, const SettingsRecord& b) { return a.*field != b.*field; }};
}

// The four values of a font setting; its size bounds are fixed and never stored.
void addFont(std::vector<SettingDescriptor>& table, std::string_view section,
             FontSetting SettingsRecord::*font, std::string_view face, std::string_view colour,
             std::string_view sizeWeight, std::string_view attributes) {
    // One part of the font, as a field of the record would be.
    const auto differs = [font](auto FontSetting::*part) {
        return [font, part](const SettingsRecord& a, const SettingsRecord& b) {
            return (a.*font).*part != (b.*font).*part;
        };
    };
    table.push_back(
        {section, face, kWindow, std::nullopt, &(defaultSettings().*font).face,
         [=](SettingsRecord& record, const SettingsStore& store, const LoadContext&) {
             (record.*font).face =
                 store.readString(section, face).value_or((defaultSettings().*font).face);
         },
         [=](const SettingsRecord& record, SettingsStore& store) {
             const std::string& name = (record.*font).face;
             store.writeString(section, face, name.empty() ? kFaceForEmpty : name);
         },
         differs(&FontSetting::face)});
    const auto word = [&](std::string_view name, std::uint32_t FontSetting::*field,
                          bool normalise) {
        table.push_back(
            {section, name, kWindow, std::nullopt, &((defaultSettings().*font).*field),
             [=](SettingsRecord& record, const SettingsStore& store, const LoadContext&) {
                 FontSetting& setting = record.*font;
                 const auto stored = store.readInt(section, name);
                 std::uint32_t value = stored ? static_cast<std::uint32_t>(*stored)
                                              : (defaultSettings().*font).*field;
                 if (normalise) {
                     value = normalisedSizeWeight(value, setting.minSize, setting.maxSize);
                 }
                 setting.*field = value;
             },
             [=](const SettingsRecord& record, SettingsStore& store) {
                 store.writeInt(section, name, static_cast<std::int32_t>((record.*font).*field));
             },
             differs(field)});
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
    const std::int32_t value = stored.value_or(defaultSettings().versionAtLastCheck);
    const bool isVersion = value >= kLowestVersion && value <= kHighestVersion;
    return isVersion ? value : std::max(context.ownVersion, kLowestVersion);
}

// A setting written only when it holds another value than its default, so that a settings
// file of a run that never used it stays as it was.
template <class T>
SettingDescriptor writtenWhenSet(SettingDescriptor descriptor, T SettingsRecord::*field) {
    descriptor.write = [write = std::move(descriptor.write), field](const SettingsRecord& record,
                                                                    SettingsStore& store) {
        if (record.*field != defaultSettings().*field) {
            write(record, store);
        }
    };
    return descriptor;
}

// Applied by the window itself when it is made; written only when there is one.
SettingDescriptor windowPlacement() {
    static constexpr std::string_view name = "w_pl";
    return {kSettings,
            name,
            kWindow,
            std::nullopt,
            &defaultSettings().windowPlacement,
            [](SettingsRecord& record, const SettingsStore& store, const LoadContext&) {
                record.windowPlacement =
                    store.readBinary(kSettings, name).value_or(SettingsBytes{});
            },
            [](const SettingsRecord& record, SettingsStore& store) {
                if (!record.windowPlacement.empty()) {
                    store.writeBinary(kSettings, name, record.windowPlacement);
                }
            },
            [](const SettingsRecord& a, const SettingsRecord& b) {
                return a.windowPlacement != b.windowPlacement;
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
    table.push_back(number(kMisc, "instr", &R::instrument, kDocument,
                           Limits{kFirstInstrument, kFirstInstrument + 125}));
    table.push_back(number(kMisc, "vel", &R::velocity, kDocument, Limits{0, 127}));
    table.push_back(number(kMisc, "dur", &R::duration, kDocument, Limits{1, 9999}));
    table.push_back(number(kMisc, "sep", &R::separation, kDocument, Limits{0, 2000}));
    table.push_back(number(kMisc, "snotes", &R::soundStrings, kDocument, kFlag));
    table.push_back(number(kMisc, "notefret", &R::noteFret, kDocument, kFlag));
    table.push_back(number(kMisc, "nocol", &R::noColour, kDocument, kFlag));
    table.push_back(number(kMisc, "player_shapes", &R::playerShapes, kDocument, kFlag));
    table.push_back(number(kMisc, "left_handed", &R::leftHanded, kDocument, kFlag));
    table.push_back(number(kMisc, "clear_diagrams", &R::clearDiagrams, kDocument, kFlag));
    table.push_back(writtenWhenSet(number(kMisc, "slash_names", &R::slashNames, kDocument, kFlag),
                                   &R::slashNames));
    // Kept as stored and checked where it is used (DotMode), so it is written back unchanged.
    table.push_back(number(kMisc, "graphx", &R::graphx, kDocument));
    table.push_back(number(kMisc, "mv_clrprev", &R::notesClearPrevious, kDocument));
    table.push_back(number(kMisc, "mv_clrprev_mvdgm", &R::diagramClearPrevious, kDocument));
    table.push_back(number(kMisc, "sht_names", &R::shortNames, kDocument));
    table.push_back(number(kMisc, "deutsch", &R::german, kDocument));
    // Any number but 0 names the documents folder, which is 1.
    table.push_back(number(kMisc, "UdirLoc", &R::userDirLocation, kDocument, Limits{0, 1, 1}));
    table.push_back(number(kSettings, "inc_his", &R::includeHistory, kWindow));
    // Only 10 to 200 leave the history room to work in.
    table.push_back(
        number(kSettings, "his_buf_sz", &R::historyBufferSize, kWindow, Limits{10, 200}));
    table.push_back(number(kSettings, "web_updates", &R::webUpdates, kWindow));
    table.push_back(number(kSettings, "dt_upchk", &R::lastCheckDate, kWindow, {}, lastCheckDate));
    table.push_back(number(kSettings, "uchk_ct", &R::checkCount, kWindow));
    // Its default, 0, lies outside: a first run reads 21 days.
    table.push_back(
        number(kSettings, "upchk_dy_itvl", &R::checkIntervalDays, kWindow, Limits{7, 60, 21}));
    table.push_back(number(kSettings, "ver_l_upchk", &R::versionAtLastCheck, kWindow, kVersions,
                           versionAtLastCheck));
    table.push_back(text(kSettings, "web_host", &R::webHost, kWindow));
    table.push_back(number(kHtml, "bgcol", &R::htmlBackground, kWindow));
    table.push_back(number(kHtml, "txtcol", &R::htmlText, kWindow));
    table.push_back(number(kHtml, "html_fnt_ndx", &R::htmlFontIndex, kWindow, Limits{0, 5}));
    table.push_back(number(kHtml, "html_inl_style", &R::htmlInlineStyle, kWindow));
    table.push_back(number(kHtml, "html_lang", &R::htmlLanguage, kWindow));
    table.push_back(number(kScratchPad, "pgtitle", &R::pageTitle, kWindow));
    table.push_back(number(kScratchPad, "chdtitle", &R::chordTitle, kWindow));
    table.push_back(number(kScratchPad, "chtitle_top", &R::chordTitleTop, kWindow));
    table.push_back(
        number(kScratchPad, "chtitle_just", &R::chordTitleJustify, kWindow, Limits{0, 2}));
    table.push_back(writtenWhenSet(
        number(kCapo, "fret", &R::capo, kDocument, Limits{0, kHighestCapoFret}), &R::capo));
    table.push_back(writtenWhenSet(number(kCapo, "shape_names", &R::capoShapeNames, kWindow, kFlag),
                                   &R::capoShapeNames));
    table.push_back(windowPlacement());
    return table;
}

}  // namespace

std::span<const SettingDescriptor> settingDescriptors() {
    static const std::vector<SettingDescriptor> table = makeTable();
    return table;
}

const SettingDescriptor& settingAt(const void* field) {
    const std::span<const SettingDescriptor> table = settingDescriptors();
    const auto found = std::ranges::find(table, field, &SettingDescriptor::field);
    if (found == table.end()) {
        throw std::logic_error("no setting is kept in that field");
    }
    return *found;
}

}  // namespace melvore
