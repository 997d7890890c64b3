#pragma once
#include <QColor>
#include <cstdint>
#include <optional>

#include "platform/grid/GridTypes.h"

class QFont;

namespace platform {

// A cell's own colour, or none, in the four bytes of a colour: the top byte, never part of a
// stored 0xRRGGBB, marks it unset.
class GridCellColour {
public:
    GridCellColour& operator=(GridRgb rgb) {
        m_rgb = rgb & 0xFFFFFFu;
        return *this;
    }
    explicit operator bool() const { return m_rgb != kUnset; }
    GridRgb operator*() const { return m_rgb; }
    std::optional<GridRgb> Value() const { return *this ? std::optional<GridRgb>(m_rgb) : std::nullopt; }

private:
    static constexpr GridRgb kUnset = 0xFF000000u;
    GridRgb m_rgb = kUnset;
};

// Where a cell's text is kept: which of the grid's text buffers (0 for no text at all) and which
// value in it. The grid's GridTexts reads it.
struct GridTextRef {
    uint32_t source = 0;
    uint32_t index = 0;
};

// One cell of the grid. Colours and a font left unset fall back to the grid's defaults, so that
// a change of the defaults reaches every cell that never had its own. A grid holds tens of
// thousands of cells, so a cell is kept small: colours as plain values, and the font as a pointer
// to one the grid made and keeps for as long as it lives, shared by every cell given it, and the
// text as a reference into the grid's text buffers; the fields are ordered so that the whole cell
// takes 48 bytes and holds nothing that must be freed.
struct GridCell {
    GridTextRef text;
    qint64 data = 0;
    const QFont* font = nullptr;
    int image = -1;  // index into the grid's image list; -1 for none
    unsigned state = 0;
    GridCellColour background;
    GridCellColour foreground;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    qint16 margin = -1;  // -1: the grid's own margin
    bool link = false;

    // The opaque colour of a stored 0xRRGGBB.
    static QColor Colour(GridRgb rgb) { return QColor::fromRgb(0xFF000000u | (rgb & 0xFFFFFFu)); }
};
static_assert(sizeof(GridCell) <= 48, "a grid holds tens of thousands of cells");

}  // namespace platform
