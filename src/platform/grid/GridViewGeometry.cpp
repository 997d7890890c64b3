/*
 * Translates between table offsets, which run over the whole grid, and viewport positions, where
 * fixed rows and columns stand still and the rest is shifted by the scroll point. Row and column
 * positions are asked of the table on each call; the object itself keeps only a reference to it,
 * the scroll point and the viewport size. ScrollToShow returns new offsets and leaves applying
 * them to the caller.
 */
#include "platform/grid/GridViewGeometry.h"

#include <algorithm>

#include "platform/grid/GridTable.h"

namespace platform {

namespace {

// The new offset that shows [start, end) inside a window of `size` pixels now at `offset`.
int OffsetToShow(int start, int end, int offset, int size) {
    // A cell larger than the window is aligned to its start, since both ends cannot show. With
    // offset 100 and size 50, a cell at 140 to 170 gives 120, one at 80 to 110 gives 80, and one
    // at 110 to 130 leaves 100.
    if (start < offset || end - start > size) return start;
    if (end > offset + size) return end - size;
    return offset;
}

}  // namespace

int GridViewGeometry::FixedHeight() const { return m_table.RowTop(m_table.FixedRowCount()); }

int GridViewGeometry::FixedWidth() const { return m_table.ColumnLeft(m_table.FixedColumnCount()); }

QRect GridViewGeometry::ScrollingArea() const {
    // QRect takes its second corner as inclusive, hence the 1 taken off each side.
    return QRect(QPoint(FixedWidth(), FixedHeight()), QPoint(m_viewport.width() - 1, m_viewport.height() - 1));
}

int GridViewGeometry::RowY(int row) const {
    const int top = m_table.RowTop(row);
    return row < m_table.FixedRowCount() ? top : top - m_scroll.y();
}

int GridViewGeometry::ColumnX(int column) const {
    const int left = m_table.ColumnLeft(column);
    return column < m_table.FixedColumnCount() ? left : left - m_scroll.x();
}

QRect GridViewGeometry::CellRect(int row, int column) const {
    if (!m_table.IsValid(row, column)) return QRect();
    return QRect(ColumnX(column), RowY(row), m_table.ColumnWidth(column), m_table.RowHeight(row));
}

QRect GridViewGeometry::VisibleCellRect(int row, int column) const {
    const QRect cell = CellRect(row, column);
    // Covers both an invalid address and a row or column of size 0.
    if (cell.isEmpty()) return QRect();
    QRect area(QPoint(0, 0), m_viewport);
    // A scrolled cell may slide under the fixed rows or columns, so the part hidden there is cut
    // off.
    if (row >= m_table.FixedRowCount()) area.setTop(FixedHeight());
    if (column >= m_table.FixedColumnCount()) area.setLeft(FixedWidth());
    return cell.intersected(area);
}

GridCellRef GridViewGeometry::CellAt(const QPoint& point) const {
    if (point.x() < 0 || point.y() < 0 || point.x() >= m_viewport.width() || point.y() >= m_viewport.height())
        return {};
    // Only points beyond the fixed part are scrolled: with a fixed height of 20 and a scroll of
    // 50, y 10 stays 10 while y 30 becomes 80.
    const int y = point.y() < FixedHeight() ? point.y() : point.y() + m_scroll.y();
    const int x = point.x() < FixedWidth() ? point.x() : point.x() + m_scroll.x();
    const int row = m_table.RowAt(y);
    const int column = m_table.ColumnAt(x);
    if (row < 0 || column < 0) return {};
    return {row, column};
}

std::pair<int, int> GridViewGeometry::VisibleRows() const {
    const int fixed = m_table.FixedRowCount();
    const int top = m_scroll.y() + FixedHeight();
    const int bottom = m_scroll.y() + m_viewport.height();
    int first = m_table.RowAt(top);
    if (first < 0) return {fixed, fixed};
    first = std::max(first, fixed);
    int last = m_table.RowAt(bottom - 1);
    // The viewport reaches past the end of the table, so the last row closes the range.
    if (last < 0) last = m_table.RowCount() - 1;
    return {first, last + 1};
}

std::pair<int, int> GridViewGeometry::VisibleColumns() const {
    const int fixed = m_table.FixedColumnCount();
    const int left = m_scroll.x() + FixedWidth();
    const int right = m_scroll.x() + m_viewport.width();
    int first = m_table.ColumnAt(left);
    if (first < 0) return {fixed, fixed};
    first = std::max(first, fixed);
    int last = m_table.ColumnAt(right - 1);
    if (last < 0) last = m_table.ColumnCount() - 1;
    return {first, last + 1};
}

int GridViewGeometry::RowsFittingFrom(int first) const {
    const int room = m_viewport.height() - FixedHeight();
    int rows = 0;
    int used = 0;
    for (int row = first; row < m_table.RowCount(); ++row) {
        used += m_table.RowHeight(row);
        if (used > room) break;
        ++rows;
    }
    return std::max(rows, 1);
}

QPoint GridViewGeometry::ScrollToShow(int row, int column) const {
    QPoint scroll = m_scroll;
    if (!m_table.IsValid(row, column)) return scroll;
    if (row >= m_table.FixedRowCount()) {
        // Scroll 0 shows the first scrolling row right below the fixed ones, so the fixed height
        // comes off: with 20 fixed pixels, a row at 120 stands at the top at scroll 100.
        const int top = m_table.RowTop(row) - FixedHeight();
        scroll.setY(OffsetToShow(top, top + m_table.RowHeight(row), m_scroll.y(), m_viewport.height() - FixedHeight()));
    }
    if (column >= m_table.FixedColumnCount()) {
        const int left = m_table.ColumnLeft(column) - FixedWidth();
        scroll.setX(
            OffsetToShow(left, left + m_table.ColumnWidth(column), m_scroll.x(), m_viewport.width() - FixedWidth()));
    }
    return scroll;
}

}  // namespace platform
