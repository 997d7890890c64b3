#pragma once
#include <QColor>
#include <QFont>

#include "platform/grid/GridTypes.h"

namespace platform {

// The grid-wide look that every cell without its own colours or font takes.
struct GridStyle {
    QFont font;
    QColor gridBackground{0xFF, 0xFF, 0xFF};
    QColor cellBackground{0xFF, 0xFF, 0xFF};
    QColor fixedBackground{0xDC, 0xDC, 0xDC};
    QColor fixedLineColour{0xA0, 0xA0, 0xA0};
    QColor textColour{0x00, 0x00, 0x00};
    QColor lineColour{0xC0, 0xC0, 0xC0};
    QColor selectionBackground{0x00, 0x33, 0x66};
    QColor selectionText{0xFF, 0xFF, 0xFF};
    GridLines lines = GridLines::Both;
    int margin = 3;
    bool focusFrame = true;
};

}  // namespace platform
