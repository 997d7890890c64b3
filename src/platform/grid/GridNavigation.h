#pragma once
#include <Qt>

#include "platform/grid/GridTypes.h"

namespace platform {

class GridTable;

// Where a key moves the focus cell. Only visible (non-zero) columns and rows below the fixed
// rows can be reached.
class GridNavigation {
public:
    struct Options {
        bool listMode = false;
        int pageRows = 1;
    };

    // The new focus cell, or an unset cell when the key is no move for this grid. The result may
    // equal `focus` when the move is blocked by an edge.
    static GridCellRef Target(const GridTable& table, GridCellRef focus, int key, Qt::KeyboardModifiers modifiers,
                              const Options& options);

private:
    static int FirstColumn(const GridTable& table);
    static int LastColumn(const GridTable& table);
    static int NextColumn(const GridTable& table, int column, int step);
};

}  // namespace platform
