#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>
#include <utility>

#include "platform/grid/GridTypes.h"

namespace platform {

class GridTable;

// Where the cells of a grid stand in its viewport: fixed rows stay at the top and fixed columns
// at the left while the other cells move by the scroll offsets.
class GridViewGeometry {
public:
    GridViewGeometry(const GridTable& table, QPoint scroll, QSize viewport)
        : m_table(table), m_scroll(scroll), m_viewport(viewport) {}

    int FixedHeight() const;
    int FixedWidth() const;
    // The part of the viewport where the scrolling cells show.
    QRect ScrollingArea() const;
    // The cell's rectangle, which may lie partly or wholly outside the viewport.
    QRect CellRect(int row, int column) const;
    // The part of the cell that can be seen; empty when none.
    QRect VisibleCellRect(int row, int column) const;
    GridCellRef CellAt(const QPoint& point) const;
    // The scrolling rows and columns in view, as [first, end).
    std::pair<int, int> VisibleRows() const;
    std::pair<int, int> VisibleColumns() const;
    // The rows from `first` on that fit wholly in the scrolling area; at least 1.
    int RowsFittingFrom(int first) const;
    // Scroll offsets that bring the cell wholly into view, moving as little as possible.
    QPoint ScrollToShow(int row, int column) const;

private:
    int RowY(int row) const;
    int ColumnX(int column) const;

    const GridTable& m_table;
    QPoint m_scroll;
    QSize m_viewport;
};

}  // namespace platform
