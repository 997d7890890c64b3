#pragma once
#include <QString>
#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/Utf8Values.h"
#include "platform/grid/GridCell.h"
#include "platform/grid/GridTexts.h"

namespace platform {

// The cells of a grid with their row heights and column widths, and the pixel positions derived
// from them. The cells lie in one buffer, row after row: a result of tens of thousands of rows is
// one allocation, and a grid emptied and refilled to the same size reuses it.
class GridTable {
public:
    int RowCount() const { return static_cast<int>(m_heights.size()); }
    int ColumnCount() const { return static_cast<int>(m_widths.size()); }
    int FixedRowCount() const { return m_fixedRows; }
    int FixedColumnCount() const { return m_fixedColumns; }

    // Rows and columns are added or removed at the end; new cells are empty.
    void SetRowCount(int rows, int height);
    void SetColumnCount(int columns, int width);
    void SetFixedRowCount(int rows);
    void SetFixedColumnCount(int columns);
    void InsertRow(int before, int height) { InsertRows(before, 1, height); }
    void InsertRows(int before, int count, int height);
    void DeleteRow(int row);
    void Clear();

    bool IsValid(int row, int column) const {
        return row >= 0 && row < RowCount() && column >= 0 && column < ColumnCount();
    }
    bool IsFixed(int row, int column) const { return row < m_fixedRows || column < m_fixedColumns; }
    GridCell& Cell(int row, int column) { return m_cells[Index(row, column)]; }
    const GridCell& Cell(int row, int column) const { return m_cells[Index(row, column)]; }
    // The cells of the rows first .. last, row after row.
    std::span<GridCell> Rows(int first, int last) {
        return std::span<GridCell>(m_cells).subspan(Index(first, 0), Index(last - first + 1, 0));
    }

    // The cells' texts. A result given whole is shared rather than copied: its cells lend their
    // texts from it, by the source it was given under and the index of each value.
    void SetText(int row, int column, QString text);
    GridTextSource AddTextSource(std::shared_ptr<const Utf8Values> values);
    // Values index, index + 1, ... into the cells of a row from `column` on; every one must exist.
    void LendTexts(int row, int column, GridTextSource source, size_t index, int count);
    QString Text(const GridCell& cell) const { return m_texts.Text(cell.text); }
    QString Text(int row, int column) const { return Text(Cell(row, column)); }
    // The UTF-8 bytes of a text lent from a result; empty for any other.
    std::string_view LentTextBytes(const GridCell& cell) const { return m_texts.LentBytes(cell.text); }
    // Whether every text of the column from row `first` down is lent from a result (or empty).
    bool TextsAreLent(int first, int column) const;
    static bool HasText(const GridCell& cell) { return cell.text.source != 0; }

    int ColumnWidth(int column) const { return m_widths[column]; }
    void SetColumnWidth(int column, int width);
    int RowHeight(int row) const { return m_heights[row]; }
    void SetRowHeight(int row, int height);

    // Offsets from the grid's top left; index == count gives the total extent.
    int RowTop(int row) const;
    int ColumnLeft(int column) const;
    int TotalHeight() const { return RowTop(RowCount()); }
    int TotalWidth() const { return ColumnLeft(ColumnCount()); }
    // The row or column that covers an offset, or -1; a column of width 0 covers nothing.
    int RowAt(int y) const;
    int ColumnAt(int x) const;

    // Puts the rows first, first + 1, ... in the order given by `order`, a permutation of
    // 0 .. count - 1 counted from `first`; anything else leaves the rows as they are.
    void ReorderRows(int first, const std::vector<int>& order);

private:
    size_t Index(int row, int column) const {
        return static_cast<size_t>(row) * m_widths.size() + static_cast<size_t>(column);
    }
    void Invalidate() { m_positionsValid = false; }
    void UpdatePositions() const;
    void ResizeCells(size_t count);
    static bool IsPermutation(const std::vector<int>& order, int count);

    std::vector<GridCell> m_cells;  // row-major: RowCount() x ColumnCount()
    GridTexts m_texts;
    std::vector<int> m_heights;
    std::vector<int> m_widths;
    int m_fixedRows = 0;
    int m_fixedColumns = 0;
    mutable std::vector<int> m_rowTops;
    mutable std::vector<int> m_columnLefts;
    mutable bool m_positionsValid = false;
};

}  // namespace platform
