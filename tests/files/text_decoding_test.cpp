/*
 * Tests decodeText, which turns file bytes into UTF-8 text. Valid UTF-8 is kept, and other bytes
 * are read as Windows-1252. The first test lists chosen cases, malformed UTF-8 sequences among
 * them. The second checks every single byte against the C library's converter.
 */
#include "files/text_decoding.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <string>

namespace melvore {
namespace {

// One input with the text it must decode to, and a name printed when they differ.
struct DecodingCase {
    const char* what;
    std::string bytes;
    std::string text;
};

TEST(DecodeTextTest, KeepsUtf8AndReadsOtherBytesAsWindows1252) {
    const DecodingCase cases[] = {
        {"ascii with line ends", "Mystery~552\r\r\n", "Mystery~552\r\r\n"},
        {"utf-8 of two, three and four bytes", "\xC3\x9C \xE2\x82\xAC \xF0\x9D\x84\x9E",
         "\xC3\x9C \xE2\x82\xAC \xF0\x9D\x84\x9E"},
        {"windows-1252 umlauts",
         "\xDC"
         "berm\xE4\xDFig",
         "Übermäßig"},
        {"windows-1252 copyright sign", "\xA9 1.40", "© 1.40"},
        {"windows-1252 specials", "\x80\x85\x8A\x99\x9F", "€…Š™Ÿ"},
        {"bytes windows-1252 leaves undefined", "\x81\x8D\x8F\x90\x9D",
         "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
        {"a stray byte among utf-8", "\xC3\xA4 \xE4 \xC3\xA4", "ä ä ä"},
        {"overlong form", "\xC0\x80", "À€"},
        {"overlong three-byte form", "\xE0\x80\xAF", "à€¯"},
        {"surrogate", "\xED\xA0\x80", "í\xC2\xA0\xE2\x82\xAC"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", "ô\xC2\x90€€"},
        {"sequence cut off at the end", "ab\xE2\x82", "ab\xC3\xA2\xE2\x80\x9A"},
        {"nul byte", std::string("a\0b", 3), std::string("a\0b", 3)},
        {"byte order mark dropped", "\xEF\xBB\xBFtext", "text"},
        {"empty", "", ""},
    };
    for (const DecodingCase& c : cases) {
        EXPECT_EQ(decodeText(c.bytes), c.text) << c.what;
    }
}

// The C library's own Windows-1252 converter is the reference for every byte it defines.
TEST(DecodeTextTest, ReadsEachByteAsTheCLibraryDoes) {
    // iconv_open returns (iconv_t)-1 when the conversion is not available. The assertion ends the
    // test there.
    iconv_t converter = iconv_open("UTF-8", "WINDOWS-1252");
    ASSERT_NE(converter, reinterpret_cast<iconv_t>(-1));
    int compared = 0;
    // Each byte is converted on its own. iconv returns 0 only when the whole input converted, so
    // bytes it refuses are left out of the comparison.
    for (int byte = 0; byte <= 0xFF; ++byte) {
        char in = static_cast<char>(byte);
        // One byte gives at most three UTF-8 bytes, so eight bytes of room always suffice.
        char out[8] = {};
        char* inPointer = &in;
        char* outPointer = out;
        std::size_t inLeft = 1;
        std::size_t outLeft = sizeof out;
        if (iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) == 0) {
            // iconv advances outPointer past what it wrote, so the converted bytes span from out
            // to outPointer.
            const std::string expected(out, outPointer);
            EXPECT_EQ(decodeText(std::string(1, in)), expected) << byte;
            ++compared;
        }
    }
    iconv_close(converter);
    // Checks that iconv refused exactly five bytes, so the reference covers all the rest.
    EXPECT_EQ(compared, 256 - 5);  // all but the five undefined bytes, checked above
}

}  // namespace
}  // namespace melvore
