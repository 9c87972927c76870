#include "layout/title_fitting.h"

#include "layout/page_layout.h"
#include "layout/screen_dpi.h"

namespace melvore {

namespace {

// Titles are cut by characters, never inside one.
bool continuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::string characterPrefix(const std::string& text, int count) {
    std::size_t end = 0;
    for (int taken = 0; end < text.size() && taken < count; ++taken) {
        ++end;
        while (end < text.size() && continuationByte(text[end])) {
            ++end;
        }
    }
    return text.substr(0, end);
}

int characterCount(const std::string& text) {
    int count = 0;
    for (const char c : text) {
        count += continuationByte(c) ? 0 : 1;
    }
    return count;
}

// The room a row of frames has at most sizes, 10560 units; the title starts one smallest frame in,
// at 1200.
constexpr int kPageTitleRoom = 10560 - kHeaderX - 12;

}  // namespace

FittedTitle fitTitle(const std::string& title, int allowed, int justification,
                     const std::function<int(const std::string&)>& widthOf) {
    const int width = widthOf(title);
    if (width <= allowed) {
        switch (justification) {
            case 1:
                return {title, scaleRounded(allowed - width, 1, 2)};
            case 2:
                return {title, allowed - width};
            default:
                return {title, 0};
        }
    }
    // The dots count: a cut title must never come out wider than the whole one.
    for (int n = characterCount(title) - 1; n >= 2; --n) {
        const std::string cut = characterPrefix(title, n) + "...";
        if (widthOf(cut) < allowed) {
            return {cut, 0};
        }
    }
    return {"...", 0};
}

FittedPageTitle fitPageTitle(const std::string& title, int width) {
    const int ratio = scaleRounded(1000, width, kPageTitleRoom);
    if (ratio > 1000) {
        const int kept = scaleRounded(characterCount(title), 1000, ratio) - 2;
        if (kept > 2) {
            return {characterPrefix(title, kept) + "..", ratio};
        }
    }
    return {title, ratio};
}

}  // namespace melvore
