#pragma once

#include <optional>

#include "layout/logical_units.h"
#include "layout/page_layout.h"

namespace melvore {

// Where on a page of chord frames a point is looked for.
struct FrameHitQuery {
    int page = 0;             // the chord display's page; the scratch pad has one
    int entryCount = 0;       // the scratch pad's entries; the chord display ignores it
    bool scratchPad = false;  // as `layout` was made for
    bool wantZone = false;    // a press that plays: the string zone of the first fret space
    bool rightButton = false;
    bool doubleClick = false;  // the band just above a scratch pad frame
};

// A frame under the point: its chord index, and the first slot a strum plays from when the
// press fell in a string's zone of the first fret space (0 elsewhere). The zones count
// from the 6th string after a left press and from the 1st after a right one, so a press on
// a string's column starts the strum at that string.
struct FrameHit {
    int index = 0;
    int zone = 0;

    bool operator==(const FrameHit&) const = default;
};

// The frame under `point`, an unscaled logical point of the page (scroll position added);
// nothing when the point lies beside every frame, or left of the 5th string's zone in the
// first fret space. A drop (neither a zone nor a double click wanted) also finds the frame
// after the gap it falls in. On the scratch pad the empty cell after the last entry is found
// too. On a left-handed layout every zone lies where the mirrored frame draws its string.
std::optional<FrameHit> hitTestFrame(LPoint point, const PageLayout& layout,
                                     const FrameHitQuery& query);

}  // namespace melvore
