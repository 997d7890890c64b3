#pragma once
#include <QString>
#include <cstdint>

namespace platform {

// A colour as 0xRRGGBB, so that callers outside the platform need no Gui types.
using GridRgb = std::uint32_t;

// Per-cell state bits; the values are those the program's own grid code stores.
enum GridCellState : unsigned {
    kCellFocused = 0x1,
    kCellSelected = 0x2,
    kCellDropHighlighted = 0x4,
    kCellReadOnly = 0x8,
    kCellFixed = 0x10,
    kCellFixedRow = 0x20,
    kCellFixedColumn = 0x40,
    kCellModified = 0x80,
};

// Which grid lines are drawn, on screen and on paper.
enum class GridLines { None, Horizontal, Vertical, Both };

// What the in-place editor accepts.
enum class GridEditInput { AnyText, DigitsOnly };

// A cell address; -1 marks no cell.
struct GridCellRef {
    int row = -1;
    int column = -1;

    bool IsSet() const { return row >= 0 && column >= 0; }
    bool operator==(const GridCellRef& other) const { return row == other.row && column == other.column; }
    bool operator!=(const GridCellRef& other) const { return !(*this == other); }
};

// A cell font described by value; an empty family or a pixel size of 0 means the grid's own.
struct GridFont {
    QString family;
    int pixelSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const GridFont& other) const = default;
};

}  // namespace platform
