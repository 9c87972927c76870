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

// The "exp" word of view flags.
//   bit 0      span: 1 regular, 0 reduced
//   bits 1..2  chord size mode 0..3 = 6, 5, 4, 3 chords per row
//   bits 3..15 carried unchanged
namespace exp_flags {
inline constexpr std::uint16_t kRegularSpan = 1;
inline constexpr std::uint16_t kSizeModeMask = 6;
inline constexpr int kSizeModeShift = 1;
}  // namespace exp_flags

// Every persistent setting with its default, named after the value it is stored under.
struct SettingsRecord {
    FontSetting chordHeaderFont{kDefaultFace, 0, kDefaultFontSizeWeight, 0, 120, 280};
    int chordHeaderFilterFonts = 1;  // "chdhdr_fltr_fnts"
    FontSetting scratchPadTitleFont{kDefaultFace, 0, kDefaultFontSizeWeight, 0, 80, 180};
    int scratchPadFilterFonts = 1;              // "spad_fltr_fnts"
    std::string noteFont = kDefaultFace;        // "note_fnt"
    int mm = 5;                                 // "mm", carried
    std::string fontFaceName = kDefaultFace;    // "fnt_fcnme", carried
    std::uint16_t exp = 0;                      // "exp"
    std::string midiOutputName;                 // "Midi\\Output" "Name"
    int instrument = 3025;                      // "instr"
    int velocity = 64;                          // "vel"
    int duration = 2500;                        // "dur"
    int separation = 30;                        // "sep"
    int soundStrings = 0;                       // "snotes"
    int noteFret = 0;                           // "notefret"
    int noColour = 0;                           // "nocol"
    int graphx = 32;                            // "graphx"
    int notesClearPrevious = 0;                 // "mv_clrprev"
    int diagramClearPrevious = 0;               // "mv_clrprev_mvdgm"
    int shortNames = 0;                         // "sht_names"
    int german = 0;                             // "deutsch"
    int userDirLocation = 0;                    // "UdirLoc"
    int includeHistory = 1;                     // "inc_his"
    int historyBufferSize = 50;                 // "his_buf_sz"
    int webUpdates = 0;                         // "web_updates"
    int lastCheckDate = 19700101;               // "dt_upchk", yyyymmdd
    int checkCount = 0;                         // "uchk_ct"
    int checkIntervalDays = 0;                  // "upchk_dy_itvl"
    int versionAtLastCheck = 256;               // "ver_l_upchk"
    int htmlBackground = 0xC0C0C0;              // "bgcol", 0x00RRGGBB
    int htmlText = 0;                           // "txtcol", 0x00RRGGBB
    int htmlFontIndex = 4;                      // "html_fnt_ndx"
    int htmlInlineStyle = 0;                    // "html_inl_style"
    int htmlLanguage = 0;                       // "html_lang"
    int pageTitle = 1;                          // "pgtitle"
    int chordTitle = 1;                         // "chdtitle"
    int chordTitleTop = 1;                      // "chtitle_top"
    int chordTitleJustify = 1;                  // "chtitle_just"
    std::vector<std::uint8_t> windowPlacement;  // "w_pl"

    bool regularSpan() const { return (exp & exp_flags::kRegularSpan) != 0; }
    int sizeMode() const { return (exp & exp_flags::kSizeModeMask) >> exp_flags::kSizeModeShift; }
    void setSizeMode(int mode) {
        exp = static_cast<std::uint16_t>((exp & ~exp_flags::kSizeModeMask) |
                                         (mode << exp_flags::kSizeModeShift));
    }
    void toggleSpan() { exp ^= exp_flags::kRegularSpan; }

    bool operator==(const SettingsRecord&) const = default;
};

}  // namespace melvore
