/*
 * Runs hitTestFrame over tables of presses at chosen points and checks the frame index it returns.
 * When a string zone is asked for, it also checks the zone number. Each test builds PageLayout
 * values with pageLayout and FrameHitQuery values with designated initialisers, then hands one
 * Case array to expectHits. The cases cover right- and left-handed display pages, a second page
 * and the scratch pad, where only entries and the cell just after them answer.
 */
#include "layout/frame_hit_test.h"

#include <gtest/gtest.h>

namespace melvore {
namespace {

// layout is a reference, so a Case array must not outlive the PageLayout locals it is built from.
// An empty hit means no frame is found.
struct Case {
    const char* what;
    LPoint point;
    const PageLayout& layout;
    FrameHitQuery query;
    std::optional<FrameHit> hit;
};

// Taking the array by reference lets N be deduced, and every row is checked even after one fails.
template <std::size_t N>
void expectHits(const Case (&cases)[N]) {
    for (const Case& c : cases) {
        EXPECT_EQ(hitTestFrame(c.point, c.layout, c.query), c.hit) << c.what;
    }
}

// At u 40 the chord display has 6 frames to a row and 36 to a page; a cell is 1760 units
// wide and a row 2080 high (2400 on the scratch pad). A frame's first fret space lies
// between 800 and 1120 units down its row.
TEST(FrameHitTest, FindsTheFrameAndTheStringZoneOfAPress) {
    const PageLayout display = pageLayout(40, false);
    const PageLayout large = pageLayout(80, false);
    const FrameHitQuery left{.wantZone = true};
    const FrameHitQuery right{.wantZone = true, .rightButton = true};
    const FrameHitQuery page1{.page = 1, .wantZone = true};
    const FrameHitQuery noZone{};
    // Traced from the rows, strings stand 240 apart from 240 to 1440 in a cell. A press belongs to
    // the string at or right of it, so 1200 is the 2nd string, and 240, on the 6th string, has no
    // zone. A left press reports six minus the string's ordinal and a right press the ordinal
    // itself. A press outside the first fret space reports 0. Row starts are 2080 apart, so y 3580
    // begins at index 6 and y 13380 falls past the sixth row.
    const Case cases[] = {
        {"1st string's zone, left press", {1300, 900}, display, left, FrameHit{0, 5}},
        {"1st string's zone, right press", {1300, 900}, display, right, FrameHit{0, 1}},
        {"2nd string's zone ends at 30u", {1200, 900}, display, left, FrameHit{0, 4}},
        {"2nd string's zone, right press", {1200, 900}, display, right, FrameHit{0, 2}},
        {"3rd string's zone", {721, 900}, display, right, FrameHit{0, 3}},
        {"5th string's zone", {241, 900}, display, left, FrameHit{0, 1}},
        {"left of the 5th string's zone fails", {240, 900}, display, left, std::nullopt},
        {"on the first fret line: no zone", {1300, 800}, display, left, FrameHit{0, 0}},
        {"lower in the frame: no zone", {1000, 1500}, display, left, FrameHit{0, 0}},
        {"above the frame", {1000, 720}, display, left, std::nullopt},
        {"below the frame, above the next row", {1000, 2361}, display, left, std::nullopt},
        {"left of the 6th string", {199, 1500}, display, left, std::nullopt},
        {"left of it when no zone is wanted", {199, 1500}, display, noZone, FrameHit{0, 0}},
        {"second frame's 1st string", {3060, 900}, display, left, FrameHit{1, 5}},
        {"second row", {1000, 3580}, display, left, FrameHit{6, 0}},
        {"past the last row", {1000, 13380}, display, left, std::nullopt},
        {"right of the last frame's strings", {10241, 1500}, display, left, FrameHit{5, 0}},
        {"right of a row of three", {9921, 3000}, large, left, std::nullopt},
        {"second page", {1000, 1500}, display, page1, FrameHit{36, 0}},
    };
    expectHits(cases);
}

// A left-handed frame at u 40 has its 1st string 360 units into its cell and its 6th at 1560;
// each press finds the string the mirrored frame draws under it.
TEST(FrameHitTest, OnALeftHandedPageFindsTheStringsWhereTheyAreDrawn) {
    // On the mirrored page the strings run from 360 to 1560. A press belongs to the string at or
    // left of it, so 1500 lies in the 5th string's zone and 1560, on the 6th, has none.
    const PageLayout display = pageLayout(40, false, true);
    const PageLayout pad = pageLayout(40, true, true);
    const FrameHitQuery left{.wantZone = true};
    const FrameHitQuery right{.wantZone = true, .rightButton = true};
    // A query with no button, zone or pad flag stands for a drop. With it the gap at 1700 counts
    // as the next frame, where a press finds nothing.
    const FrameHitQuery drop{};
    const FrameHitQuery padPress{.entryCount = 3, .scratchPad = true, .wantZone = true};
    const FrameHitQuery padDoubleClick{.entryCount = 3, .scratchPad = true, .doubleClick = true};
    const Case cases[] = {
        {"1st string's zone, on the left, left press", {400, 900}, display, left, FrameHit{0, 5}},
        {"1st string's zone, right press", {400, 900}, display, right, FrameHit{0, 1}},
        {"2nd string's zone", {700, 900}, display, left, FrameHit{0, 4}},
        {"5th string's zone, on the right", {1500, 900}, display, left, FrameHit{0, 1}},
        {"5th string's zone, right press", {1500, 900}, display, right, FrameHit{0, 5}},
        {"on the 6th string: beyond the 5th's zone", {1560, 900}, display, left, std::nullopt},
        {"second frame's 1st string", {2200, 900}, display, left, FrameHit{1, 5}},
        {"lower in the frame: no zone", {1000, 1500}, display, left, FrameHit{0, 0}},
        {"the gap right of a frame: no press", {1700, 1500}, display, left, std::nullopt},
        {"the gap right of a frame, drop", {1700, 1500}, display, drop, FrameHit{1, 0}},
        {"left of the first frame's strings", {150, 1500}, display, left, FrameHit{0, 0}},
        {"the cell after the last entry", {6000, 1500}, pad, padPress, FrameHit{3, 0}},
        {"above the second entry, double click", {2700, 500}, pad, padDoubleClick, FrameHit{1, 0}},
        {"right of the first entry, double click", {1620, 500}, pad, padDoubleClick, std::nullopt},
    };
    expectHits(cases);
}

// On the scratch pad at u 40 a double click looks 320 to 760 units down a row; at u 80, with
// three frames to a row, 640 to 1520.
TEST(FrameHitTest, OnTheScratchPadFindsEntriesAndTheCellAfterThem) {
    // Pad rows are 2400 high, so y 3900 lies in the second row, which holds none of the three
    // entries. x 6280 is 3 × 1760 + 1000, the cell after the last entry, and one cell further
    // fails.
    const PageLayout pad = pageLayout(40, true);
    const PageLayout largePad = pageLayout(80, true);
    const FrameHitQuery press{.entryCount = 3, .scratchPad = true, .wantZone = true};
    const FrameHitQuery doubleClick{.entryCount = 3, .scratchPad = true, .doubleClick = true};
    const FrameHitQuery drop{.entryCount = 3, .scratchPad = true};
    const FrameHitQuery largeDoubleClick{.entryCount = 6, .scratchPad = true, .doubleClick = true};
    // A double click answers only above a frame and within its width. 1615 lies right of the first
    // frame and 1959 lies 199 into the second cell, so both fail. At u 80, 10000 is 80 past the
    // third frame's 1st string at 36u.
    const Case cases[] = {
        {"first entry", {1000, 1500}, pad, press, FrameHit{0, 0}},
        {"the cell after the last entry", {6280, 1500}, pad, press, FrameHit{3, 0}},
        {"two cells after it", {8040, 1500}, pad, press, std::nullopt},
        {"a row without entries", {1000, 3900}, pad, press, std::nullopt},
        {"just above a frame, double click", {1000, 500}, pad, doubleClick, FrameHit{0, 0}},
        {"inside a frame, double click", {1000, 900}, pad, doubleClick, std::nullopt},
        {"above the second frame, double click", {2760, 500}, pad, doubleClick, FrameHit{1, 0}},
        {"right of the first frame, double click", {1615, 500}, pad, doubleClick, std::nullopt},
        {"left of the second frame, double click", {1959, 500}, pad, doubleClick, std::nullopt},
        {"right of the first frame, drop", {1615, 1500}, pad, drop, FrameHit{1, 0}},
        {"above the last of three, u 80", {8000, 1000}, largePad, largeDoubleClick, FrameHit{2, 0}},
        {"right of a row of three, u 80", {10000, 1000}, largePad, largeDoubleClick, std::nullopt},
    };
    expectHits(cases);
}

}  // namespace
}  // namespace melvore
