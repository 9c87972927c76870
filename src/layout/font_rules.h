#pragma once

#include <cstdint>
#include <string>

namespace melvore {

struct FontSetting;

// The style fields of a logical font, with Windows' codes.
struct FontStyle {
    int weight = 400;  // 1..900
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::uint8_t charSet = 0;
    std::uint8_t outPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;
};

// A font as made for one surface: the height is in the surface's logical units, negative
// for a character height, as a point font comes out.
struct LogFont {
    int height = 0;
    FontStyle style;
    std::string face;
};

// How the surface turns points into its logical units.
struct FontSurface {
    int logPixelsY;           // the device's pixels per inch down
    int unitsPerInch;         // 1000 on screen, 1440 on paper
    int devicePixelsPerInch;  // how many device pixels the mapping gives an inch
    bool screen;
};

// A screen of `dpiY` pixels per inch down, whose 1000 units map to 96 pixels before the DPI
// scaling, and a printer of `dpi`.
FontSurface screenFontSurface(int dpiY);
FontSurface printerFontSurface(int dpi);

// The face, size, weight and style of a font setting. The attributes word:
//   bits 0..7    character set (codes Windows does not know read as 0)
//   bit 8, 9, 10 italic, underline, strike-out
//   bits 11..15  clipping precision 2, 16, 32, 64, 128, one bit each
//   bits 16..19  output precision
//   bits 20..22  output quality
//   bits 23..24  pitch: 0x800000 fixed, 0x1000000 variable
//   bits 25..29  family: roman, swiss, modern, script, decorative from 0x2000000 up
FontStyle fontStyleOf(const FontSetting& setting);
// The attributes word of a style, as the table above packs it: a character set Windows does
// not know as 0, a clipping precision other than the five single codes as none, an output
// precision outside 3..10 as 1, the quality always as 0 (the default).
std::uint32_t fontAttributesOf(const FontStyle& style);
inline int fontSizeOf(std::uint32_t sizeWeight) {
    return static_cast<int>(sizeWeight >> 16);
}

// The style of the fonts that name notes and frets: weight 550, modern family.
FontStyle noteFontStyle();

// The sizes of those fonts, in tenths of a point at six chords to a row; with fewer frames
// to a row they grow as the frames do.
inline constexpr int kFretNumberFontSize = 100;
inline constexpr int kNoteFontSize = 100;
inline constexpr int kGermanNoteFontSize = 90;  // German names are longer
inline constexpr int kFingerFontSize = 70;
inline constexpr int kBoardFontSize = 110;
int frameFontSize(int sizeAtSix, int chordsPerRow);

// A point font of `sizeTenths` tenths of a point for the surface; an empty face stands for
// "Times New Roman".
LogFont makeFont(const FontSurface& surface, int sizeTenths, const std::string& face,
                 const FontStyle& style);

// makeFont with the height enlarged by 36/25 on screen, as every font the view draws with.
LogFont makeDrawingFont(const FontSurface& surface, int sizeTenths, const std::string& face,
                        const FontStyle& style);

}  // namespace melvore
