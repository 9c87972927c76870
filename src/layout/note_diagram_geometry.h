#pragma once

#include <optional>
#include <vector>

namespace melvore {

struct DiagramRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const DiagramRect&) const = default;
};

// The small chord diagram of the Diagram page, in pixels.
//
// The diagram area takes a fixed share of the page: x from 10/300 to 75/300 of its width, y
// from 10/90 to 75/90 of its height. Inside it (origin at the area's top-left corner, W and H
// its size) the six strings stand at x = W/11 + k*(W/6), k = 0 the 6th string at the left, and
// run from y = 4*(H/20) down 9*(H/10). Fret lines lie H/5 apart from the nut at y = 4*(H/20)
// while they stay above H. Row 1 lies above the nut (the open string), rows 2 to 5 between the
// fret lines. A left-handed diagram puts the strings in the other order, the 6th at the right,
// and finds each under a press where it draws it.
DiagramRect diagramArea(int pageWidth, int pageHeight);

inline constexpr int kDiagramRows = 5;

struct DiagramCell {
    int string;  // 0 the 6th string .. 5 the 1st
    int row;     // 1..5

    bool operator==(const DiagramCell&) const = default;
};

class NoteDiagramGeometry {
public:
    NoteDiagramGeometry(int width, int height, bool leftHanded = false)
        : m_w(width), m_h(height), m_leftHanded(leftHanded) {}

    int stringX(int string) const { return m_w / 11 + column(string) * (m_w / 6); }
    int stringTop() const { return 4 * (m_h / 20); }
    int stringBottom() const { return stringTop() + 9 * (m_h / 10); }
    std::vector<int> fretYs() const;
    // The bounding box of the ring or dot that marks a cell.
    DiagramRect markBox(DiagramCell cell) const;
    // The cell under a point of the area, if any: the point must lie strictly inside it.
    std::optional<DiagramCell> cellAt(int x, int y) const;

private:
    // The column a string stands in from the left, and the string of a column.
    int column(int string) const { return m_leftHanded ? 5 - string : string; }

    int m_w;
    int m_h;
    bool m_leftHanded;
};

}  // namespace melvore
