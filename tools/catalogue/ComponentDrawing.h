#pragma once

#include "DrawingStyle.h"
#include "PartShape.h"

#include <QPointF>
#include <QRectF>

class QPainter;

// A component of the catalogue drawn as a technical illustration: tensioner, idler pulley,
// automatic tensioner, crankshaft damper or water pump, seen from the front and from the side.
class ComponentDrawing {
public:
    ComponentDrawing(QPainter& painter, const DrawingStyle& style, const PartShape& shape);

    // The drawing sheet: the front view, the side view to its right and the axis through both.
    void drawSheet(const QRectF& area);
    // The front view alone, as large as fits in `box`, with a contact shadow.
    void drawFront(const QRectF& box);

private:
    void front(const QPointF& c, double r);
    void side(const QPointF& axis, double r);

    void pulleyFront(const QPointF& c, double r);
    void tensionerPlate(const QPointF& c, double r);
    void springHousing(const QPointF& c, double r);
    void damperFront(const QPointF& c, double r);
    void pumpFront(const QPointF& c, double r);

    void pulleySide(double x, double y, double r);
    void tensionerSide(double x, double y, double r);
    void autoTensionerSide(double x, double y, double r);
    void damperSide(double x, double y, double r);
    void pumpSide(double x, double y, double r);
    void boltSide(double x, double y, double r, double length);

    QPainter& m_painter;
    const DrawingStyle& m_style;
    PartShape m_shape;
};
