/*
 * Holds the cells, row heights and column widths in parallel vectors, and derives from them the
 * running positions that lookups by pixel need. Changes to sizes or row order end in Invalidate,
 * and the lookups call UpdatePositions first, so a series of changes costs one recalculation at
 * the next lookup. Each row has as many cells as there are widths, and the fixed counts stay
 * within the table.
 */
#include "platform/grid/GridTable.h"

#include <algorithm>

namespace platform {

// Rows already there keep their cells and heights; the given height goes to added rows only.
void GridTable::SetRowCount(int rows, int height) {
    rows = std::max(rows, 0);
    m_rows.resize(rows, std::vector<GridCell>(m_widths.size()));
    m_heights.resize(rows, std::max(height, 0));
    m_fixedRows = std::min(m_fixedRows, rows);
    Invalidate();
}

void GridTable::SetColumnCount(int columns, int width) {
    columns = std::max(columns, 0);
    for (std::vector<GridCell>& row : m_rows) row.resize(columns);
    m_widths.resize(columns, std::max(width, 0));
    m_fixedColumns = std::min(m_fixedColumns, columns);
    Invalidate();
}

// Clamped to the rows there are now, so the row count has to be set first: on an empty table the
// result is 0.
void GridTable::SetFixedRowCount(int rows) { m_fixedRows = std::clamp(rows, 0, RowCount()); }

void GridTable::SetFixedColumnCount(int columns) { m_fixedColumns = std::clamp(columns, 0, ColumnCount()); }

void GridTable::InsertRows(int before, int count, int height) {
    if (count <= 0) return;
    // A position at or past the end appends.
    before = std::clamp(before, 0, RowCount());
    m_rows.insert(m_rows.begin() + before, static_cast<size_t>(count), std::vector<GridCell>(m_widths.size()));
    m_heights.insert(m_heights.begin() + before, static_cast<size_t>(count), std::max(height, 0));
    Invalidate();
}

void GridTable::DeleteRow(int row) {
    if (row < 0 || row >= RowCount()) return;
    m_rows.erase(m_rows.begin() + row);
    m_heights.erase(m_heights.begin() + row);
    m_fixedRows = std::min(m_fixedRows, RowCount());
    Invalidate();
}

void GridTable::Clear() {
    m_rows.clear();
    m_heights.clear();
    m_widths.clear();
    m_fixedRows = 0;
    m_fixedColumns = 0;
    Invalidate();
}

// The column must exist, as the index is not checked. A negative width becomes 0.
void GridTable::SetColumnWidth(int column, int width) {
    m_widths[column] = std::max(width, 0);
    Invalidate();
}

void GridTable::SetRowHeight(int row, int height) {
    m_heights[row] = std::max(height, 0);
    Invalidate();
}

// The row count itself is a valid argument and gives the total height, as the positions hold one
// entry more than there are rows.
int GridTable::RowTop(int row) const {
    UpdatePositions();
    return m_rowTops[std::clamp(row, 0, RowCount())];
}

int GridTable::ColumnLeft(int column) const {
    UpdatePositions();
    return m_columnLefts[std::clamp(column, 0, ColumnCount())];
}

int GridTable::RowAt(int y) const {
    UpdatePositions();
    if (y < 0 || y >= m_rowTops.back()) return -1;
    // The last row starting at or above y; rows of height 0 are passed over by upper_bound.
    const auto it = std::upper_bound(m_rowTops.begin(), m_rowTops.end(), y);
    // Heights of 20, 0 and 30 give tops 0, 20, 20, 50. For y = 20 the first larger top is at index
    // 3, so the row is 2.
    return static_cast<int>(it - m_rowTops.begin()) - 1;
}

int GridTable::ColumnAt(int x) const {
    UpdatePositions();
    if (x < 0 || x >= m_columnLefts.back()) return -1;
    const auto it = std::upper_bound(m_columnLefts.begin(), m_columnLefts.end(), x);
    return static_cast<int>(it - m_columnLefts.begin()) - 1;
}

// Entry k of the order names, counted from first, the old row that moves to place first + k: with
// first 1, the order 2, 0, 1 brings row 3 to place 1. Anything but a full permutation leaves the
// table untouched, since a repeated index would take a row already moved away.
void GridTable::ReorderRows(int first, const std::vector<int>& order) {
    if (!IsPermutation(order, RowCount() - first)) return;
    std::vector<std::vector<GridCell>> rows;
    std::vector<int> heights;
    rows.reserve(order.size());
    heights.reserve(order.size());
    for (int index : order) {
        rows.push_back(std::move(m_rows[first + index]));
        heights.push_back(m_heights[first + index]);
    }
    std::move(rows.begin(), rows.end(), m_rows.begin() + first);
    std::copy(heights.begin(), heights.end(), m_heights.begin() + first);
    Invalidate();
}

bool GridTable::IsPermutation(const std::vector<int>& order, int count) {
    if (count < 0 || static_cast<int>(order.size()) != count) return false;
    std::vector<bool> seen(order.size(), false);
    for (int index : order) {
        if (index < 0 || index >= count || seen[index]) return false;
        seen[index] = true;
    }
    return true;
}

// Each entry is the sum of the sizes before it: heights 20 and 30 give 0, 20, 50.
void GridTable::UpdatePositions() const {
    if (m_positionsValid) return;
    m_rowTops.assign(m_heights.size() + 1, 0);
    for (size_t i = 0; i < m_heights.size(); ++i) m_rowTops[i + 1] = m_rowTops[i] + m_heights[i];
    m_columnLefts.assign(m_widths.size() + 1, 0);
    for (size_t i = 0; i < m_widths.size(); ++i) m_columnLefts[i + 1] = m_columnLefts[i] + m_widths[i];
    m_positionsValid = true;
}

}  // namespace platform
