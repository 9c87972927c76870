/*
 * Applies the font dialog's rules: which faces it lists, which entry it starts on, how a typed
 * size is read, and how a confirmed choice becomes a FontSetting. Listing either keeps only the
 * nine allowed faces or drops every face that excluded matches. Sizes stay in tenths of a point
 * throughout, from parseFontSize to the packed sizeWeight word.
 */
#include "dialog_rules/font_choice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace melvore {

namespace {

constexpr std::array<std::string_view, 9> kAllowedFaces = {
    "Arial",     "Calibri", "Courier New",     "Garamond", "Georgia",
    "Helvetica", "Tahoma",  "Times New Roman", "Verdana"};

// Compared in lower case.
constexpr std::array<std::string_view, 9> kExcludedFaces = {
    "wingdings", "wingdings 2", "wingdings 3",           "webdings", "symbol", "marlett",
    "mt extra",  "ms outlook",  "ms reference specialty"};
// These words exclude a face when they appear anywhere in its lower-cased name; the prefix below
// counts only at the start.
constexpr std::array<std::string_view, 3> kExcludedWords = {"symbol", "icon", "dingbat"};
constexpr std::string_view kExcludedPrefix = "avrella";

// 80..720 tenths are 8..72 points.
constexpr int kSmallestSize = 80;  // tenths of a point
constexpr int kLargestSize = 720;

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    // The cast to unsigned char keeps std::tolower defined for bytes above 127.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool excluded(std::string_view face) {
    const std::string lower = lowerCase(face);
    // The "@" test looks at the face as given; all the other tests look at the lower-case copy.
    return face.starts_with('@') ||
           std::find(kExcludedFaces.begin(), kExcludedFaces.end(), lower) != kExcludedFaces.end() ||
           std::any_of(
               kExcludedWords.begin(), kExcludedWords.end(),
               [&lower](std::string_view word) { return lower.find(word) != std::string::npos; }) ||
           lower.starts_with(kExcludedPrefix);
}

// A number of plain digits, no sign.
std::optional<int> parseDigits(std::string_view digits) {
    // The digit check rejects a leading "-" that std::from_chars would accept. After it,
    // from_chars fails only on a value too large for int.
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(),
                                       [](unsigned char c) { return std::isdigit(c) != 0; })) {
        return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc()) {
        return std::nullopt;
    }
    return value;
}

// Only spaces are trimmed, so "  12 " becomes "12", but a tab makes the size unreadable.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

PointLimits fontSizeLimits(FontPage page) {
    // The Display page accepts 12..28 points; the Scratch Pad page accepts 8..18.
    return page == FontPage::Display ? PointLimits{12, 28} : PointLimits{8, 18};
}

bool faceListed(std::string_view face, bool filterFonts) {
    if (filterFonts) {
        // Matching against the allowed list is exact and case-sensitive.
        return std::find(kAllowedFaces.begin(), kAllowedFaces.end(), face) != kAllowedFaces.end();
    }
    return !excluded(face);
}

std::vector<std::string> listedFaces(const std::vector<std::string>& faces, bool filterFonts) {
    std::vector<std::string> listed;
    std::copy_if(faces.begin(), faces.end(), std::back_inserter(listed),
                 [filterFonts](const std::string& face) { return faceListed(face, filterFonts); });
    return listed;
}

int startingFaceIndex(const std::vector<std::string>& faces, std::string_view face) {
    const auto found = std::find(faces.begin(), faces.end(), face);
    if (found != faces.end()) {
        return static_cast<int>(found - faces.begin());
    }
    // A face not in the list starts the dialog on the first entry.
    return faces.empty() ? -1 : 0;
}

std::optional<int> parseFontSize(std::string_view text) {
    text = trimmed(text);
    const auto point = text.find('.');
    // Without a point, substr(0, npos) takes the whole text. An empty whole part is rejected, so
    // ".5" gives nothing.
    const std::optional<int> whole = parseDigits(text.substr(0, point));
    // Capping the whole part at 1000 keeps the later multiplication by 10 well inside int.
    if (!whole || *whole > 1000) {
        return std::nullopt;
    }
    if (point == std::string_view::npos) {
        return *whole * 10;
    }
    const std::string_view fraction = text.substr(point + 1);
    // "10.25" is rejected, while "10." is read as 100.
    if (fraction.size() > 1) {
        return std::nullopt;
    }
    const std::optional<int> tenth = fraction.empty() ? 0 : parseDigits(fraction);
    if (!tenth) {
        return std::nullopt;
    }
    // For example, "10.5" gives 105.
    return *whole * 10 + *tenth;
}

FontSetting chosenFontSetting(const FontSetting& start, const FontChoice& choice) {
    FontSetting chosen = start;
    // Fields of `start` that are not set here, such as its size bounds, stay as they were.
    chosen.face = choice.face.empty() ? std::string("Arial") : choice.face;
    chosen.colour = choice.colour;
    const int size = std::clamp(choice.sizeTenths, kSmallestSize, kLargestSize);
    const int weight =
        choice.style.weight >= 100 && choice.style.weight <= 900 ? choice.style.weight : 500;
    // The size goes in the high 16 bits and the weight in the low bits: 120 tenths at weight 700
    // give 0x007802BC.
    chosen.sizeWeight =
        (static_cast<std::uint32_t>(size) << 16) + static_cast<std::uint32_t>(weight);
    chosen.attributes = fontAttributesOf(choice.style);
    return chosen;
}

}  // namespace melvore
