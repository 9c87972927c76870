#pragma once

#include <functional>
#include <string>

namespace melvore {

struct FittedTitle {
    std::string text;
    int offset;  // from the frame's left string

    bool operator==(const FittedTitle&) const = default;
};

// Fits a chord title into `allowed` width units as `widthOf` measures it: justified left,
// centred (justification 1) or right (2) when it fits, else cut to the longest prefix of two
// or more characters that, followed by "...", is narrower than allowed, or just "...".
FittedTitle fitTitle(const std::string& title, int allowed, int justification,
                     const std::function<int(const std::string&)>& widthOf);

struct FittedPageTitle {
    std::string text;
    int ratio;  // the title's width in thousandths of the room beside the first frame

    bool operator==(const FittedPageTitle&) const = default;
};

// Cuts the scratch pad's page title, `width` units wide at 96 DPI, to about the room it has
// in a row of frames right of the first frame, marking the cut with "..".
FittedPageTitle fitPageTitle(const std::string& title, int width);

}  // namespace melvore
