#include "platform/grid/GridTable.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

// A buffer this large and mostly unused after a grid shrank is given back; a smaller one is kept
// for the next fill.
constexpr size_t kKeptSpareBytes = size_t{4} << 20;

GridCell* RowStart(std::vector<GridCell>& cells, size_t row, size_t columns) { return cells.data() + row * columns; }

}  // namespace

void GridTable::SetRowCount(int rows, int height) {
    rows = std::max(rows, 0);
    ResizeCells(static_cast<size_t>(rows) * m_widths.size());
    m_heights.resize(rows, std::max(height, 0));
    m_fixedRows = std::min(m_fixedRows, rows);
    Invalidate();
}

void GridTable::SetColumnCount(int columns, int width) {
    columns = std::max(columns, 0);
    const size_t oldColumns = m_widths.size();
    const size_t newColumns = static_cast<size_t>(columns);
    const size_t rows = m_heights.size();
    const auto rowAt = [&](size_t row, size_t columnCount) { return RowStart(m_cells, row, columnCount); };
    if (newColumns > oldColumns && oldColumns > 0) {
        // Rows move down from the last, each into its wider place; the cells they leave become empty.
        ResizeCells(rows * newColumns);
        for (size_t row = rows; row-- > 1;)
            std::move_backward(rowAt(row, oldColumns), rowAt(row, oldColumns) + oldColumns,
                               rowAt(row, newColumns) + oldColumns);
        for (size_t row = 0; row < rows; ++row)
            std::fill(rowAt(row, newColumns) + oldColumns, rowAt(row, newColumns) + newColumns, GridCell{});
    } else if (newColumns < oldColumns) {
        // Rows move up from the first, each keeping its leading cells.
        for (size_t row = 1; row < rows; ++row)
            std::move(rowAt(row, oldColumns), rowAt(row, oldColumns) + newColumns, rowAt(row, newColumns));
        ResizeCells(rows * newColumns);
    } else {
        ResizeCells(rows * newColumns);
    }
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
    before = std::clamp(before, 0, RowCount());
    m_cells.insert(m_cells.begin() + static_cast<std::ptrdiff_t>(Index(before, 0)),
                   static_cast<size_t>(count) * m_widths.size(), GridCell{});
    m_heights.insert(m_heights.begin() + before, static_cast<size_t>(count), std::max(height, 0));
    Invalidate();
}

void GridTable::DeleteRow(int row) {
    if (row < 0 || row >= RowCount()) return;
    const auto begin = m_cells.begin() + static_cast<std::ptrdiff_t>(Index(row, 0));
    m_cells.erase(begin, begin + static_cast<std::ptrdiff_t>(m_widths.size()));
    m_heights.erase(m_heights.begin() + row);
    m_fixedRows = std::min(m_fixedRows, RowCount());
    Invalidate();
}

// The buffer stays allocated: the next result is most often about as large as this one.
void GridTable::Clear() {
    m_cells.clear();
    m_texts.Clear();
    m_heights.clear();
    m_widths.clear();
    m_fixedRows = 0;
    m_fixedColumns = 0;
    Invalidate();
}

void GridTable::ResizeCells(size_t count) {
    m_cells.resize(count);
    // No cell is left to refer to a text.
    if (count == 0) m_texts.Clear();
    // Only a grid that holds cells again knows that it has become small for good.
    const size_t spare = m_cells.capacity() - count;
    if (count > 0 && spare > 3 * count && spare * sizeof(GridCell) > kKeptSpareBytes) m_cells.shrink_to_fit();
}

bool GridTable::TextsAreLent(int first, int column) const {
    for (int row = std::max(first, 0); row < RowCount(); ++row) {
        const GridTextRef text = Cell(row, column).text;
        if (text.source != 0 && !GridTexts::IsLent(text)) return false;
    }
    return true;
}

void GridTable::SetText(int row, int column, QString text) {
    Cell(row, column).text = m_texts.Keep(std::move(text), m_cells.size());
    if (m_texts.NeedsCompacting(m_cells.size())) m_texts.Compact(m_cells);
}

GridTextSource GridTable::AddTextSource(std::shared_ptr<const Utf8Values> values) {
    return m_texts.AddSource(std::move(values), m_cells);
}

void GridTable::LendTexts(int row, int column, GridTextSource source, size_t index, int count) {
    m_texts.Lend(source, index, std::span<GridCell>(&Cell(row, column), static_cast<size_t>(count)));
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

void GridTable::ReorderRows(int first, const std::vector<int>& order) {
    if (!IsPermutation(order, RowCount() - first)) return;
    // Rows go round the cycles of the permutation through one spare row, each moved once; rows
    // already in place are not touched, so an order that changes nothing costs nothing.
    const size_t columns = m_widths.size();
    const auto rowAt = [&](size_t index) { return RowStart(m_cells, static_cast<size_t>(first) + index, columns); };
    std::vector<GridCell> spare;
    std::vector<bool> placed(order.size(), false);
    for (size_t start = 0; start < order.size(); ++start) {
        if (placed[start] || order[start] == static_cast<int>(start)) continue;
        spare.resize(columns);
        std::move(rowAt(start), rowAt(start) + columns, spare.begin());
        const int spareHeight = m_heights[first + start];
        size_t at = start;
        for (auto from = static_cast<size_t>(order[at]); from != start; from = static_cast<size_t>(order[at])) {
            std::move(rowAt(from), rowAt(from) + columns, rowAt(at));
            m_heights[first + at] = m_heights[first + from];
            placed[at] = true;
            at = from;
        }
        std::move(spare.begin(), spare.end(), rowAt(at));
        m_heights[first + at] = spareHeight;
        placed[at] = true;
        Invalidate();
    }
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
