/*
 * Tests CWord2DimArray, a grid of 16-bit words sized rows by columns that reports bad indices
 * through the DocumentUi it is given. The tests cover get and set inside the grid, copyFrom from a
 * grid of the same shape, and copyRow, which copies one source row into a chosen row.
 */
#include "document/word_2dim_array.h"

#include <gtest/gtest.h>

#include "recording_ui.h"

namespace melvore {
namespace {

TEST(CWord2DimArray, ReadsAndWritesInsideTheGrid) {
    RecordingUi ui;
    CWord2DimArray grid(3, 4, &ui);
    grid.set(2, 3, 77);
    grid.set(0, 0, 5);
    EXPECT_EQ(grid.get(2, 3), 77);
    EXPECT_EQ(grid.get(0, 0), 5);
    EXPECT_TRUE(ui.messages.empty());
}

TEST(CWord2DimArray, ReportsAccessOutsideAndTouchesNothing) {
    RecordingUi ui;
    CWord2DimArray grid(3, 4, &ui);
    grid.set(2, 3, 77);
    // Three rows are 0 to 2 and four columns are 0 to 3.
    grid.set(3, 0, 9);  // one row too far
    grid.set(0, 4, 9);  // one column too far
    grid.set(-1, 0, 9);
    // A read outside the grid gives 0 and a message; the writes outside it left 77 in place.
    EXPECT_EQ(grid.get(3, 3), 0);
    EXPECT_EQ(grid.get(2, 3), 77);
    const std::vector<std::string> expected = {
        "Illegal CWord2DimArray index 3, 0", "Illegal CWord2DimArray index 0, 4",
        "Illegal CWord2DimArray index -1, 0", "Illegal CWord2DimArray index 3, 3"};
    ASSERT_EQ(ui.messages.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(ui.messages[i].text, expected[i]);
    }
}

TEST(CWord2DimArray, CopiesWholeOrOneRow) {
    RecordingUi ui;
    CWord2DimArray source(2, 3, &ui);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            source.set(row, column, static_cast<std::uint16_t>(10 * row + column));
        }
    }
    CWord2DimArray whole(2, 3, &ui);
    whole.copyFrom(source);
    EXPECT_EQ(whole.get(1, 2), 12);
    EXPECT_EQ(whole.get(0, 1), 1);

    CWord2DimArray rows(4, 3, &ui);
    // Copies source row 1, which holds 10, 11 and 12, into row 3.
    rows.copyRow(source, 1, 3);
    EXPECT_EQ(rows.get(3, 0), 10);
    EXPECT_EQ(rows.get(3, 2), 12);
    EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace melvore
