#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace melvore {

// A font the user can choose, as the settings keep it.
// sizeWeight: high 16 bits the size in tenths of a point, low 16 bits the weight 1..900.
struct FontSetting {
    std::string face;
    std::uint32_t colour = 0;  // 0x00BBGGRR
    std::uint32_t sizeWeight = 0;
    std::uint32_t attributes = 0;
    int minSize = 0;  // bounds in tenths of a point; fixed per font, never stored
    int maxSize = 0;

    bool operator==(const FontSetting&) const = default;
};

inline constexpr std::uint32_t kDefaultFontSizeWeight = (120u << 16) + 500;
inline constexpr const char* kDefaultFace = "Times New Roman";
// What a font setting with an empty face is written and shown as.
inline constexpr const char* kFaceForEmpty = "Arial";

// The "instr" setting numbers the General MIDI programs from 3000.
inline constexpr int kFirstInstrument = 3000;
inline constexpr std::uint8_t kDefaultProgram = 25;  // Acoustic Steel Guitar

// The "exp" word of view flags.
//   bit 0      span: 1 regular, 0 reduced
//   bits 1..2  chord size mode 0..3 = 6, 5, 4, 3 chords per row
//   bits 3..15 carried unchanged
namespace exp_flags {
inline constexpr std::uint16_t kRegularSpan = 1;
inline constexpr std::uint16_t kSizeModeMask = 6;
inline constexpr int kSizeModeShift = 1;
}  // namespace exp_flags

// How the dots of a chord frame are drawn ("graphx"): plain pixels, or with smoothed edges.
// The stored number is kept as it was read; `dotMode()` gives the mode it stands for.
enum class DotMode : int { Plain = 16, Smooth = 32 };

// Where new user directory files go ("UdirLoc").
enum class UserDirLocation : int { WorkingFolder = 0, DocumentsFolder = 1 };

// How a scratch pad chord title stands over its frame ("chtitle_just").
enum class TitleJustification : int { Left = 0, Centre = 1, Right = 2 };

// Every persistent setting with its default. Where each is stored, its range and how a bad
// stored value is put right are declared in setting_descriptors.cpp, once per setting; the
// Options pages take their limits from there.
struct SettingsRecord {
    FontSetting chordHeaderFont{kDefaultFace, 0, kDefaultFontSizeWeight, 0, 120, 280};
    bool chordHeaderFilterFonts = true;
    FontSetting scratchPadTitleFont{kDefaultFace, 0, kDefaultFontSizeWeight, 0, 80, 180};
    bool scratchPadFilterFonts = true;
    std::string noteFont = kDefaultFace;
    int mm = 5;                               // carried, nothing reads it
    std::string fontFaceName = kDefaultFace;  // carried, nothing reads it
    std::uint16_t exp = 0;
    std::string midiOutputName;
    int instrument = kFirstInstrument + kDefaultProgram;
    int velocity = 64;
    int duration = 2500;  // milliseconds
    int separation = 30;  // milliseconds between the notes of a chord
    bool soundStrings = false;
    bool noteFret = false;
    bool playerShapes = false;    // the shapes guitarists play, not every complete fingering
    bool leftHanded = false;      // frames and the fretboard drawn mirrored, the 6th string right
    bool clearDiagrams = false;   // × above silent strings, a thick nut, white fingers, a legend
    bool slashNames = false;      // a fingering over a bass other than the root titled "C/E"
    int capo = 0;                 // the fret the capo clamps, 0 for none
    bool capoShapeNames = false;  // the chord header names the shape played behind the capo
    bool noColour = false;
    DotMode graphx = DotMode::Smooth;
    bool notesClearPrevious = false;
    bool diagramClearPrevious = false;
    bool shortNames = false;
    bool german = false;
    UserDirLocation userDirLocation = UserDirLocation::WorkingFolder;
    bool includeHistory = true;
    int historyBufferSize = 50;
    bool webUpdates = false;
    int lastCheckDate = 19700101;  // yyyymmdd
    int checkCount = 0;
    int checkIntervalDays = 0;
    int versionAtLastCheck = 256;   // (major * 65536) + minor
    int htmlBackground = 0xC0C0C0;  // 0x00RRGGBB
    int htmlText = 0;               // 0x00RRGGBB
    int htmlFontIndex = 4;
    bool htmlInlineStyle = false;
    bool htmlLanguage = false;
    bool pageTitle = true;
    bool chordTitle = true;
    bool chordTitleTop = true;
    TitleJustification chordTitleJustify = TitleJustification::Centre;
    // The maker's web host, where the version file is published.
    std::string webHost = "daskor.com";
    std::vector<std::uint8_t> windowPlacement;

    DotMode dotMode() const { return graphx == DotMode::Plain ? DotMode::Plain : DotMode::Smooth; }
    bool regularSpan() const { return (exp & exp_flags::kRegularSpan) != 0; }
    int sizeMode() const { return (exp & exp_flags::kSizeModeMask) >> exp_flags::kSizeModeShift; }
    void setSizeMode(int mode) {
        exp = static_cast<std::uint16_t>((exp & ~exp_flags::kSizeModeMask) |
                                         (mode << exp_flags::kSizeModeShift));
    }
    void toggleSpan() { exp ^= exp_flags::kRegularSpan; }

    // The clear diagrams' legend stands at the foot of pages drawn with dots.
    bool dotLegend() const { return clearDiagrams && !noteFret; }

    bool operator==(const SettingsRecord&) const = default;
};

// The defaults: what the settings table reads a value missing from the store as. A few are
// then put right like a bad stored value.
inline const SettingsRecord& defaultSettings() {
    static const SettingsRecord defaults;
    return defaults;
}

}  // namespace melvore
