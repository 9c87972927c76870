#include "settings/settings_io.h"

#include <chrono>
#include <ctime>
#include <string>
#include <string_view>

#include "version.h"

namespace melvore {
namespace {

constexpr std::string_view kDisplay = "Display";
constexpr std::string_view kScratchPad = "ScratchPad";
constexpr std::string_view kSettings = "Settings";
constexpr std::string_view kMisc = "Misc";
constexpr std::string_view kHtml = "HTML";
constexpr std::string_view kMidiOutput = "Midi\\Output";

constexpr std::string_view kWindowPlacement = "w_pl";
constexpr const char* kFaceForEmpty = "Arial";

struct FontValueNames {
    std::string_view section;
    std::string_view face;
    std::string_view colour;
    std::string_view sizeWeight;
    std::string_view attributes;
};

constexpr FontValueNames kChordHeaderFontNames{kDisplay, "chdhdr_fnt", "chdhdr_fnt_col",
                                               "chdhdr_fnt_szwt", "chdhdr_fnt_attr"};
constexpr FontValueNames kScratchPadTitleFontNames{kScratchPad, "spadchdt_fnt", "spadchdt_fnt_col",
                                                   "spadchdt_fnt_szwt", "spadchdt_fnt_attr"};

constexpr int kMinHistoryBufferSize = 10;
constexpr int kMaxHistoryBufferSize = 200;
constexpr int kMinCheckInterval = 7;
constexpr int kMaxCheckInterval = 60;
constexpr int kCheckIntervalForInvalid = 21;
constexpr std::int32_t kLowestVersion = 0x10000;
constexpr std::int32_t kHighestVersion = 0x9FFFF;
constexpr int kFirstCheckYear = 1970;
constexpr int kLastCheckYear = 2100;
constexpr int kDaysBeforeTodayForInvalidDate = 5;

constexpr int kDefaultWeight = 400;
constexpr int kMaxWeight = 900;

std::uint32_t packSizeWeight(int size, int weight) {
    return (static_cast<std::uint32_t>(size) << 16) + static_cast<std::uint32_t>(weight);
}

// Whole hundreds, a remainder of exactly 50 going down.
int roundedWeight(int weight) {
    const int remainder = weight % 100;
    return remainder <= 50 ? weight - remainder : weight - remainder + 100;
}

std::uint32_t normalisedSizeWeight(std::uint32_t sizeWeight, int minSize, int maxSize) {
    const int size = static_cast<int>(sizeWeight >> 16);
    const int weight = static_cast<int>(sizeWeight & 0xFFFF);
    const int mid = (minSize + maxSize) / 2;
    if (minSize >= maxSize) {
        return packSizeWeight(mid, weight);
    }
    if (size >= minSize && size <= maxSize) {
        return weight >= 1 && weight <= kMaxWeight ? sizeWeight
                                                   : packSizeWeight(mid, kDefaultWeight);
    }
    int rounded = roundedWeight(weight);
    if (rounded == 0 || rounded > kMaxWeight) {
        rounded = kDefaultWeight;
    }
    return packSizeWeight(mid, rounded);
}

std::chrono::year_month_day dateOf(int year, int month, int day) {
    return {std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
            std::chrono::day{static_cast<unsigned>(day)}};
}

bool isCheckDate(int yyyymmdd) {
    const int year = yyyymmdd / 10000;
    const int month = yyyymmdd / 100 % 100;
    const int day = yyyymmdd % 100;
    // Negative parts must not reach the calendar types, whose fields are unsigned.
    if (year < kFirstCheckYear || year > kLastCheckYear || month < 1 || day < 1) {
        return false;
    }
    return dateOf(year, month, day).ok();
}

int daysBefore(const LoadContext& context, int days) {
    const std::chrono::year_month_day date{
        std::chrono::sys_days{dateOf(context.year, context.month, context.day)} -
        std::chrono::days{days}};
    return static_cast<int>(date.year()) * 10000 +
           static_cast<int>(static_cast<unsigned>(date.month())) * 100 +
           static_cast<int>(static_cast<unsigned>(date.day()));
}

std::uint32_t readWord(const SettingsStore& store, std::string_view section, std::string_view name,
                       std::uint32_t fallback) {
    const auto value = store.readInt(section, name);
    return value ? static_cast<std::uint32_t>(*value) : fallback;
}

std::string readString(const SettingsStore& store, std::string_view section, std::string_view name,
                       const std::string& fallback) {
    return store.readString(section, name).value_or(fallback);
}

FontSetting loadFont(const SettingsStore& store, const FontValueNames& names,
                     const FontSetting& defaults, const FontSetting& current) {
    FontSetting font = current;
    font.face = readString(store, names.section, names.face, defaults.face);
    font.colour = readWord(store, names.section, names.colour, defaults.colour);
    font.sizeWeight =
        normalisedSizeWeight(readWord(store, names.section, names.sizeWeight, defaults.sizeWeight),
                             current.minSize, current.maxSize);
    font.attributes = readWord(store, names.section, names.attributes, defaults.attributes);
    return font;
}

void writeWord(SettingsStore& store, std::string_view section, std::string_view name,
               std::uint32_t value) {
    store.writeInt(section, name, static_cast<std::int32_t>(value));
}

std::string_view faceToWrite(const FontSetting& font) {
    return font.face.empty() ? std::string_view(kFaceForEmpty) : std::string_view(font.face);
}

}  // namespace

LoadContext currentLoadContext() {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    if (local == nullptr) {
        return {.ownVersion = kVersionNumber};
    }
    return {local->tm_year + 1900, local->tm_mon + 1, local->tm_mday, kVersionNumber};
}

void LoadSettings(const SettingsStore& store, SettingsRecord& record, const LoadContext& context) {
    const SettingsRecord defaults;
    const auto integer = [&store](std::string_view section, std::string_view name, int fallback) {
        return store.readInt(section, name).value_or(fallback);
    };

    record.chordHeaderFont =
        loadFont(store, kChordHeaderFontNames, defaults.chordHeaderFont, record.chordHeaderFont);
    record.chordHeaderFilterFonts =
        integer(kDisplay, "chdhdr_fltr_fnts", defaults.chordHeaderFilterFonts);
    record.scratchPadTitleFont = loadFont(store, kScratchPadTitleFontNames,
                                          defaults.scratchPadTitleFont, record.scratchPadTitleFont);
    record.scratchPadFilterFonts =
        integer(kScratchPad, "spad_fltr_fnts", defaults.scratchPadFilterFonts);
    record.noteFont = readString(store, kSettings, "note_fnt", defaults.noteFont);
    record.mm = integer(kSettings, "mm", defaults.mm);
    record.fontFaceName = readString(store, kSettings, "fnt_fcnme", defaults.fontFaceName);
    record.exp = static_cast<std::uint16_t>(integer(kMisc, "exp", defaults.exp) & 0xFFFF);
    record.midiOutputName = readString(store, kMidiOutput, "Name", defaults.midiOutputName);
    record.instrument = integer(kMisc, "instr", defaults.instrument);
    record.velocity = integer(kMisc, "vel", defaults.velocity);
    record.duration = integer(kMisc, "dur", defaults.duration);
    record.separation = integer(kMisc, "sep", defaults.separation);
    record.soundStrings = integer(kMisc, "snotes", defaults.soundStrings);
    record.noteFret = integer(kMisc, "notefret", defaults.noteFret);
    record.noColour = integer(kMisc, "nocol", defaults.noColour);
    record.graphx = integer(kMisc, "graphx", defaults.graphx);
    record.notesClearPrevious = integer(kMisc, "mv_clrprev", defaults.notesClearPrevious);
    record.diagramClearPrevious = integer(kMisc, "mv_clrprev_mvdgm", defaults.diagramClearPrevious);
    record.shortNames = integer(kMisc, "sht_names", defaults.shortNames);
    record.german = integer(kMisc, "deutsch", defaults.german);
    record.userDirLocation = integer(kMisc, "UdirLoc", defaults.userDirLocation);

    record.includeHistory = integer(kSettings, "inc_his", defaults.includeHistory);
    // The options page only ever stores 10 to 200; anything else would leave the history
    // with no room or a negative length.
    record.historyBufferSize = integer(kSettings, "his_buf_sz", defaults.historyBufferSize);
    if (record.historyBufferSize < kMinHistoryBufferSize ||
        record.historyBufferSize > kMaxHistoryBufferSize) {
        record.historyBufferSize = defaults.historyBufferSize;
    }
    record.webUpdates = integer(kSettings, "web_updates", defaults.webUpdates);
    // A missing date is made up like a broken one, so that a first run starts its schedule
    // five days back; a stored 19700101 is a real date and stays.
    const auto lastCheckDate = store.readInt(kSettings, "dt_upchk");
    record.lastCheckDate = lastCheckDate && isCheckDate(*lastCheckDate)
                               ? *lastCheckDate
                               : daysBefore(context, kDaysBeforeTodayForInvalidDate);
    record.checkCount = integer(kSettings, "uchk_ct", defaults.checkCount);
    record.checkIntervalDays = integer(kSettings, "upchk_dy_itvl", defaults.checkIntervalDays);
    if (record.checkIntervalDays < kMinCheckInterval ||
        record.checkIntervalDays > kMaxCheckInterval) {
        record.checkIntervalDays = kCheckIntervalForInvalid;
    }
    record.versionAtLastCheck = integer(kSettings, "ver_l_upchk", defaults.versionAtLastCheck);
    if (record.versionAtLastCheck < kLowestVersion || record.versionAtLastCheck > kHighestVersion) {
        record.versionAtLastCheck =
            context.ownVersion < kLowestVersion ? kLowestVersion : context.ownVersion;
    }

    record.htmlBackground = integer(kHtml, "bgcol", defaults.htmlBackground);
    record.htmlText = integer(kHtml, "txtcol", defaults.htmlText);
    record.htmlFontIndex = integer(kHtml, "html_fnt_ndx", defaults.htmlFontIndex);
    record.htmlInlineStyle = integer(kHtml, "html_inl_style", defaults.htmlInlineStyle);
    record.htmlLanguage = integer(kHtml, "html_lang", defaults.htmlLanguage);
    record.pageTitle = integer(kScratchPad, "pgtitle", defaults.pageTitle);
    record.chordTitle = integer(kScratchPad, "chdtitle", defaults.chordTitle);
    record.chordTitleTop = integer(kScratchPad, "chtitle_top", defaults.chordTitleTop);
    record.chordTitleJustify = integer(kScratchPad, "chtitle_just", defaults.chordTitleJustify);
}

void SaveSettings(SettingsStore& store, const SettingsRecord& record) {
    const FontSetting& header = record.chordHeaderFont;
    store.writeString(kDisplay, "chdhdr_fnt", faceToWrite(header));
    writeWord(store, kDisplay, "chdhdr_fnt_szwt", header.sizeWeight);
    writeWord(store, kDisplay, "chdhdr_fnt_col", header.colour);
    writeWord(store, kDisplay, "chdhdr_fnt_attr", header.attributes);
    store.writeInt(kDisplay, "chdhdr_fltr_fnts", record.chordHeaderFilterFonts);
    store.writeString(kSettings, "note_fnt", record.noteFont);

    const FontSetting& title = record.scratchPadTitleFont;
    store.writeString(kScratchPad, "spadchdt_fnt", faceToWrite(title));
    writeWord(store, kScratchPad, "spadchdt_fnt_col", title.colour);
    writeWord(store, kScratchPad, "spadchdt_fnt_szwt", title.sizeWeight);
    writeWord(store, kScratchPad, "spadchdt_fnt_attr", title.attributes);
    store.writeInt(kScratchPad, "spad_fltr_fnts", record.scratchPadFilterFonts);

    store.writeInt(kSettings, "mm", record.mm);
    store.writeString(kSettings, "fnt_fcnme", record.fontFaceName);
    store.writeInt(kMisc, "exp", record.exp);
    store.writeString(kMidiOutput, "Name", record.midiOutputName);
    store.writeInt(kMisc, "instr", record.instrument);
    store.writeInt(kMisc, "vel", record.velocity);
    store.writeInt(kMisc, "dur", record.duration);
    store.writeInt(kMisc, "sep", record.separation);
    store.writeInt(kMisc, "snotes", record.soundStrings);
    store.writeInt(kMisc, "notefret", record.noteFret);
    store.writeInt(kMisc, "nocol", record.noColour);
    store.writeInt(kMisc, "graphx", record.graphx);
    store.writeInt(kMisc, "mv_clrprev", record.notesClearPrevious);
    store.writeInt(kMisc, "mv_clrprev_mvdgm", record.diagramClearPrevious);
    store.writeInt(kMisc, "sht_names", record.shortNames);
    store.writeInt(kMisc, "deutsch", record.german);
    store.writeInt(kMisc, "UdirLoc", record.userDirLocation);

    store.writeInt(kSettings, "inc_his", record.includeHistory);
    store.writeInt(kSettings, "his_buf_sz", record.historyBufferSize);
    store.writeInt(kSettings, "web_updates", record.webUpdates);
    store.writeInt(kSettings, "dt_upchk", record.lastCheckDate);
    store.writeInt(kSettings, "upchk_dy_itvl", record.checkIntervalDays);
    store.writeInt(kSettings, "ver_l_upchk", record.versionAtLastCheck);
    store.writeInt(kSettings, "uchk_ct", record.checkCount);

    store.writeInt(kHtml, "bgcol", record.htmlBackground);
    store.writeInt(kHtml, "txtcol", record.htmlText);
    store.writeInt(kHtml, "html_fnt_ndx", record.htmlFontIndex);
    store.writeInt(kHtml, "html_inl_style", record.htmlInlineStyle);
    store.writeInt(kHtml, "html_lang", record.htmlLanguage);

    store.writeInt(kScratchPad, "pgtitle", record.pageTitle);
    store.writeInt(kScratchPad, "chdtitle", record.chordTitle);
    store.writeInt(kScratchPad, "chtitle_top", record.chordTitleTop);
    store.writeInt(kScratchPad, "chtitle_just", record.chordTitleJustify);

    if (!record.windowPlacement.empty()) {
        store.writeBinary(kSettings, kWindowPlacement, record.windowPlacement);
    }
}

std::optional<SettingsBytes> LoadWindowPlacement(const SettingsStore& store) {
    auto placement = store.readBinary(kSettings, kWindowPlacement);
    if (!placement || placement->empty()) {
        return std::nullopt;
    }
    return placement;
}

}  // namespace melvore
