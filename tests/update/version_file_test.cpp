/*
 * Checks parseVersionFile, which reads a text of fields split by bars. The leading digits of the
 * first two fields become the major and minor parts of the published version, and the trimmed
 * third field becomes the download page. Anything after byte 511 is ignored.
 */
#include "update/version_file.h"

#include <gtest/gtest.h>

#include <string>

namespace melvore {
namespace {

TEST(ParseVersionFileTest, ReadsTheLeadingDigitsOfTheFirstTwoFieldsAndThePage) {
    const struct {
        std::string text;
        VersionNumber published;
        std::string page;
    } cases[] = {
        {"1|40|https://daskor.com/Melvore/", 0x10028, "https://daskor.com/Melvore/"},
        {"1|41|https://daskor.com/dl.html\r\n", 0x10029, "https://daskor.com/dl.html"},
        {"2|00|https://daskor.com/", 0x20000, "https://daskor.com/"},
        {"1|05", 0x10005, ""},
        {" 1| 41 |  page  |more|fields", 0x10029, "page"},
        {"1.41|41b|x", 0x10029, "x"},
        {"1", 0x10000, ""},
        {"version|one|x", 0, "x"},
        {"-1|+2", 0, ""},
        {"|", 0, ""},
        {"", 0, ""},
        {"65536|65537", 1, ""},
        {"70000|99999999999999999999", (4464u << 16) + 65535u, ""},
    };
    // 65536 and 65537 keep their low 16 bits, 0 and 1. A run of digits too long for any integer
    // gives 65535, and 70000 - 65536 = 4464.
    for (const auto& c : cases) {
        const VersionFile file = parseVersionFile(c.text);
        EXPECT_EQ(file.published, c.published) << c.text;
        EXPECT_EQ(file.downloadPage, c.page) << c.text;
    }
}

TEST(ParseVersionFileTest, ReadsOnlyTheFirst511Bytes) {
    const std::string page = "https://daskor.com/" + std::string(600, 'a');
    const VersionFile longPage = parseVersionFile("1|41|" + page + "|7");
    EXPECT_EQ(longPage.published, 0x10029u);
    // The page keeps 511 - 5 bytes, those left after "1|41|".
    EXPECT_EQ(longPage.downloadPage, page.substr(0, 511 - 5));

    // A minor version that starts beyond the limit is not read.
    const VersionFile lateMinor = parseVersionFile("1" + std::string(509, ' ') + "|41|x");
    // "1" and 509 spaces fill 510 bytes, so the bar is byte 511 and "41" lies past the limit; the
    // minor is 0.
    EXPECT_EQ(lateMinor.published, 0x10000u);
}

}  // namespace
}  // namespace melvore
