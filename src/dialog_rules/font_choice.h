#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "layout/font_rules.h"
#include "settings/settings_record.h"

namespace melvore {

// The two options pages that choose a font: the chord header on the Display page, the chord
// titles on the Scratch Pad page.
enum class FontPage { Display, ScratchPad };

// The sizes the font dialog accepts on a page, in whole points.
struct PointLimits {
    int minimum;
    int maximum;
};
PointLimits fontSizeLimits(FontPage page);

// Whether the font dialog lists a face. With "Filter fonts" on only nine common text faces
// remain (matched case for case); with it off every face remains except vertical ("@")
// faces and symbol, icon and dingbat faces (matched in any case).
bool faceListed(std::string_view face, bool filterFonts);

// The faces of `faces` that the dialog lists, in their order.
std::vector<std::string> listedFaces(const std::vector<std::string>& faces, bool filterFonts);

// The entry the face list starts on: the face itself, else the first entry; -1 when empty.
int startingFaceIndex(const std::vector<std::string>& faces, std::string_view face);

// A size as typed, in whole points with at most one decimal ("12", "10.5"), in tenths of a
// point; nothing for any other text.
std::optional<int> parseFontSize(std::string_view text);

// What the user chose in the font dialog.
struct FontChoice {
    std::string face;
    std::uint32_t colour = 0;  // 0x00BBGGRR
    int sizeTenths = 0;
    FontStyle style;
};

// The setting a confirmed choice makes of `start`: an empty face becomes "Arial", the size is
// kept within 8..72 points, a weight outside 100..900 becomes 500, and the style is packed
// into the attributes word. The size bounds of `start` stay.
FontSetting chosenFontSetting(const FontSetting& start, const FontChoice& choice);

}  // namespace melvore
