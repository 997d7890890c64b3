/*
 * Paints a tray and places the kit's items on it, with every size a fraction of the given area so
 * the layout scales. draw paints the tray first, because the items must lie on top, then gives
 * belts and other parts their own boxes. BeltDrawing and ComponentDrawing do the actual shapes.
 * The painter, style and kit are held by reference and must outlive the object.
 */
#include "KitLayoutDrawing.h"

#include "BeltDrawing.h"
#include "ComponentDrawing.h"
#include "PartShape.h"

#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

using Kind = DrawingSubject::Kind;

bool isBelt(Kind kind) { return kind == Kind::TimingBelt || kind == Kind::RibbedBelt || kind == Kind::RawBelt; }

}  // namespace

KitLayoutDrawing::KitLayoutDrawing(QPainter& painter, const DrawingStyle& style, const DrawingSubject& kit)
    : m_painter(painter), m_style(style), m_kit(kit) {}

void KitLayoutDrawing::draw(const QRectF& area) {
    const QRectF tray = area.adjusted(area.width() * 0.03, area.height() * 0.06, -area.width() * 0.03,
                                      -area.height() * 0.06);
    // Saving and restoring keeps the tray's pen and brush out of the drawings that follow.
    m_painter.save();
    m_painter.setPen(QPen(QColor(0xD4, 0xDC, 0xE5), m_style.fine().widthF()));
    m_painter.setBrush(QColor(0xF3, 0xF6, 0xF9));
    m_painter.drawRoundedRect(tray, tray.height() * 0.04, tray.height() * 0.04);
    m_painter.restore();

    bool hasBelt = false;
    bool hasComponent = false;
    // The conditional picks which flag to set, so one pass finds out whether each group is
    // present.
    for (const DrawingSubject::Item& item : m_kit.items) (isBelt(item.kind) ? hasBelt : hasComponent) = true;
    const QRectF inner = tray.adjusted(tray.height() * 0.06, tray.height() * 0.06, -tray.height() * 0.06,
                                       -tray.height() * 0.08);
    if (hasBelt && hasComponent) {
        // For an inner width of 100 the belts take 0 to 44 and the components 46 to 100, leaving a
        // gap of 2.
        const double split = inner.width() * 0.46;
        drawBelts(QRectF(inner.left(), inner.top(), split - inner.width() * 0.02, inner.height()));
        drawComponents(QRectF(inner.left() + split, inner.top(), inner.width() - split, inner.height()));
    } else if (hasBelt) {
        drawBelts(inner);
    } else {
        // An empty kit also ends here; drawComponents returns at once and the bare tray remains.
        drawComponents(inner);
    }
}

void KitLayoutDrawing::drawBelts(const QRectF& box) {
    std::vector<const DrawingSubject::Item*> belts;
    for (const DrawingSubject::Item& item : m_kit.items) {
        if (isBelt(item.kind)) belts.push_back(&item);
    }
    // A second belt lies inside the first one, smaller and shifted down.
    for (size_t i = 0; i < belts.size() && i < 2; ++i) {
        const QRectF loopBox = i == 0 ? box
                                      : QRectF(box.left() + box.width() * 0.2, box.top() + box.height() * 0.3,
                                               box.width() * 0.6, box.height() * 0.5);
        BeltDrawing(m_painter, m_style, belts[i]->kind, belts[i]->code).drawLoop(loopBox);
    }
}

void KitLayoutDrawing::drawComponents(const QRectF& box) {
    std::vector<const DrawingSubject::Item*> parts;
    for (const DrawingSubject::Item& item : m_kit.items) {
        if (!isBelt(item.kind)) parts.push_back(&item);
    }
    const int count = static_cast<int>(std::min<size_t>(parts.size(), 6));
    // Without this return, columns would be 0 and the divisions below would fail.
    if (count == 0) return;
    const int columns = count <= 2 ? count : (count <= 4 ? 2 : 3);
    // Rounds up: five parts take three columns and two rows. Parts after the sixth are left out.
    const int rows = (count + columns - 1) / columns;
    const double cellW = box.width() / columns;
    const double cellH = box.height() / rows;
    for (int i = 0; i < count; ++i) {
        // The last row is centred when it holds fewer parts.
        const int row = i / columns;
        const int inRow = std::min(columns, count - row * columns);
        // With five parts the second row holds two, so it starts half a cell further right.
        const double left = box.left() + (box.width() - inRow * cellW) / 2 + (i % columns) * cellW;
        const QRectF cell(left, box.top() + row * cellH, cellW, cellH);
        const QRectF part = cell.adjusted(cellW * 0.05, cellH * 0.05, -cellW * 0.05, -cellH * 0.1);
        ComponentDrawing(m_painter, m_style, PartShape::of(parts[i]->kind, parts[i]->code)).drawFront(part);
    }
}
