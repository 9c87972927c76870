/*
 * Tests the reading rules that MemorySettingsStore shares through storedIntegerFromText and its
 * readers. It covers which texts count as 32-bit integers, which kinds each reader accepts, and
 * that a write replaces an earlier value of another kind.
 */
#include "settings/memory_settings_store.h"

#include <gtest/gtest.h>

namespace melvore {
namespace {

// Only decimal digits with an optional leading minus are taken, from -2147483648 to 4294967295.
// Values from 2147483648 up wrap into the negative half, so 4294967295 - 2^32 = -1. Plus signs,
// spaces, fractions, exponents and hex prefixes give nothing.
TEST(StoredInteger, TextIsAWholeNumberWithinThirtyTwoBits) {
    const struct {
        const char* text;
        std::optional<std::int32_t> expected;
    } cases[] = {
        {"3025", 3025},
        {"-7", -7},
        {"0", 0},
        {"-2147483648", INT32_MIN},
        {"2147483647", INT32_MAX},
        // The unsigned half of a word, as colours are written by other tools.
        {"2147483648", INT32_MIN},
        {"4294967295", -1},
        {"4294967296", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"abc", std::nullopt},
        {"12.5", std::nullopt},
        {"12abc", std::nullopt},
        {" 12", std::nullopt},
        {"+12", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(storedIntegerFromText(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(MemorySettingsStore, ReadsEachValueOnlyAsATypeItCanBe) {
    MemorySettingsStore store;
    // An integer reads as a string of its digits, and digits read as an integer, while bytes read
    // only as binary. A number past 32 bits gives no integer.
    store.set("Misc", "number", std::int64_t{42});
    store.set("Misc", "wide", std::int64_t{1} << 40);
    store.set("Misc", "digits", std::string("-5"));
    store.set("Misc", "word", std::string("abc"));
    store.set("Misc", "bytes", SettingsBytes{1, 2, 3});

    EXPECT_EQ(store.readInt("Misc", "number"), 42);
    EXPECT_EQ(store.readInt("Misc", "wide"), std::nullopt);
    EXPECT_EQ(store.readInt("Misc", "digits"), -5);
    EXPECT_EQ(store.readInt("Misc", "word"), std::nullopt);
    EXPECT_EQ(store.readInt("Misc", "bytes"), std::nullopt);
    EXPECT_EQ(store.readInt("Misc", "missing"), std::nullopt);
    EXPECT_EQ(store.readInt("Display", "number"), std::nullopt);

    EXPECT_EQ(store.readString("Misc", "word"), "abc");
    EXPECT_EQ(store.readString("Misc", "number"), "42");
    EXPECT_EQ(store.readString("Misc", "bytes"), std::nullopt);

    EXPECT_EQ(store.readBinary("Misc", "bytes"), (SettingsBytes{1, 2, 3}));
    EXPECT_EQ(store.readBinary("Misc", "word"), std::nullopt);
    EXPECT_EQ(store.readBinary("Misc", "number"), std::nullopt);
}

// Three writes of different kinds under one key leave a single entry, holding the last value.
TEST(MemorySettingsStore, WritingReplacesTheValueAndItsType) {
    MemorySettingsStore store;
    store.writeString("Settings", "w_pl", "text");
    store.writeBinary("Settings", "w_pl", SettingsBytes{9});
    EXPECT_EQ(store.readBinary("Settings", "w_pl"), SettingsBytes{9});
    store.writeInt("Settings", "w_pl", -3);
    EXPECT_EQ(store.readInt("Settings", "w_pl"), -3);
    EXPECT_EQ(store.readBinary("Settings", "w_pl"), std::nullopt);
    EXPECT_EQ(store.values().size(), 1u);
}

}  // namespace
}  // namespace melvore
