/*
 * Paints a cell in layers, each over the last: background, grid lines, image, text, focus frame.
 * Paint and TextWidth both start from ContentRect and take off the same image width and gap, so
 * the overflow test judges the room the text is really drawn in. Shown then chooses between a
 * fitting font and an ellipsis for that room.
 */
#include "platform/grid/GridCellPainter.h"

#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>

#include "platform/FontFit.h"
#include "platform/grid/ImageList.h"

namespace platform {

void GridCellPainter::Paint(QPainter& painter, const QRect& rect, const GridCell& cell, const QString& text,
                            const GridCellLook& look, const ImageList& images) {
    painter.fillRect(rect, look.background);
    // QRect::right() is the last pixel inside the rectangle, so both lines lie within the cell
    // itself and cover its background.
    if (look.lineRight) painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), look.line);
    if (look.lineBottom) painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), look.line);

    QRect content = ContentRect(rect, look);
    const QPixmap image = images.Image(cell.image);
    if (!image.isNull()) {
        // An icon alone is centred; beside a text it leads at the left margin.
        const QSize size = image.size();
        const int x = text.isEmpty() ? content.left() + (content.width() - size.width()) / 2 : content.left();
        const int y = content.top() + (content.height() - size.height()) / 2;
        // The engine's device is where the pixels land: the window's backing store, or the image
        // the grid is rendered into.
        const QPaintDevice* device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : painter.device();
        const double ratio = device ? device->devicePixelRatioF() : 1.0;
        const QPixmap pixels = images.ImageFor(cell.image, ratio);
        // Smoothly scaled where its pixels do not land one for one on the device's (a ratio of 1.5).
        painter.setRenderHint(QPainter::SmoothPixmapTransform, qRound(size.width() * ratio) != pixels.width());
        painter.drawPixmap(QRect(QPoint(x, y), size), pixels);
        // The text starts one margin after the image; TextWidth subtracts the same amount, so the
        // two must change together.
        content.setLeft(x + size.width() + look.margin);
    }
    if (!text.isEmpty() && content.width() > 0) {
        painter.setPen(look.text);
        if (look.wrap) {
            painter.setFont(look.font);
            painter.drawText(content, static_cast<int>(cell.alignment) | Qt::TextWordWrap, text);
        } else {
            const GridShownText shown = Shown(text, look.font, content.width(), painter.device());
            painter.setFont(shown.font);
            painter.drawText(content, static_cast<int>(cell.alignment) | Qt::TextSingleLine, shown.text);
        }
    }
    if (look.focusFrame) {
        painter.setPen(QPen(look.text, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // With a one-pixel pen drawRect reaches one pixel past the rectangle's right and bottom,
        // hence -2: in a cell 72 wide at x 0 the frame runs from 1 to 70 and leaves the grid line
        // at 71 visible.
        painter.drawRect(rect.adjusted(1, 1, -2, -2));
    }
}

bool GridCellPainter::Overflows(const QRect& rect, const GridCell& cell, const QString& text, const QFont& font,
                                int margin, const ImageList& images) {
    if (text.isEmpty()) return false;
    GridCellLook look;
    look.margin = margin;
    // Only the margin of this look matters, since TextWidth reads nothing else from it.
    return !FontFit::SingleLine(font, text, TextWidth(rect.width(), cell, look, images));
}

GridShownText GridCellPainter::Shown(const QString& text, const QFont& font, int width, QPaintDevice* device) {
    if (const std::optional<QFont> fitted = FontFit::SingleLine(font, text, width, device)) return {text, *fitted};
    const QFontMetrics metrics = device ? QFontMetrics(font, device) : QFontMetrics(font);
    // When no font fits, the text is cut at its original size, not at the smallest one tried.
    return {metrics.elidedText(text, Qt::ElideRight, width), font};
}

int GridCellPainter::TextWidth(int width, const GridCell& cell, const GridCellLook& look, const ImageList& images) {
    int room = ContentRect(QRect(0, 0, width, 1), look).width();
    const QPixmap image = images.Image(cell.image);
    // With a width of 72, a margin of 3 and an image 16 wide, 65 - 16 - 3 leaves 46. A narrow
    // column can give zero or less.
    if (!image.isNull()) room -= image.width() + look.margin;
    return room;
}

QRect GridCellPainter::ContentRect(const QRect& rect, const GridCellLook& look) {
    // The extra pixel at the right and bottom is kept for the grid lines, whether or not they are
    // drawn.
    return rect.adjusted(look.margin, 0, -(look.margin + 1), -1);
}

}  // namespace platform
