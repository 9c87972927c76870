/*
 * Sample data shared by the settings tests: a load date and own version, a record with every field
 * changed, and the record a first run is expected to read. A version packs its major number in the
 * high 16 bits and its minor in the low ones. sizeWeight packs a font's size and weight the same
 * way.
 */
#pragma once

#include "settings/settings_io.h"

namespace melvore {

// (1 << 16) + 40 = 65576, so major 1 and minor 40.
inline constexpr std::int32_t kOwnVersion = 65576;  // 1.40
inline constexpr LoadContext kSampleToday{2024, 3, 1, kOwnVersion};
// The 1 March 2024 load date less five days, as YYYYMMDD, counting back through the 29th of a leap
// February.
inline constexpr int kFiveDaysBeforeSampleToday = 20240225;

// Size in the high half, weight in the low; sizeWeight(120, 500) is 120 * 65536 + 500 = 7864820. A
// size above 0xFFFF wraps out of the word.
constexpr std::uint32_t sizeWeight(std::uint32_t size, std::uint32_t weight) {
    return (size << 16) + weight;
}

// Every field away from its default, each value one that loading keeps as it is.
inline SettingsRecord unusualRecord() {
    SettingsRecord r;
    // The face mixes non-ASCII letters, a comma, a semicolon and quotes, which the file store must
    // escape for it to read back unchanged.
    r.chordHeaderFont = {
        "Ærø Sans, Bold; \"x\"", 0x123456, sizeWeight(280, 900), 0x8100FF00, 120, 280};
    r.chordHeaderFilterFonts = false;
    r.scratchPadTitleFont = {"DejaVu Sans", 0xFF, sizeWeight(80, 1), 7, 80, 180};
    r.scratchPadFilterFonts = false;
    r.noteFont = "Liberation Serif";
    r.mm = -12;
    r.fontFaceName = "";
    // 0xFFFF is the top of the 16 bits that loading keeps of exp.
    r.exp = 0xFFFF;
    r.midiOutputName = "Midi Through:Port-0 14:0";
    r.instrument = 3125;
    r.velocity = 127;
    r.duration = 9999;
    r.separation = 2000;
    r.soundStrings = true;
    r.noteFret = true;
    r.playerShapes = true;
    r.leftHanded = true;
    r.clearDiagrams = true;
    r.slashNames = true;
    r.capo = 12;
    r.capoShapeNames = true;
    r.noColour = true;
    r.graphx = static_cast<DotMode>(48);  // kept as stored, used as smooth
    r.notesClearPrevious = true;
    r.diagramClearPrevious = true;
    r.shortNames = true;
    r.german = true;
    r.userDirLocation = UserDirLocation::DocumentsFolder;
    r.includeHistory = false;
    r.historyBufferSize = 200;
    r.webUpdates = true;
    r.lastCheckDate = 20240229;
    r.checkCount = 17;
    r.checkIntervalDays = 60;
    // Major 9 and minor 0xFFFF, the highest version loading accepts; 0xA0000 is already replaced.
    r.versionAtLastCheck = 0x9FFFF;
    r.webHost = "updates.example.org:8443";
    r.htmlBackground = 0x00FF8000;
    r.htmlText = 0x000080FF;
    r.htmlFontIndex = 5;
    r.htmlInlineStyle = true;
    r.htmlLanguage = true;
    r.pageTitle = false;
    r.chordTitle = false;
    r.chordTitleTop = false;
    r.chordTitleJustify = TitleJustification::Right;
    r.windowPlacement = {0x01, 0xD9, 0xD0, 0xCB, 0x00, 0xFF};
    return r;
}

// What a first run on kSampleToday reads: the defaults with the load-time replacements.
inline SettingsRecord firstRunRecord() {
    // 21 is also what any interval outside 7 to 60 days becomes on load.
    SettingsRecord expected;
    expected.lastCheckDate = kFiveDaysBeforeSampleToday;
    expected.checkIntervalDays = 21;
    expected.versionAtLastCheck = kOwnVersion;
    return expected;
}

}  // namespace melvore
