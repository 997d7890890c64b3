#pragma once
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include "platform/grid/GridCell.h"

class QPaintDevice;
class QPainter;

namespace platform {

class ImageList;

// How one cell is to be drawn, worked out by the caller (screen or paper).
struct GridCellLook {
    QColor background;
    QColor text;
    QFont font;
    QColor line;
    bool lineRight = false;
    bool lineBottom = false;
    bool focusFrame = false;
    int margin = 3;
    // Paper keeps every character: a long text wraps at its blanks instead of being cut short.
    bool wrap = false;
};

// A cell's single line of text as it is drawn: in its own font, in a smaller one that holds it
// whole, or cut short with an ellipsis at its own size when no size does.
struct GridShownText {
    QString text;
    QFont font;
};

// Draws one cell: background, grid lines, image and single-line text, in a smaller font where
// that makes it fit (as captions step theirs down) and only then cut short with an ellipsis.
// Shared by the screen and the printout so both look alike.
class GridCellPainter {
public:
    // `text` is the cell's text, read from the grid's texts.
    static void Paint(QPainter& painter, const QRect& rect, const GridCell& cell, const QString& text,
                      const GridCellLook& look, const ImageList& images);
    // True when the cell's text is cut short even in the smallest font.
    static bool Overflows(const QRect& rect, const GridCell& cell, const QString& text, const QFont& font, int margin,
                          const ImageList& images);
    // The text as it is drawn in `width` pixels, measured for `device` (the screen when none): a
    // text that fits costs one measure, only a wider one steps its font down.
    static GridShownText Shown(const QString& text, const QFont& font, int width, QPaintDevice* device = nullptr);
    // The room a cell of that width leaves for its text beside its image.
    static int TextWidth(int width, const GridCell& cell, const GridCellLook& look, const ImageList& images);

private:
    static QRect ContentRect(const QRect& rect, const GridCellLook& look);
};

}  // namespace platform
