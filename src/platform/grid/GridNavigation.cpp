/*
 * Works out which cell a navigation key leads to, from the table's counts and column widths, and
 * changes nothing itself. Target starts from a copy of the focus cell and alters its row, its
 * column or both. Row moves are clamped to an edge, while column moves scan for a column that is
 * not hidden.
 */
#include "platform/grid/GridNavigation.h"

#include <algorithm>

#include "platform/grid/GridTable.h"

namespace platform {

// The scan tests the column after its start, so it begins one before the first column allowed, and
// LastColumn begins one past the end.
int GridNavigation::FirstColumn(const GridTable& table) { return NextColumn(table, table.FixedColumnCount() - 1, 1); }

int GridNavigation::LastColumn(const GridTable& table) { return NextColumn(table, table.ColumnCount(), -1); }

// The next column of non-zero width in the direction of `step`, or -1.
int GridNavigation::NextColumn(const GridTable& table, int column, int step) {
    // Columns of width 0 are stepped over: with widths 50, 0, 60 and no fixed columns, Right from
    // column 0 lands on 2.
    for (int c = column + step; c >= table.FixedColumnCount() && c < table.ColumnCount(); c += step) {
        if (table.ColumnWidth(c) > 0) return c;
    }
    return -1;
}

GridCellRef GridNavigation::Target(const GridTable& table, GridCellRef focus, int key, Qt::KeyboardModifiers modifiers,
                                   const Options& options) {
    if (!table.IsValid(focus.row, focus.column)) return {};
    const int firstRow = table.FixedRowCount();
    const int lastRow = table.RowCount() - 1;
    const bool control = modifiers & Qt::ControlModifier;
    // At least one row, so that a page key still moves when the view holds no whole row.
    const int page = std::max(options.pageRows, 1);
    GridCellRef target = focus;
    // A scan that found no column gives -1, which must not become the target; the focus column is
    // kept.
    auto stayOr = [&](int column) { return column < 0 ? focus.column : column; };

    switch (key) {
    case Qt::Key_Up:
        target.row = std::max(focus.row - 1, firstRow);
        break;
    case Qt::Key_Down:
        target.row = std::min(focus.row + 1, lastRow);
        break;
    case Qt::Key_PageUp:
        target.row = std::max(focus.row - page, firstRow);
        break;
    case Qt::Key_PageDown:
        target.row = std::min(focus.row + page, lastRow);
        break;
    case Qt::Key_Home:
        target.column = stayOr(FirstColumn(table));
        if (control) target.row = firstRow;
        break;
    case Qt::Key_End:
        target.column = stayOr(LastColumn(table));
        if (control) target.row = lastRow;
        break;
    case Qt::Key_Left:
    case Qt::Key_Backtab:
        if (options.listMode) return {};
        target.column = stayOr(NextColumn(table, focus.column, -1));
        break;
    case Qt::Key_Right:
    case Qt::Key_Tab:
        if (options.listMode) return {};
        target.column = stayOr(NextColumn(table, focus.column, 1));
        break;
    default:
        return {};
    }
    if (target.row < firstRow) return focus;  // only fixed rows: nowhere to go
    return target;
}

}  // namespace platform
