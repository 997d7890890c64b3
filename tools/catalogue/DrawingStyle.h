#pragma once

#include <QBrush>
#include <QColor>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

class QPainter;

// The look of the generated technical illustrations: navy ink on white, brushed-steel and
// painted-plate fills, dash-dot centre lines and soft contact shadows. Sizes are in drawing
// units; pens never get thinner than a device pixel, so a thumbnail keeps its lines.
class DrawingStyle {
public:
    explicit DrawingStyle(double pixelsPerUnit);

    QPen outline() const;
    QPen detail() const;
    QPen fine() const;
    QPen centreLine() const;
    QPen hidden() const;
    // Small enough that construction lines (centre and hidden lines) are left out.
    bool isThumbnail() const;

    QBrush steel(const QRectF& bounds) const;
    QBrush darkSteel(const QRectF& bounds) const;
    QBrush recess(const QRectF& bounds) const;
    QBrush plate(const QRectF& bounds) const;
    QBrush rubber(const QRectF& bounds) const;
    // Steel lit from above, for a part seen from the side.
    QBrush steelSide(const QRectF& bounds) const;

    static QColor ink();
    static QColor paper();

    // A soft elliptical shadow under a part whose outline fits `footprint`.
    void shadow(QPainter& painter, const QRectF& footprint) const;
    // Dash-dot axes through a centre, reaching a little past a circle of radius r.
    void centreCross(QPainter& painter, const QPointF& centre, double r) const;
    // `count` holes of radius holeR on a circle of radius pitch.
    void boltCircle(QPainter& painter, const QPointF& centre, double pitch, int count, double holeR,
                    double startDegrees) const;
    // A hexagon bolt head with its washer face.
    void boltHead(QPainter& painter, const QPointF& centre, double r) const;
    void disc(QPainter& painter, const QPointF& centre, double r, const QBrush& brush, const QPen& pen) const;

    static QPolygonF hexagon(const QPointF& centre, double r, double startDegrees);
    // The outline round two circles joined by their outer tangents (an arm between two bosses).
    static QPainterPath capsule(const QPointF& a, double ra, const QPointF& b, double rb);

private:
    QPen pen(double width, const QColor& colour) const;

    double m_pixelsPerUnit;
};
