/*
 * Checks that translated returns a text's source until setTranslator installs a function, and
 * again after an empty translator is set.
 */
#include "resources/translation.h"

#include <gtest/gtest.h>

namespace melvore {
namespace {

// The output shows that both the context and the source reach the translator.
std::string marked(const char* context, const char* source) {
    return std::string("<") + context + ">" + source;
}

TEST(TranslationTest, TextsAreEnglishUntilATranslatorIsInstalledAndAfterItIsRemoved) {
    constexpr Text kText = MELVORE_TEXT("Context", "Some text");
    EXPECT_EQ(translated(kText), "Some text");
    setTranslator(marked);
    EXPECT_EQ(translated(kText), "<Context>Some text");
    setTranslator({});
    EXPECT_EQ(translated(kText), "Some text");
}

}  // namespace
}  // namespace melvore
