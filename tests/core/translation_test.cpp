#include "core/translation.h"

#include <gtest/gtest.h>

#include "document/status_text.h"

namespace melvore {
namespace {

// A translator that says which context it was asked in and leaves "%i" places to fill.
std::string marked(const char* context, const char* source) {
    return std::string("<") + context + ">" + source;
}

class TranslationTest : public ::testing::Test {
protected:
    void TearDown() override { setTranslator({}); }
};

TEST_F(TranslationTest, TextsAreEnglishUntilATranslatorIsInstalledAndAfterItIsRemoved) {
    constexpr Text kText = MELVORE_TEXT("Context", "Some text");
    EXPECT_EQ(translated(kText), "Some text");
    setTranslator(marked);
    EXPECT_EQ(translated(kText), "<Context>Some text");
    setTranslator({});
    EXPECT_EQ(translated(kText), "Some text");
}

// The numbers go into the translated pattern, so a translation may move or reword them.
TEST_F(TranslationTest, PatternsAreTranslatedBeforeNumbersAreFilledIn) {
    StatusFacts facts;
    facts.openStrings = {"E ", "A ", "D ", "G ", "B ", "E "};
    facts.voicingCount = 12;
    facts.pageCount = 2;
    setTranslator(marked);
    EXPECT_EQ(statusText(facts),
              "<StatusText>Tuning: E A D G B E <StatusText>  Inv: 12<StatusText>   Page 1 of 2");
}

}  // namespace
}  // namespace melvore
