/*
 * Tests TextFiles::read over the in-memory store: it decodes the bytes readBytes returns and
 * passes the store's errors on unchanged.
 */
#include "files/text_files.h"

#include <gtest/gtest.h>

#include "files/memory_text_files.h"

namespace melvore {
namespace {

// The stored bytes are not valid UTF-8, so the expected text shows that read decodes them. The
// line ends pass through untouched.
TEST(TextFilesTest, ReadDecodesTheBytesOfAnyStore) {
    MemoryTextFiles files;
    files.files["UserDir.mv"] =
        "\xDC"
        "berm\xE4\xDFig~1\r\r\n";
    const Result<std::string> text = files.read("UserDir.mv");
    ASSERT_TRUE(text.ok());
    EXPECT_EQ(text.value(), "Übermäßig~1\r\r\n");
}

TEST(TextFilesTest, ReadPassesTheStoresErrorOn) {
    const MemoryTextFiles files;
    const Result<std::string> text = files.read("missing.htm");
    ASSERT_FALSE(text.ok());
    EXPECT_EQ(text.error(), (EdgeError{EdgeErrorKind::FileNotFound, "missing.htm"}));
}

}  // namespace
}  // namespace melvore
