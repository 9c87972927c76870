#pragma once

#include <array>
#include <optional>
#include <string>

namespace melvore {

// The screen the window is on, which decides how compact the status text must be.
struct ScreenMetrics {
    int desktopWidth;
    int desktopHeight;
    int dpiX;
    int dpiY;
};

// What the status pane tells.
struct StatusFacts {
    std::optional<ScreenMetrics> screen;  // nothing while there is no window
    std::string tuningName;               // empty for a tuning without a name
    // The open strings from the 6th to the 1st, each padded to two characters.
    std::array<std::string, 6> openStrings;
    bool scratchPadMode = false;
    int scratchPadCount = 0;
    bool chordDisplayShown = true;
    int voicingCount = 0;
    int currentPage = 0;  // from 0
    int pageCount = 0;
    bool playerShapes = false;  // the list holds player shapes, not complete fingerings
    int capo = 0;               // the capo's fret, 0 for none
};

// "Tuning: Standard (E A D G B E)  Inv: 12   Page 1 of 1", shortened on small or dense
// screens; with a capo "Capo 2" follows the tuning: "Tuning: Standard (E A D G B E)  Capo 2".
std::string statusText(const StatusFacts& facts);

}  // namespace melvore
