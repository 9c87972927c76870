/*
 * Converts a font setting's packed attributes word to a Windows-style FontStyle and back, and
 * builds logical fonts whose heights suit a screen or a printer. The screen and printer surfaces
 * feed makeFont, which sizes a font in device pixels first and then in the surface's logical
 * units. makeDrawingFont adds the view's screen enlargement on top of that.
 */
#include "layout/font_rules.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "layout/logical_units.h"
#include "layout/screen_dpi.h"
#include "settings/settings_record.h"

namespace melvore {

namespace {

// The character set codes accepted in both directions; any other code reads and writes as 0.
constexpr std::array<std::uint8_t, 19> kKnownCharSets = {
    0, 1, 2, 77, 128, 129, 130, 134, 136, 161, 162, 163, 177, 178, 186, 204, 222, 238, 255};

struct BitCode {
    std::uint32_t bit;
    std::uint8_t code;
};

// Each table pairs one attribute bit with the Windows code it stands for.
constexpr std::array<BitCode, 5> kClipBits = {
    {{0x800, 2}, {0x1000, 16}, {0x2000, 32}, {0x4000, 64}, {0x8000, 128}}};
constexpr std::array<BitCode, 2> kPitchBits = {{{0x800000, 1}, {0x1000000, 2}}};
constexpr std::array<BitCode, 5> kFamilyBits = {{{0x2000000, 0x10},
                                                 {0x4000000, 0x20},
                                                 {0x8000000, 0x30},
                                                 {0x10000000, 0x40},
                                                 {0x20000000, 0x50}}};

// ORs together the codes of every set bit, so attributes 0x1800 give clipping precision 2 | 16 =
// 18.
template <std::size_t N>
std::uint8_t codesOf(std::uint32_t attributes, const std::array<BitCode, N>& bits) {
    unsigned codes = 0;
    for (const BitCode& entry : bits) {
        if ((attributes & entry.bit) != 0) {
            codes |= entry.code;
        }
    }
    return static_cast<std::uint8_t>(codes);
}

bool knownCharSet(std::uint8_t charSet) {
    return std::find(kKnownCharSets.begin(), kKnownCharSets.end(), charSet) != kKnownCharSets.end();
}

// Finds only an entry whose code matches exactly, so a combined code such as 18 finds none and
// packs as 0.
template <std::size_t N>
std::uint32_t bitOf(std::uint8_t code, const std::array<BitCode, N>& bits) {
    const auto entry = std::find_if(bits.begin(), bits.end(),
                                    [code](const BitCode& bit) { return bit.code == code; });
    return entry == bits.end() ? 0 : entry->bit;
}

}  // namespace

// Screen heights come out in 1000 units an inch, mapped through the 96-pixel reference inch.
FontSurface screenFontSurface(int dpiY) {
    return {dpiY, kScreenUnitsPerInch, kReferencePixelsPerInch, true};
}

// On paper, an inch is 1440 units and the printer's own dpi pixels.
FontSurface printerFontSurface(int dpi) {
    return {dpi, kPaperUnitsPerInch, dpi, false};
}

FontStyle fontStyleOf(const FontSetting& setting) {
    const std::uint32_t attributes = setting.attributes;
    FontStyle style;
    // The low 16 bits of sizeWeight hold the weight; fontSizeOf reads the size from the high 16.
    style.weight = static_cast<int>(setting.sizeWeight & 0xFFFF);
    const auto charSet = static_cast<std::uint8_t>(attributes & 0xFF);
    style.charSet = knownCharSet(charSet) ? charSet : 0;
    style.italic = (attributes & 0x100) != 0;
    style.underline = (attributes & 0x200) != 0;
    style.strikeOut = (attributes & 0x400) != 0;
    style.clipPrecision = codesOf(attributes, kClipBits);
    style.outPrecision = static_cast<std::uint8_t>((attributes >> 16) & 0xF);
    style.quality = static_cast<std::uint8_t>((attributes >> 20) & 0x7);
    style.pitchAndFamily = static_cast<std::uint8_t>(codesOf(attributes, kPitchBits) |
                                                     codesOf(attributes, kFamilyBits));
    return style;
}

std::uint32_t fontAttributesOf(const FontStyle& style) {
    // The quality field is never packed, so it reads back as 0.
    std::uint32_t attributes = knownCharSet(style.charSet) ? style.charSet : 0;
    attributes |= style.italic ? 0x100 : 0;
    attributes |= style.underline ? 0x200 : 0;
    attributes |= style.strikeOut ? 0x400 : 0;
    attributes |= bitOf(style.clipPrecision, kClipBits);
    const bool knownOutput = style.outPrecision >= 3 && style.outPrecision <= 10;
    attributes |= static_cast<std::uint32_t>(knownOutput ? style.outPrecision : 1) << 16;
    attributes |= bitOf(static_cast<std::uint8_t>(style.pitchAndFamily & 0x03), kPitchBits);
    // The low two bits carry the pitch and the high four the family; bits 2..3 are dropped.
    attributes |= bitOf(static_cast<std::uint8_t>(style.pitchAndFamily & 0xF0), kFamilyBits);
    return attributes;
}

FontStyle noteFontStyle() {
    FontStyle style;
    style.weight = 550;
    style.pitchAndFamily = 0x30;
    return style;
}

int frameFontSize(int sizeAtSix, int chordsPerRow) {
    return scaleRounded(sizeAtSix, 6, chordsPerRow);
}

LogFont makeFont(const FontSurface& surface, int sizeTenths, const std::string& face,
                 const FontStyle& style) {
    // A point font is sized in device pixels first and then mapped back to logical units.
    const int pixels = scaleRounded(surface.logPixelsY, sizeTenths, kTenthPointsPerInch);
    const int height =
        -std::abs(scaleRounded(pixels, surface.unitsPerInch, surface.devicePixelsPerInch));
    return {height, style, face.empty() ? std::string(kDefaultFace) : face};
}

LogFont makeDrawingFont(const FontSurface& surface, int sizeTenths, const std::string& face,
                        const FontStyle& style) {
    LogFont font = makeFont(surface, sizeTenths, face, style);
    if (surface.screen) {
        // The -135 above becomes about -194 on screen; a printer font keeps its height.
        font.height = scaleRounded(font.height, 36, 25);
    }
    return font;
}

}  // namespace melvore
