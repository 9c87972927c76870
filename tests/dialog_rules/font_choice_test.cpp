/*
 * Checks the font choice rules: which faces are listed with and without the filter, and which face
 * is selected first. It also checks the size limits per page and how a typed size is parsed into
 * tenths of a point. Last, it checks how a FontChoice is folded into a stored FontSetting that
 * packs size and weight into one word.
 */
#include "dialog_rules/font_choice.h"

#include <gtest/gtest.h>

namespace melvore {
namespace {

struct FilterCase {
    const char* what;
    std::vector<std::string> faces;
    bool filterFonts;
    std::vector<std::string> listed;
};

TEST(FontFaceList, AllowListWhenFilteringExclusionsOtherwise) {
    const std::vector<std::string> some = {"Arial", "Arial Black", "Verdana", "Wingdings"};
    // With the filter on, only an allow-list passes, matched by whole name and exact case, so
    // "arial" and "Times New Roman Bold" drop out. With it off, symbol-like faces are dropped in
    // any case. Either way the order is kept.
    const FilterCase cases[] = {
        {"filter on keeps the common text faces", some, true, {"Arial", "Verdana"}},
        {"filter off drops the dingbats", some, false, {"Arial", "Arial Black", "Verdana"}},
        {"filter on matches case for case",
         {"arial", "ARIAL", "Times New Roman", "Times New Roman Bold", "Calibri", "Garamond",
          "Georgia", "Helvetica", "Tahoma", "Courier New", "Courier"},
         true,
         {"Times New Roman", "Calibri", "Garamond", "Georgia", "Helvetica", "Tahoma",
          "Courier New"}},
        {"filter off drops symbol, icon, dingbat, vertical and Avrella faces",
         {"Segoe UI Symbol", "Symbol", "Wingdings 3", "@MS Gothic", "Avrella Italic", "Segoe UI",
          "Material Icons", "ITC Zapf Dingbats", "Segoe MDL2 Assets"},
         false,
         {"Segoe UI", "Segoe MDL2 Assets"}},
        {"filter off compares the exclusions in any case",
         {"WEBDINGS", "marlett", "MT Extra", "ms outlook", "MS Reference Specialty",
          "MS Reference Sans Serif", "Wingdings 2", "AVRELLA", "Liberation Sans"},
         false,
         {"MS Reference Sans Serif", "Liberation Sans"}},
        {"filter on can empty the list", {"DejaVu Sans", "Liberation Serif"}, true, {}},
    };
    for (const FilterCase& c : cases) {
        EXPECT_EQ(listedFaces(c.faces, c.filterFonts), c.listed) << c.what;
    }
}

TEST(FontFaceList, StartsOnTheSettingsFaceElseTheFirst) {
    const std::vector<std::string> faces = {"Arial", "Times New Roman", "Verdana"};
    EXPECT_EQ(startingFaceIndex(faces, "Times New Roman"), 1);
    EXPECT_EQ(startingFaceIndex(faces, "Garamond"), 0);
    // An empty list gives −1, since there is no face to start on.
    EXPECT_EQ(startingFaceIndex({}, "Arial"), -1);
}

TEST(FontSize, LimitsPerPage) {
    EXPECT_EQ(fontSizeLimits(FontPage::Display).minimum, 12);
    EXPECT_EQ(fontSizeLimits(FontPage::Display).maximum, 28);
    EXPECT_EQ(fontSizeLimits(FontPage::ScratchPad).minimum, 8);
    EXPECT_EQ(fontSizeLimits(FontPage::ScratchPad).maximum, 18);
}

TEST(FontSize, ParsedInTenthsOfAPoint) {
    // One optional decimal digit and surrounding spaces are allowed, but no sign or unit; "9."
    // gives 90 while ".5" is refused. Up to 1000 points is accepted, giving 10000, and 0 parses.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"12", 120},
        {"10.5", 105},
        {" 14 ", 140},
        {"9.", 90},
        {"0", 0},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"-12", std::nullopt},
        {"+12", std::nullopt},
        {"12.25", std::nullopt},
        {"1.2.3", std::nullopt},
        {".5", std::nullopt},
        {"12pt", std::nullopt},
        {"99999999999", std::nullopt},
        {"1001", std::nullopt},
        {"1000", 10000},
    };
    for (const auto& [text, tenths] : cases) {
        EXPECT_EQ(parseFontSize(text), tenths) << '"' << text << '"';
    }
}

TEST(FontResult, ChoiceBecomesTheSetting) {
    // The initializer follows face, colour, sizeWeight, attributes, minSize, maxSize. sizeWeight
    // holds the size in tenths in its upper 16 bits and the weight in its lower ones.
    const FontSetting start{"Arial", 0xFF, (120u << 16) + 500, 0, 120, 280};
    FontChoice choice{"Times New Roman", 0x800000, 140, {}};
    choice.style.weight = 700;
    choice.style.italic = true;
    choice.style.underline = true;
    const FontSetting chosen = chosenFontSetting(start, choice);
    EXPECT_EQ(chosen.face, "Times New Roman");
    EXPECT_EQ(chosen.colour, 0x800000u);
    EXPECT_EQ(chosen.sizeWeight, (140u << 16) + 700);
    // Italic and underline set bits inside 0x700; only those bits are checked.
    EXPECT_EQ(chosen.attributes & 0x700, 0x300u);
    // The size limits are carried over from start unchanged.
    EXPECT_EQ(chosen.minSize, 120);
    EXPECT_EQ(chosen.maxSize, 280);
}

TEST(FontResult, FaceSizeAndWeightPutRight) {
    struct Case {
        const char* face;
        int size;
        int weight;
        const char* storedFace;
        std::uint32_t sizeWeight;
    };
    // An empty face is stored as "Arial". The size is held to 80..720 tenths (79 becomes 80, 721
    // becomes 720), and a weight of 0 or outside 100..900 becomes 500.
    const Case cases[] = {
        {"", 120, 400, "Arial", (120u << 16) + 400},
        {"Verdana", 79, 100, "Verdana", (80u << 16) + 100},
        {"Verdana", 721, 900, "Verdana", (720u << 16) + 900},
        {"Verdana", 180, 99, "Verdana", (180u << 16) + 500},
        {"Verdana", 180, 901, "Verdana", (180u << 16) + 500},
        {"Verdana", 180, 0, "Verdana", (180u << 16) + 500},
    };
    const FontSetting start{"Arial", 0, (120u << 16) + 500, 0, 80, 180};
    for (const Case& c : cases) {
        FontChoice choice{c.face, 0, c.size, {}};
        choice.style.weight = c.weight;
        const FontSetting chosen = chosenFontSetting(start, choice);
        EXPECT_EQ(chosen.face, c.storedFace);
        EXPECT_EQ(chosen.sizeWeight, c.sizeWeight) << c.face << ' ' << c.size << ' ' << c.weight;
    }
}

}  // namespace
}  // namespace melvore
