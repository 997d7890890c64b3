#pragma once
#include <QColor>
#include <QString>
#include <optional>

#include "platform/grid/GridTypes.h"

class QFont;

namespace platform {

// One cell of the grid. Colours and a font left unset fall back to the grid's defaults, so that
// a change of the defaults reaches every cell that never had its own. A grid holds tens of
// thousands of cells, so a cell is kept small: colours as plain values, and the font as a pointer
// to one the grid made and keeps for as long as it lives, shared by every cell given it.
struct GridCell {
    QString text;
    qint64 data = 0;
    const QFont* font = nullptr;
    int image = -1;  // index into the grid's image list; -1 for none
    unsigned state = 0;
    std::optional<GridRgb> background;
    std::optional<GridRgb> foreground;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    int margin = -1;  // -1: the grid's own margin
    bool link = false;

    // The opaque colour of a stored 0xRRGGBB.
    static QColor Colour(GridRgb rgb) { return QColor::fromRgb(0xFF000000u | (rgb & 0xFFFFFFu)); }
};

}  // namespace platform
