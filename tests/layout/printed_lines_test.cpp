#include "layout/printed_lines.h"

#include <gtest/gtest.h>

namespace melvore {
namespace {

TEST(PrintedLines, StandWhereThePageLeavesRoomForThem) {
    // Six to a row: the unnamed line starts left of the last frame, a named one a frame
    // further left; the page number sits below six rows of 52 units.
    EXPECT_EQ(pageTuningLineAt(40, false), (LPoint{226 * 40, 80}));
    EXPECT_EQ(pageTuningLineAt(40, true), (LPoint{(182 + 30) * 40, 80}));
    EXPECT_EQ(pageTuningLineAt(80, false), (LPoint{94 * 80, 160}));
    EXPECT_EQ(pageNumberAt(40, false), (LPoint{4960, 40 * 342}));
    EXPECT_EQ(pageNumberAt(80, false), (LPoint{4960, 80 * 186}));
    EXPECT_EQ(pageNumberAt(40, true), (LPoint{4960, 6 * 40 * 62}));
    EXPECT_EQ(pageNumberAt(60, true), (LPoint{4960, 4 * 60 * 62}));
}

}  // namespace
}  // namespace melvore
