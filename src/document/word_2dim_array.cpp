/*
 * Keeps a grid of 16-bit words in one row-major vector, with cell (row, column) at row * columns +
 * column. Every get and set goes through inside, which shows a message through the UI, when one is
 * attached, for an index outside the grid.
 */
#include "document/word_2dim_array.h"

#include "document/document_ui.h"
#include "resources/fill.h"
#include "resources/strings.h"

namespace melvore {

CWord2DimArray::CWord2DimArray(std::uint16_t rows, std::uint16_t columns, DocumentUi* ui)
    : m_rows(rows), m_columns(columns), m_cells(std::size_t{rows} * columns, 0), m_ui(ui) {}

bool CWord2DimArray::inside(int row, int column) const {
    if (row >= 0 && row < m_rows && column >= 0 && column < m_columns) {
        return true;
    }
    if (m_ui != nullptr) {
        m_ui->showMessage(fillNumbers(kTextIllegalArrayIndex, {row, column}), MessageIcon::None);
    }
    return false;
}

std::uint16_t CWord2DimArray::get(int row, int column) const {
    return inside(row, column) ? m_cells[std::size_t(row) * m_columns + column] : 0;
}

void CWord2DimArray::set(int row, int column, std::uint16_t value) {
    if (inside(row, column)) {
        m_cells[std::size_t(row) * m_columns + column] = value;
    }
}

// The loops follow the other array's shape, so on a smaller target the extra writes are reported
// and dropped by set.
void CWord2DimArray::copyFrom(const CWord2DimArray& other) {
    for (int row = 0; row < other.m_rows; ++row) {
        copyRow(other, row, row);
    }
}

void CWord2DimArray::copyRow(const CWord2DimArray& other, int sourceRow, int targetRow) {
    for (int column = 0; column < other.m_columns; ++column) {
        set(targetRow, column, other.get(sourceRow, column));
    }
}

}  // namespace melvore
