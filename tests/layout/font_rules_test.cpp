/*
 * Checks how fontAttributesOf packs a FontStyle into one 32-bit attribute word and how fontStyleOf
 * unpacks it from a FontSetting. A table test fixes the bits of each field and the values each
 * field drops. A nested-loop test then sends every mix of storable values through both functions
 * and checks that they read back unchanged.
 */
#include "layout/font_rules.h"

#include <gtest/gtest.h>

#include "settings/settings_record.h"

namespace melvore {
namespace {

// Italic, underline, strike-out and quality keep their FontStyle defaults, which encode to
// nothing, so a row changes only the four fields given.
FontStyle styleWith(std::uint8_t charSet, std::uint8_t outPrecision, std::uint8_t clipPrecision,
                    std::uint8_t pitchAndFamily) {
    FontStyle style;
    style.charSet = charSet;
    style.outPrecision = outPrecision;
    style.clipPrecision = clipPrecision;
    style.pitchAndFamily = pitchAndFamily;
    return style;
}

// One table row: a label printed on failure, the input style and the exact word expected.
struct EncodingCase {
    const char* what;
    FontStyle style;
    std::uint32_t attributes;
};

TEST(FontAttributes, EncodeEachFieldAsTheTableSays) {
    constexpr std::uint32_t kOut1 = 0x10000;  // an unknown output precision is stored as 1
    FontStyle effects;
    effects.italic = true;
    effects.underline = true;
    effects.strikeOut = true;
    FontStyle quality;
    quality.quality = 4;
    // The last row shows the fields adding up: character set 186 in the low byte, clipping 64 as
    // 0x4000, output precision 7 as 0x70000, fixed pitch as 0x800000 and family 0x30 as 0x8000000.
    // kOut1 is absent because precision 7 is kept as itself.
    const EncodingCase cases[] = {
        {"nothing set", FontStyle{}, kOut1},
        {"known character set", styleWith(204, 0, 0, 0), 204 | kOut1},
        {"OEM character set", styleWith(255, 0, 0, 0), 255 | kOut1},
        {"unknown character set", styleWith(3, 0, 0, 0), kOut1},
        {"italic, underline, strike-out", effects, 0x700 | kOut1},
        {"clipping 2", styleWith(0, 0, 2, 0), 0x800 | kOut1},
        {"clipping 16", styleWith(0, 0, 16, 0), 0x1000 | kOut1},
        {"clipping 128", styleWith(0, 0, 128, 0), 0x8000 | kOut1},
        {"clipping 1 is none", styleWith(0, 0, 1, 0), kOut1},
        {"clipping 2 + 16 is no single code", styleWith(0, 0, 18, 0), kOut1},
        {"output precision 3", styleWith(0, 3, 0, 0), 0x30000},
        {"output precision 10", styleWith(0, 10, 0, 0), 0xA0000},
        {"output precision 2 is stored as 1", styleWith(0, 2, 0, 0), kOut1},
        {"output precision 11 is stored as 1", styleWith(0, 11, 0, 0), kOut1},
        {"quality is never stored", quality, kOut1},
        {"fixed pitch", styleWith(0, 0, 0, 0x01), 0x800000 | kOut1},
        {"variable pitch", styleWith(0, 0, 0, 0x02), 0x1000000 | kOut1},
        {"pitch 3 is no pitch", styleWith(0, 0, 0, 0x03), kOut1},
        {"roman", styleWith(0, 0, 0, 0x10), 0x2000000 | kOut1},
        {"swiss, variable", styleWith(0, 0, 0, 0x22), 0x4000000 | 0x1000000 | kOut1},
        {"modern", styleWith(0, 0, 0, 0x30), 0x8000000 | kOut1},
        {"script", styleWith(0, 0, 0, 0x40), 0x10000000 | kOut1},
        {"decorative", styleWith(0, 0, 0, 0x50), 0x20000000 | kOut1},
        {"family 0x60 is don't-care", styleWith(0, 0, 0, 0x60), kOut1},
        {"all together", styleWith(186, 7, 64, 0x31),
         186 | 0x4000 | 0x70000 | 0x800000 | 0x8000000},
    };
    for (const EncodingCase& c : cases) {
        EXPECT_EQ(fontAttributesOf(c.style), c.attributes) << c.what;
    }
}

TEST(FontAttributes, EveryStoredStyleReadsBackAsItself) {
    // The loops use only values the encoding keeps: output precision 3, 4 and 10, never 2 or 11,
    // which become 1, and clipping codes that are single flags, never sums such as 18.
    for (const std::uint8_t charSet : {0, 1, 2, 77, 128, 238, 255}) {
        for (const std::uint8_t clip : {0, 2, 16, 32, 64, 128}) {
            for (const std::uint8_t output : {3, 4, 10}) {
                for (const std::uint8_t pitchAndFamily : {0x00, 0x01, 0x12, 0x20, 0x51}) {
                    FontStyle style = styleWith(charSet, output, clip, pitchAndFamily);
                    // Italic and strike-out follow the other loop values, so both their on and off
                    // states make the round trip without two more loops.
                    style.italic = (charSet & 1) != 0;
                    style.strikeOut = clip > 16;
                    // Only the attribute word changes between settings, so any mismatch comes from
                    // decoding that word.
                    const FontSetting setting{
                        "Arial", 0, (120u << 16) + 400, fontAttributesOf(style), 120, 280};
                    const FontStyle read = fontStyleOf(setting);
                    EXPECT_EQ(read.charSet, charSet);
                    EXPECT_EQ(read.clipPrecision, clip);
                    EXPECT_EQ(read.outPrecision, output);
                    EXPECT_EQ(read.pitchAndFamily, pitchAndFamily);
                    EXPECT_EQ(read.italic, style.italic);
                    EXPECT_EQ(read.strikeOut, style.strikeOut);
                    // Underline and quality are never set here, so they must read back as off and
                    // 0.
                    EXPECT_FALSE(read.underline);
                    EXPECT_EQ(read.quality, 0);
                }
            }
        }
    }
}

}  // namespace
}  // namespace melvore
