/*
 * Tests loadSettings, reloadWindowSettings and saveSettings against MemorySettingsStore. It covers
 * what a first run reads, how stored values outside their ranges or of the wrong kind are
 * replaced, and that each value is written under its section and name with its kind. Most cases
 * store raw values with set, then load them into a fresh record with loadedFrom. That record is
 * then saved into a new store to see what would be written at exit.
 */
#include "settings/settings_io.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>

#include "settings/memory_settings_store.h"
#include "settings/sample_settings.h"

namespace melvore {
namespace {

constexpr LoadContext kToday = kSampleToday;
constexpr int kFiveDaysBefore = kFiveDaysBeforeSampleToday;

// Loads into a default-constructed record, so fields that loading leaves alone show their
// defaults.
SettingsRecord loadedFrom(const MemorySettingsStore& store, const LoadContext& context = kToday) {
    SettingsRecord record;
    loadSettings(store, record, context);
    return record;
}

TEST(LoadSettings, FirstRunGivesTheDefaults) {
    // An empty store stands for a first run: every read finds nothing.
    const SettingsRecord record = loadedFrom(MemorySettingsStore{});
    EXPECT_EQ(record, firstRunRecord());
    for (const FontSetting* font : {&record.chordHeaderFont, &record.scratchPadTitleFont}) {
        EXPECT_EQ(font->face, "Times New Roman");
        EXPECT_EQ(font->sizeWeight, sizeWeight(120, 500));
    }
    EXPECT_EQ(std::tie(record.instrument, record.velocity, record.duration, record.separation),
              std::make_tuple(3025, 64, 2500, 30));
    EXPECT_EQ(record.sizeMode(), 0);
    EXPECT_FALSE(record.regularSpan());
    EXPECT_EQ(std::tie(record.includeHistory, record.historyBufferSize, record.webUpdates),
              std::make_tuple(true, 50, false));
    EXPECT_EQ(record.htmlBackground, 0xC0C0C0);
    EXPECT_EQ(record.htmlFontIndex, 4);
}

TEST(LoadSettings, ReplacesEverythingHeldInMemory) {
    SettingsRecord record = unusualRecord();
    // Even fields the empty store has no value for are reset, so loading does not merge with what
    // the record held before.
    loadSettings(MemorySettingsStore{}, record, kToday);
    EXPECT_EQ(record, firstRunRecord());
}

TEST(LoadSettings, ANewDocumentReadsOnlyTheWindowsSettingsAgain) {
    MemorySettingsStore store;
    saveSettings(store, unusualRecord());
    SettingsRecord record;
    // The record starts at its defaults, so any field that differs afterwards was read from the
    // store.
    reloadWindowSettings(store, record, kToday);
    // Sound, language and the other settings the document keeps stay as the run left them.
    EXPECT_EQ(record.instrument, 3025);
    EXPECT_FALSE(record.german);
    EXPECT_EQ(record.midiOutputName, "");
    EXPECT_EQ(record.htmlFontIndex, 5);
    EXPECT_FALSE(record.includeHistory);
    EXPECT_EQ(record.windowPlacement, unusualRecord().windowPlacement);
}

TEST(LoadSettings, MakesUpTheLastCheckDateFiveDaysBeforeToday) {
    // Dates are YYYYMMDD; the cases cross a leap February, a plain February, a year end, and stay
    // within one month.
    const struct {
        LoadContext today;
        int expected;
    } cases[] = {
        {{2024, 3, 1, kOwnVersion}, 20240225},
        {{2023, 3, 1, kOwnVersion}, 20230224},
        {{2025, 1, 3, kOwnVersion}, 20241229},
        {{2024, 7, 20, kOwnVersion}, 20240715},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(loadedFrom(MemorySettingsStore{}, c.today).lastCheckDate, c.expected)
            << c.today.year << '-' << c.today.month << '-' << c.today.day;
    }
}

TEST(LoadSettings, AnOwnVersionWithoutMajorBecomesOnePointZero) {
    // The own version 40 has a zero major, so 1.0 is used instead: 1 << 16 = 0x10000.
    EXPECT_EQ(loadedFrom(MemorySettingsStore{}, {2024, 3, 1, 40}).versionAtLastCheck, 0x10000);
}

struct NormalisationCase {
    const char* section;
    const char* name;
    std::int64_t stored;
    std::int64_t expected;  // as read and written back at exit
};

// Saves into a fresh store so that only the record's values are read back, not the raw ones a test
// stored.
std::optional<std::int32_t> writtenBack(const SettingsRecord& record, const char* section,
                                        const char* name) {
    MemorySettingsStore store;
    saveSettings(store, record);
    return store.readInt(section, name);
}

// Ranges the cases pin down: a date must be a real day from 19700101 to 21001231, so 20240231,
// 20230229 and 21000229 fail. An interval of 7 to 60 days is kept, else 21. A version from 0x10000
// to 0x9FFFF is kept, else the own version. A history size of 10 to 200 is kept, else 50. exp
// keeps only its low 16 bits, so 0x12345 gives 0x2345 and -1 gives 0xFFFF.
TEST(LoadSettings, NormalisesOutOfRangeValues) {
    // The Display bounds are 120 to 280 with middle 200, and the scratch pad's are 80 to 180 with
    // middle 130. For a size out of bounds, 450 rounds down to 400 and 651 up to 700. A weight
    // that rounds to 0 or past 900 gives 400, as 0, 50, 951 and 0xFFFF show.
    const NormalisationCase cases[] = {
        // Size out of bounds: mid size, weight to whole hundreds with 50 going down.
        {"Display", "chdhdr_fnt_szwt", sizeWeight(300, 450), sizeWeight(200, 400)},
        {"Display", "chdhdr_fnt_szwt", sizeWeight(119, 651), sizeWeight(200, 700)},
        {"Display", "chdhdr_fnt_szwt", sizeWeight(281, 0), sizeWeight(200, 400)},
        {"Display", "chdhdr_fnt_szwt", sizeWeight(0xFFFF, 0xFFFF), sizeWeight(200, 400)},
        {"ScratchPad", "spadchdt_fnt_szwt", sizeWeight(200, 750), sizeWeight(130, 700)},
        {"ScratchPad", "spadchdt_fnt_szwt", sizeWeight(200, 751), sizeWeight(130, 800)},
        {"ScratchPad", "spadchdt_fnt_szwt", sizeWeight(79, 949), sizeWeight(130, 900)},
        {"ScratchPad", "spadchdt_fnt_szwt", sizeWeight(79, 951), sizeWeight(130, 400)},
        {"ScratchPad", "spadchdt_fnt_szwt", sizeWeight(79, 50), sizeWeight(130, 400)},
        // Size in bounds: kept with a weight of 1 to 900, else mid size and weight 400.
        {"Display", "chdhdr_fnt_szwt", sizeWeight(140, 0), sizeWeight(200, 400)},
        {"Display", "chdhdr_fnt_szwt", sizeWeight(140, 901), sizeWeight(200, 400)},
        {"Display", "chdhdr_fnt_szwt", sizeWeight(120, 1), sizeWeight(120, 1)},
        {"Display", "chdhdr_fnt_szwt", sizeWeight(280, 333), sizeWeight(280, 333)},
        {"ScratchPad", "spadchdt_fnt_szwt", sizeWeight(180, 900), sizeWeight(180, 900)},

        {"Settings", "dt_upchk", 20240229, 20240229},
        {"Settings", "dt_upchk", 19700101, 19700101},
        {"Settings", "dt_upchk", 21001231, 21001231},
        {"Settings", "dt_upchk", 20240231, kFiveDaysBefore},
        {"Settings", "dt_upchk", 20230229, kFiveDaysBefore},
        {"Settings", "dt_upchk", 21000229, kFiveDaysBefore},
        {"Settings", "dt_upchk", 19691231, kFiveDaysBefore},
        {"Settings", "dt_upchk", 21010101, kFiveDaysBefore},
        {"Settings", "dt_upchk", 20241301, kFiveDaysBefore},
        {"Settings", "dt_upchk", 20240100, kFiveDaysBefore},
        {"Settings", "dt_upchk", 20240432, kFiveDaysBefore},
        {"Settings", "dt_upchk", 20249999, kFiveDaysBefore},
        {"Settings", "dt_upchk", -20240101, kFiveDaysBefore},

        {"Settings", "upchk_dy_itvl", 6, 21},
        {"Settings", "upchk_dy_itvl", 7, 7},
        {"Settings", "upchk_dy_itvl", 60, 60},
        {"Settings", "upchk_dy_itvl", 61, 21},
        {"Settings", "upchk_dy_itvl", -30, 21},

        {"Settings", "ver_l_upchk", 0x10000, 0x10000},
        {"Settings", "ver_l_upchk", 0x9FFFF, 0x9FFFF},
        {"Settings", "ver_l_upchk", 0xFFFF, kOwnVersion},
        {"Settings", "ver_l_upchk", 0xA0000, kOwnVersion},
        {"Settings", "ver_l_upchk", -65576, kOwnVersion},

        {"Settings", "his_buf_sz", 10, 10},
        {"Settings", "his_buf_sz", 200, 200},
        {"Settings", "his_buf_sz", 9, 50},
        {"Settings", "his_buf_sz", 201, 50},
        {"Settings", "his_buf_sz", 0, 50},
        {"Settings", "his_buf_sz", -5, 50},

        {"Misc", "exp", 0x12345, 0x2345},
        {"Misc", "exp", -1, 0xFFFF},

        {"Misc", "instr", 3126, 3025},
        {"Misc", "instr", 3125, 3125},
        {"Misc", "instr", 2999, 3025},
        {"Misc", "dur", 0, 2500},
        {"Misc", "dur", 9999, 9999},
        {"Misc", "sep", 2001, 30},
        {"Misc", "vel", 128, 64},
        {"Misc", "vel", 0, 0},
        {"Misc", "graphx", 48, 48},
        {"Misc", "graphx", 16, 16},
        {"Misc", "nocol", 2, 0},
        {"Misc", "snotes", -1, 0},
        {"Misc", "sht_names", 7, 1},
        // Any number but 0 names the documents folder.
        {"Misc", "UdirLoc", 0, 0},
        {"Misc", "UdirLoc", 1, 1},
        {"Misc", "UdirLoc", 4294967295, 1},
        {"Misc", "UdirLoc", 2, 1},
        {"HTML", "html_fnt_ndx", 6, 4},
        {"HTML", "html_fnt_ndx", 5, 5},
        {"ScratchPad", "chtitle_just", 3, 1},
        {"Capo", "fret", 1, 1},
        {"Capo", "fret", 12, 12},
    };
    // Each case starts from a store holding only its one value, so every other field loads as on a
    // first run. Flags differ in how they read a number: nocol 2 and snotes -1 give 0, while
    // sht_names 7 gives 1.
    for (const auto& c : cases) {
        MemorySettingsStore store;
        store.set(c.section, c.name, c.stored);
        EXPECT_EQ(writtenBack(loadedFrom(store), c.section, c.name), c.expected)
            << c.name << " = " << c.stored;
    }
}

TEST(LoadSettings, ACapoOutsideItsFretsIsNoCapoAndNoCapoIsNotWritten) {
    // A fret above 12 or below 1 gives no capo, the same as a store with no value at all.
    for (const std::int64_t stored :
         {std::int64_t{13}, std::int64_t{-1}, std::int64_t{4294967295}, std::int64_t{0}}) {
        MemorySettingsStore store;
        store.set("Capo", "fret", stored);
        EXPECT_EQ(loadedFrom(store).capo, 0) << stored;
        // A capo of 0 leaves Capo/fret unwritten, so the fresh store has no value there.
        EXPECT_EQ(writtenBack(loadedFrom(store), "Capo", "fret"), std::nullopt) << stored;
    }
    EXPECT_EQ(loadedFrom(MemorySettingsStore{}).capo, 0);
    MemorySettingsStore flag;
    // Unlike sht_names, where 7 reads as 1, a 5 in either of these flags reads as false.
    flag.set("Capo", "shape_names", std::int64_t{5});
    flag.set("Misc", "slash_names", std::int64_t{5});
    EXPECT_FALSE(loadedFrom(flag).capoShapeNames);
    EXPECT_FALSE(loadedFrom(flag).slashNames);
}

TEST(LoadSettings, FontBoundsWithoutRoomGiveTheirMiddleAndKeepTheWeight) {
    MemorySettingsStore store;
    store.set("Display", "chdhdr_fnt_szwt", std::int64_t{sizeWeight(140, 333)});
    SettingsRecord record;
    // Bounds set the wrong way round leave no size that can be kept. The middle of 151 and 150
    // comes out as 150, and the weight 333 is kept.
    record.chordHeaderFont.minSize = 151;
    record.chordHeaderFont.maxSize = 150;
    loadSettings(store, record, kToday);
    EXPECT_EQ(record.chordHeaderFont.sizeWeight, sizeWeight(150, 333));
}

// A store holding the same names as a saved record, each with a value of the wrong kind.
MemorySettingsStore wrongTypesForEverything() {
    // The names come from saving a default record, so keys that a default record does not write,
    // such as the window placement and the capo, are absent here too.
    MemorySettingsStore saved;
    saveSettings(saved, SettingsRecord{});
    const MemorySettingsStore::Value notNumbers[] = {
        std::string("abc"),  std::string("12.5"),   std::string(""),        std::string(" 7"),
        std::string("0x10"), std::int64_t{1} << 32, std::int64_t{-1} << 40, SettingsBytes{1, 2, 3},
    };
    MemorySettingsStore garbage;
    std::size_t next = 0;
    for (const auto& [key, value] : saved.values()) {
        // Text settings get bytes, which no string reader accepts. Number settings cycle through
        // texts that are not whole numbers, values past 32 bits, and bytes.
        if (std::holds_alternative<std::string>(value)) {
            garbage.set(key.first, key.second, SettingsBytes{0xFF, 0x00});
        } else {
            garbage.set(key.first, key.second, notNumbers[next++ % std::size(notNumbers)]);
        }
    }
    return garbage;
}

TEST(LoadSettings, ValuesOfTheWrongTypeGiveTheDefaults) {
    EXPECT_EQ(loadedFrom(wrongTypesForEverything()), firstRunRecord());
}

TEST(LoadSettings, NumbersWrittenAsTextAreRead) {
    MemorySettingsStore store;
    // Digits stored as text read as numbers. 4294967295 lies in the unsigned half of the word and
    // sets every bit of the colour. -1 in exp keeps its low 16 bits, 0xFFFF.
    store.set("Misc", "instr", std::string("3030"));
    store.set("Display", "chdhdr_fnt_col", std::string("4294967295"));
    store.set("Misc", "exp", std::string("-1"));
    const SettingsRecord record = loadedFrom(store);
    EXPECT_EQ(record.instrument, 3030);
    EXPECT_EQ(record.chordHeaderFont.colour, 0xFFFFFFFFu);
    EXPECT_EQ(record.exp, 0xFFFF);
}

TEST(SaveSettings, RoundTripsEveryValue) {
    const SettingsRecord saved = unusualRecord();
    MemorySettingsStore store;
    saveSettings(store, saved);
    SettingsRecord loaded;
    loadSettings(store, loaded, kToday);
    EXPECT_EQ(loaded, saved);
}

TEST(SaveSettings, TheDotModeIsWrittenBackAsItWasRead) {
    MemorySettingsStore store;
    store.set("Misc", "graphx", std::int64_t{48});
    // The raw 48 acts as smooth through dotMode() but stays in the field, so saving writes 48 and
    // not a value derived from the mode.
    EXPECT_EQ(loadedFrom(store).dotMode(), DotMode::Smooth);
    EXPECT_EQ(writtenBack(loadedFrom(store), "Misc", "graphx"), 48);
}

TEST(SaveSettings, WritesAnEmptyFontFaceAsArial) {
    SettingsRecord record;
    record.chordHeaderFont.face = "";
    record.scratchPadTitleFont.face = "";
    record.noteFont = "";
    MemorySettingsStore store;
    saveSettings(store, record);
    // Only the two header fonts fall back to Arial; the note font is written as the empty text it
    // holds.
    EXPECT_EQ(store.readString("Display", "chdhdr_fnt"), "Arial");
    EXPECT_EQ(store.readString("ScratchPad", "spadchdt_fnt"), "Arial");
    EXPECT_EQ(store.readString("Settings", "note_fnt"), "");
}

// What a RecordingStore notes for each write: the section, the name and which writer was called.
enum class Kind { Int, String, Binary };
using Write = std::tuple<std::string, std::string, Kind>;

// Keeps the order and the kind of the writes.
class RecordingStore : public MemorySettingsStore {
public:
    // One entry per write call, in call order. Each override then stores the value in the base as
    // well, so reads still work.
    std::vector<Write> writes;

    void writeInt(std::string_view section, std::string_view name, std::int32_t value) override {
        writes.emplace_back(section, name, Kind::Int);
        MemorySettingsStore::writeInt(section, name, value);
    }
    void writeString(std::string_view section, std::string_view name,
                     std::string_view value) override {
        writes.emplace_back(section, name, Kind::String);
        MemorySettingsStore::writeString(section, name, value);
    }
    void writeBinary(std::string_view section, std::string_view name,
                     const SettingsBytes& value) override {
        writes.emplace_back(section, name, Kind::Binary);
        MemorySettingsStore::writeBinary(section, name, value);
    }
};

TEST(SaveSettings, WritesEveryValueUnderItsNameWithItsType) {
    const auto S = Kind::String, I = Kind::Int;
    // The writes a default record gives. It has no window placement, capo or slash names because
    // these are empty or off.
    std::vector<Write> expected = {
        {"Display", "chdhdr_fnt", S},
        {"Display", "chdhdr_fnt_szwt", I},
        {"Display", "chdhdr_fnt_col", I},
        {"Display", "chdhdr_fnt_attr", I},
        {"Display", "chdhdr_fltr_fnts", I},
        {"Settings", "note_fnt", S},
        {"ScratchPad", "spadchdt_fnt", S},
        {"ScratchPad", "spadchdt_fnt_col", I},
        {"ScratchPad", "spadchdt_fnt_szwt", I},
        {"ScratchPad", "spadchdt_fnt_attr", I},
        {"ScratchPad", "spad_fltr_fnts", I},
        {"Settings", "mm", I},
        {"Settings", "fnt_fcnme", S},
        {"Misc", "exp", I},
        {"Midi\\Output", "Name", S},
        {"Misc", "instr", I},
        {"Misc", "vel", I},
        {"Misc", "dur", I},
        {"Misc", "sep", I},
        {"Misc", "snotes", I},
        {"Misc", "notefret", I},
        {"Misc", "nocol", I},
        {"Misc", "player_shapes", I},
        {"Misc", "left_handed", I},
        {"Misc", "clear_diagrams", I},
        {"Misc", "graphx", I},
        {"Misc", "mv_clrprev", I},
        {"Misc", "mv_clrprev_mvdgm", I},
        {"Misc", "sht_names", I},
        {"Misc", "deutsch", I},
        {"Misc", "UdirLoc", I},
        {"Settings", "inc_his", I},
        {"Settings", "his_buf_sz", I},
        {"Settings", "web_updates", I},
        {"Settings", "dt_upchk", I},
        {"Settings", "upchk_dy_itvl", I},
        {"Settings", "ver_l_upchk", I},
        {"Settings", "uchk_ct", I},
        {"Settings", "web_host", S},
        {"HTML", "bgcol", I},
        {"HTML", "txtcol", I},
        {"HTML", "html_fnt_ndx", I},
        {"HTML", "html_inl_style", I},
        {"HTML", "html_lang", I},
        {"ScratchPad", "pgtitle", I},
        {"ScratchPad", "chdtitle", I},
        {"ScratchPad", "chtitle_top", I},
        {"ScratchPad", "chtitle_just", I},
    };

    // The order is the store's business.
    const auto sorted = [](std::vector<Write> writes) {
        // Tuples compare section first, then name, then kind, so sorting makes both lists
        // comparable whatever order saveSettings uses.
        std::sort(writes.begin(), writes.end());
        return writes;
    };
    RecordingStore withoutPlacement;
    saveSettings(withoutPlacement, SettingsRecord{});
    EXPECT_EQ(sorted(withoutPlacement.writes), sorted(expected));

    // The capo's section and the slash names are written only while they hold something.
    RecordingStore withPlacement;
    saveSettings(withPlacement, unusualRecord());
    // The unusual record adds exactly these four writes: a placement that is not empty, capo 12,
    // and two flags that are on.
    expected.emplace_back("Settings", "w_pl", Kind::Binary);
    expected.emplace_back("Capo", "fret", I);
    expected.emplace_back("Capo", "shape_names", I);
    expected.emplace_back("Misc", "slash_names", I);
    EXPECT_EQ(sorted(withPlacement.writes), sorted(expected));
}

TEST(LoadSettings, TakesAnyBinaryWindowPlacement) {
    MemorySettingsStore store;
    EXPECT_TRUE(loadedFrom(store).windowPlacement.empty());
    // Text holding bytes is not taken; only a binary value is read as the placement.
    store.set("Settings", "w_pl", std::string("\x01\x02"));
    EXPECT_TRUE(loadedFrom(store).windowPlacement.empty());
    store.set("Settings", "w_pl", SettingsBytes{0, 1, 2});
    EXPECT_EQ(loadedFrom(store).windowPlacement, (SettingsBytes{0, 1, 2}));
}

}  // namespace
}  // namespace melvore
