#pragma once

#include <cstdint>
#include <vector>

namespace melvore {

class DocumentUi;

// A bounds-checked grid of 16-bit words. An access outside the grid is reported to the user
// ("Illegal CWord2DimArray index row, column"): a read gives 0 and a write does nothing.
class CWord2DimArray {
public:
    CWord2DimArray(std::uint16_t rows, std::uint16_t columns, DocumentUi* ui);

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }

    std::uint16_t get(int row, int column) const;
    void set(int row, int column, std::uint16_t value);

    // Copies every cell of an array of the same shape.
    void copyFrom(const CWord2DimArray& other);
    // Copies row `sourceRow` of another array into row `targetRow` of this one.
    void copyRow(const CWord2DimArray& other, int sourceRow, int targetRow);

private:
    bool inside(int row, int column) const;

    int m_rows;
    int m_columns;
    std::vector<std::uint16_t> m_cells;
    DocumentUi* m_ui;
};

}  // namespace melvore
