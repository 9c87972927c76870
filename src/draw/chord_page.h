#pragma once

#include <functional>
#include <string>

#include "draw/chord_frame.h"

namespace melvore {

class ChordDocument;
class Surface;
struct PaintContext;

// The chords a page routine draws from: the current chord's fingerings, or the scratch pad.
struct ChordPage {
    bool scratchPad = false;
    int count = 0;
    std::function<FrameInput(int)> frameAt;
    std::string title;  // the chord name, or the scratch pad's page title
};

ChordPage chordDisplayPage(const ChordDocument& doc);
// Whether the page's frames have titles, which its rows leave room for: the scratch pad's,
// and the chord display's with slash names.
bool titledPage(const PaintContext& context, const ChordPage& chords);
ChordPage scratchPadPage(const ChordDocument& doc);

// Draws page `page` (0-based) of chord frames with its header; nothing at all when there
// are no chords. On screen the scratch pad shows all its chords whatever the page.
void drawChordGrid(Surface& surface, const PaintContext& context, const ChordPage& chords,
                   int page);

}  // namespace melvore
