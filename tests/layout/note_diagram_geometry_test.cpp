#include "layout/note_diagram_geometry.h"

#include <gtest/gtest.h>

namespace melvore {
namespace {

TEST(NoteDiagramGeometryTest, TheAreaIsAShareOfThePage) {
    EXPECT_EQ(diagramArea(300, 90), (DiagramRect{10, 10, 75, 75}));
    EXPECT_EQ(diagramArea(600, 270), (DiagramRect{20, 30, 150, 225}));
    EXPECT_EQ(diagramArea(641, 271), (DiagramRect{21, 30, 160, 225}));
    EXPECT_EQ(diagramArea(0, 0), (DiagramRect{}));
}

// An area of 130 x 195 pixels: strings 21 apart from x = 11, rows 39 high.
TEST(NoteDiagramGeometryTest, StringsFretsAndMarksStandWhereTheNumbersPutThem) {
    const NoteDiagramGeometry geometry(130, 195);
    EXPECT_EQ(geometry.stringX(0), 11);
    EXPECT_EQ(geometry.stringX(5), 116);
    EXPECT_EQ(geometry.stringTop(), 36);
    EXPECT_EQ(geometry.stringBottom(), 207);
    EXPECT_EQ(geometry.fretYs(), (std::vector<int>{36, 75, 114, 153, 192}));
    EXPECT_EQ(geometry.markBox({0, 1}), (DiagramRect{5, 11, 18, 24}));
    EXPECT_EQ(geometry.markBox({5, 5}), (DiagramRect{110, 167, 123, 180}));
    EXPECT_TRUE(NoteDiagramGeometry(0, 0).fretYs().empty());
}

TEST(NoteDiagramGeometryTest, APressFindsTheCellUnderIt) {
    struct Case {
        int x, y;
        std::optional<DiagramCell> cell;
    };
    const Case cases[] = {
        {1, 1, DiagramCell{0, 1}},      // left of the 6th string's column still counts
        {11, 26, DiagramCell{0, 1}},    // above the nut
        {11, 27, DiagramCell{0, 2}},    // the first fret's row
        {129, 100, DiagramCell{5, 3}},  //
        {70, 182, DiagramCell{3, 5}},   //
        {70, 183, std::nullopt},        // below the fifth row
        {0, 50, std::nullopt},          // on the area's edge
        {130, 50, std::nullopt},        //
        {50, 0, std::nullopt},          //
        {50, 195, std::nullopt},        //
        {-5, 50, std::nullopt},         //
    };
    const NoteDiagramGeometry geometry(130, 195);
    for (const Case& c : cases) {
        EXPECT_EQ(geometry.cellAt(c.x, c.y), c.cell) << c.x << ", " << c.y;
    }
    EXPECT_EQ(NoteDiagramGeometry(3, 3).cellAt(1, 1), std::nullopt);
}

// Mirrored, the 6th string stands where the 1st stood, and a press on a string's place, its
// ring or its dot finds that string.
TEST(NoteDiagramGeometryTest, ALeftHandedDiagramFindsEachStringWhereItDrawsIt) {
    const NoteDiagramGeometry left(130, 195, true);
    const NoteDiagramGeometry right(130, 195);
    EXPECT_EQ(left.stringX(0), 116);
    EXPECT_EQ(left.stringX(5), 11);
    for (int string = 0; string < 6; ++string) {
        EXPECT_EQ(left.stringX(string), right.stringX(5 - string));
        for (int row = 1; row <= kDiagramRows; ++row) {
            const DiagramRect box = left.markBox({string, row});
            EXPECT_EQ(box, right.markBox({5 - string, row}));
            const DiagramCell cell{string, row};
            EXPECT_EQ(left.cellAt((box.left + box.right) / 2, (box.top + box.bottom) / 2), cell);
        }
    }
    EXPECT_EQ(left.cellAt(1, 1), (DiagramCell{5, 1}));  // left of the 1st string's column
}

}  // namespace
}  // namespace melvore
