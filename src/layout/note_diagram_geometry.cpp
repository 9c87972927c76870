/*
 * Places the Diagram page's chord diagram on a page, and inside it the fret lines, a cell's mark
 * and the cell under a press, each from truncated shares of W and H.
 */
#include "layout/note_diagram_geometry.h"

namespace melvore {

DiagramRect diagramArea(int pageWidth, int pageHeight) {
    return {pageWidth * 10 / 300, pageHeight * 10 / 90, pageWidth * 75 / 300, pageHeight * 75 / 90};
}

// With H 100 the lines fall at 20, 40, 60 and 80; an H under 5 gives a zero step and no lines.
std::vector<int> NoteDiagramGeometry::fretYs() const {
    std::vector<int> ys;
    const int step = m_h / 5;
    for (int j = 0; step > 0 && j * step < m_h - stringTop(); ++j) {
        ys.push_back(stringTop() + j * step);
    }
    return ys;
}

DiagramRect NoteDiagramGeometry::markBox(DiagramCell cell) const {
    const int left = column(cell.string) * (m_w / 6) + m_w / 11 - m_w / 20;
    // The W/10 square is centred on the string and halfway between the row's bounding fret lines,
    // so row 1 centres H/10 above the nut.
    const int top = (cell.row - 1) * (m_h / 5) + stringTop() - m_h / 10 - m_w / 20;
    return {left, top, left + m_w / 10, top + m_w / 10};
}

std::optional<DiagramCell> NoteDiagramGeometry::cellAt(int x, int y) const {
    const int columnWidth = m_w / 6;
    const int row = m_h / 5;
    if (x <= 0 || x >= m_w || y <= 0 || y >= m_h || columnWidth == 0 || row == 0) {
        return std::nullopt;
    }
    // Integer division truncates toward zero, so a press just left of the leftmost string's
    // column still finds it.
    const int place = (x - m_w / 20) / columnWidth;
    // Adding one row keeps the numerator positive for any y above 0; with H 100 the rows change at
    // y 15, 35, 55 and 75, so y 35 is row 3.
    const int rowIndex = (y - 3 * (m_h / 20) + row) / row;
    if (place < 0 || place > 5 || rowIndex < 0 || rowIndex >= kDiagramRows) {
        return std::nullopt;
    }
    return DiagramCell{column(place), rowIndex + 1};
}

}  // namespace melvore
