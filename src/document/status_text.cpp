/*
 * Builds the status pane's one line of text from StatusFacts. compactnessFor picks a tuning prefix
 * and a compactness level from the desktop size and the averaged dpi. statusText then adds the
 * tuning and the capo, and after that either the scratch pad count or the fingering count with the
 * page and player-shapes notes. While the level stays above 0, each of these later parts takes its
 * shorter form.
 */
#include "document/status_text.h"

#include "resources/fill.h"
#include "resources/strings.h"

namespace melvore {

namespace {

// Desktops at least this large have room for the long forms.
constexpr int kLargeWidth = 1280;
constexpr int kLargeHeight = 1024;
constexpr int kMediumWidth = 1024;
constexpr int kMediumHeight = 768;
// Screens up to these resolutions (dots per inch) draw text small enough for longer forms.
constexpr int kNormalDpi = 96;
constexpr int kLargeFontDpi = 120;
// Above this compactness the fingering count takes its shortest form.
constexpr int kMostCompactLevel = 6;

struct Compactness {
    Text prefix;
    int level;
};

// With no screen the full prefix and level 0 are used; otherwise a larger desktop and a lower dpi
// both allow longer forms.
Compactness compactnessFor(const std::optional<ScreenMetrics>& screen) {
    if (!screen) {
        return {kTextTuningPrefix, 0};
    }
    // The two axes are averaged and rounded up at the half, e.g. dpiX 96 and dpiY 97 give (96 + 97
    // + 1) / 2 = 97.
    const int dpi = (screen->dpiX + screen->dpiY + 1) / 2;
    const bool large = screen->desktopWidth >= kLargeWidth && screen->desktopHeight >= kLargeHeight;
    const bool medium =
        screen->desktopWidth >= kMediumWidth && screen->desktopHeight >= kMediumHeight;
    if (large) {
        return {dpi <= kLargeFontDpi ? kTextTuningPrefix : kTextTuningPrefixShort, 0};
    }
    if (medium) {
        if (dpi <= kNormalDpi) {
            return {kTextTuningPrefix, 0};
        }
        return dpi <= kLargeFontDpi ? Compactness{kTextTuningPrefixShort, 0}
                                    : Compactness{kTextTuningPrefixShortest, 5};
    }
    if (dpi <= kNormalDpi) {
        return {kTextTuningPrefixShort, 0};
    }
    // A desktop below 1024×768 always gets the shortest prefix, with level 6 up to 120 dpi and 10
    // above it.
    return {kTextTuningPrefixShortest, dpi <= kLargeFontDpi ? 6 : 10};
}

std::string tuningText(const StatusFacts& facts) {
    const bool named = !facts.tuningName.empty();
    std::string text = named ? facts.tuningName + " (" : std::string();
    for (std::size_t string = 0; string < facts.openStrings.size(); ++string) {
        // openStrings runs from the 6th string to the 1st, so this is true only for the last
        // entry, index 5.
        const bool firstString = string + 1 == facts.openStrings.size();
        // A named tuning closes its bracket on the last string's first character, dropping its
        // padding: "Standard (" + "E A D G B " + "E)".
        text += named && firstString ? facts.openStrings[string].substr(0, 1) + ")"
                                     : facts.openStrings[string];
    }
    return text;
}

}  // namespace

std::string statusText(const StatusFacts& facts) {
    Compactness compact = compactnessFor(facts.screen);
    std::string status = translated(compact.prefix) + tuningText(facts);
    if (facts.capo != 0) {
        status += fillNumbers(translated(kTextCapo), {facts.capo});
    }
    // In scratch pad mode only the scratch pad count follows, and nothing at all when it is 0; the
    // fingering count, page and player-shape parts are skipped.
    if (facts.scratchPadMode) {
        if (facts.scratchPadCount != 0) {
            status += fillNumbers(translated(kTextScratchPadCount), {facts.scratchPadCount});
        }
        return status;
    }
    if (facts.voicingCount == 0) {
        return status;
    }
    // Taken by reference so the spending below decides which forms the page and player-shape parts
    // get.
    int& level = compact.level;
    // The count is shortened only while the chord display is shown. For example, level 10 becomes
    // 9, which is above 6, so the count takes its shortest form and level drops to 6; level 6
    // becomes 5 and takes the compact form.
    if (level != 0 && facts.chordDisplayShown) {
        --level;
        if (level <= kMostCompactLevel) {
            status += fillNumbers(translated(kTextInversionsCompact), {facts.voicingCount});
        } else {
            status += fillNumbers(translated(kTextInversionsShortest), {facts.voicingCount});
            level -= 3;
        }
    } else {
        status += fillNumbers(translated(kTextInversions), {facts.voicingCount});
    }
    if (facts.chordDisplayShown) {
        // currentPage counts from 0, so the first page reads "Page 1 of n".
        status += fillNumbers(translated(level == 0 ? kTextPageOf : kTextPageCompact),
                              {facts.currentPage + 1, facts.pageCount});
    }
    if (facts.playerShapes) {
        status += translated(level == 0 ? kTextPlayerShapes : kTextPlayerShapesCompact);
    }
    return status;
}

}  // namespace melvore
