/*
 * Supplies the pens, fills and small shapes that give the illustrations one look. The only state
 * is the scale in pixels per unit, which sets the thinnest pen and decides whether construction
 * lines appear; the fills and the geometry do not depend on it. The painting helpers save and
 * restore the painter, except disc, which leaves its pen and brush set. Public angles are in
 * degrees and are turned into radians just before use.
 */
#include "DrawingStyle.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// With Qt's y axis pointing down, growing angles turn clockwise on screen: a quarter turn lies
// below the centre.
QPointF onCircle(const QPointF& centre, double r, double radians) {
    return centre + QPointF(r * std::cos(radians), r * std::sin(radians));
}

// The gradient runs between the corners of the bounds, so these should enclose the painted shape;
// beyond them the end colours simply continue.
QBrush diagonal(const QRectF& bounds, const QColor& light, const QColor& dark) {
    QLinearGradient gradient(bounds.topLeft(), bounds.bottomRight());
    gradient.setColorAt(0.0, light);
    gradient.setColorAt(1.0, dark);
    return QBrush(gradient);
}

}  // namespace

DrawingStyle::DrawingStyle(double pixelsPerUnit) : m_pixelsPerUnit(pixelsPerUnit) {}

// The scale must be above zero, as it divides here. The floor is 0.7 pixel: at 0.2 pixels per unit
// that is 3.5 units, so an outline asked for at 2.0 is drawn at 3.5, while at scale 1 it stays
// 2.0.
QPen DrawingStyle::pen(double width, const QColor& colour) const {
    QPen result(colour, std::max(width, 0.7 / m_pixelsPerUnit));
    result.setJoinStyle(Qt::RoundJoin);
    result.setCapStyle(Qt::RoundCap);
    return result;
}

QColor DrawingStyle::ink() { return QColor(0x1B, 0x2E, 0x45); }

QColor DrawingStyle::paper() { return QColor(0xFF, 0xFF, 0xFF); }

QPen DrawingStyle::outline() const { return pen(2.0, ink()); }

QPen DrawingStyle::detail() const { return pen(1.2, ink()); }

QPen DrawingStyle::fine() const { return pen(0.8, QColor(0x4A, 0x5D, 0x73)); }

// Exactly 0.5 still counts as full size. Below it the pen floor exceeds 1.4 units, so detail and
// fine lines come out equally wide.
bool DrawingStyle::isThumbnail() const { return m_pixelsPerUnit < 0.5; }

QPen DrawingStyle::centreLine() const {
    // At thumbnail size construction lines would only grey the picture.
    if (isThumbnail()) return QPen(Qt::NoPen);
    QPen result = pen(0.8, QColor(0x7C, 0x93, 0xAD));
    // Dash lengths count in pen widths, so at 0.8 a dash of 14 is 11.2 units long. Round caps
    // would stretch each dash by half a width at both ends and eat into the short gaps.
    result.setCapStyle(Qt::FlatCap);
    result.setDashPattern({14, 3, 2, 3});
    return result;
}

// For a thumbnail the pen draws nothing, so callers can use it without checking the size first.
QPen DrawingStyle::hidden() const {
    if (isThumbnail()) return QPen(Qt::NoPen);
    QPen result = pen(0.9, QColor(0x5E, 0x72, 0x8A));
    result.setCapStyle(Qt::FlatCap);
    result.setDashPattern({4, 3});
    return result;
}

QBrush DrawingStyle::steel(const QRectF& bounds) const {
    return diagonal(bounds, QColor(0xF7, 0xF9, 0xFB), QColor(0xBF, 0xCA, 0xD6));
}

QBrush DrawingStyle::darkSteel(const QRectF& bounds) const {
    return diagonal(bounds, QColor(0xC3, 0xCD, 0xD8), QColor(0x7D, 0x8C, 0x9D));
}

// The darker colour comes first, the reverse of the other diagonal fills, which makes the surface
// read as sunken.
QBrush DrawingStyle::recess(const QRectF& bounds) const {
    return diagonal(bounds, QColor(0xD5, 0xDD, 0xE6), QColor(0xEE, 0xF2, 0xF6));
}

QBrush DrawingStyle::plate(const QRectF& bounds) const {
    return diagonal(bounds, QColor(0x9D, 0xB3, 0xCB), QColor(0x5F, 0x7B, 0x9A));
}

QBrush DrawingStyle::rubber(const QRectF& bounds) const {
    return diagonal(bounds, QColor(0x4A, 0x52, 0x5E), QColor(0x23, 0x28, 0x30));
}

// Runs from top to bottom with the brightest band 35 percent down, so only the vertical extent of
// the bounds matters.
QBrush DrawingStyle::steelSide(const QRectF& bounds) const {
    QLinearGradient gradient(bounds.topLeft(), bounds.bottomLeft());
    gradient.setColorAt(0.0, QColor(0xD9, 0xE1, 0xE9));
    gradient.setColorAt(0.35, QColor(0xFA, 0xFB, 0xFC));
    gradient.setColorAt(1.0, QColor(0xA9, 0xB6, 0xC4));
    return QBrush(gradient);
}

// For a footprint of 100 by 100 at the origin the ellipse is 84 wide and spans 94 to 110
// vertically, overlapping the part's lower edge by 6. Draw it before the part, so that the part
// covers the overlap. The footprint needs a width above zero, because the squash factor divides by
// it.
void DrawingStyle::shadow(QPainter& painter, const QRectF& footprint) const {
    const QRectF ellipse(footprint.left() + footprint.width() * 0.08, footprint.bottom() - footprint.height() * 0.06,
                         footprint.width() * 0.84, footprint.height() * 0.16);
    QRadialGradient gradient(ellipse.center(), ellipse.width() / 2);
    gradient.setColorAt(0.0, QColor(0x1B, 0x2E, 0x45, 85));
    gradient.setColorAt(1.0, QColor(0x1B, 0x2E, 0x45, 0));
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.translate(ellipse.center());
    painter.scale(1.0, ellipse.height() / ellipse.width());
    painter.drawEllipse(QPointF(0, 0), ellipse.width() / 2, ellipse.width() / 2);
    painter.restore();
}

void DrawingStyle::centreCross(QPainter& painter, const QPointF& centre, double r) const {
    // Small circles get a fixed margin and large ones a proportional margin: radius 20 reaches 26,
    // radius 100 reaches 118.
    const double reach = r + std::max(6.0, r * 0.18);
    painter.save();
    painter.setPen(centreLine());
    painter.drawLine(QPointF(centre.x() - reach, centre.y()), QPointF(centre.x() + reach, centre.y()));
    painter.drawLine(QPointF(centre.x(), centre.y() - reach), QPointF(centre.x(), centre.y() + reach));
    painter.restore();
}

void DrawingStyle::boltCircle(QPainter& painter, const QPointF& centre, double pitch, int count, double holeR,
                              double startDegrees) const {
    painter.save();
    for (int i = 0; i < count; ++i) {
        // Holes are spaced evenly from the start angle: four from 45 degrees fall at 45, 135, 225
        // and 315. A count of zero draws nothing.
        const double angle = (startDegrees + 360.0 * i / count) * kPi / 180.0;
        const QPointF hole = onCircle(centre, pitch, angle);
        painter.setPen(detail());
        painter.setBrush(QColor(0x56, 0x66, 0x78));
        painter.drawEllipse(hole, holeR, holeR);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x2B, 0x36, 0x43));
        // The darker spot is shifted down and right to suggest depth; at 0.62 of the radius it
        // still stays inside the hole.
        painter.drawEllipse(hole + QPointF(holeR * 0.12, holeR * 0.12), holeR * 0.62, holeR * 0.62);
    }
    painter.restore();
}

void DrawingStyle::boltHead(QPainter& painter, const QPointF& centre, double r) const {
    painter.save();
    // The washer face goes first, since the hexagon is painted over it and leaves only the rim
    // visible.
    disc(painter, centre, r * 1.18, steel(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r)), detail());
    painter.setPen(detail());
    painter.setBrush(darkSteel(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r)));
    painter.drawPolygon(hexagon(centre, r, 30));
    painter.setPen(fine());
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, r * 0.55, r * 0.55);
    painter.restore();
}

// Callers that need their old pen and brush afterwards must save the painter themselves, as
// boltHead does.
void DrawingStyle::disc(QPainter& painter, const QPointF& centre, double r, const QBrush& brush,
                        const QPen& pen) const {
    painter.setPen(pen);
    painter.setBrush(brush);
    painter.drawEllipse(centre, r, r);
}

// The radius reaches the corners, so the distance across the flats is about 1.73 times r. A start
// of 30 degrees puts corners at top and bottom.
QPolygonF DrawingStyle::hexagon(const QPointF& centre, double r, double startDegrees) {
    QPolygonF polygon;
    for (int i = 0; i < 6; ++i) polygon << onCircle(centre, r, (startDegrees + 60.0 * i) * kPi / 180.0);
    return polygon;
}

QPainterPath DrawingStyle::capsule(const QPointF& a, double ra, const QPointF& b, double rb) {
    const QPointF delta = b - a;
    const double distance = std::hypot(delta.x(), delta.y());
    QPainterPath path;
    // When one circle lies within the other there are no outer tangents, and the larger circle is
    // the whole outline. This also catches coinciding centres, so the division below never sees a
    // zero distance and acos stays within its range.
    if (distance <= std::abs(ra - rb)) {
        const bool aOuter = ra >= rb;
        path.addEllipse(aOuter ? a : b, aOuter ? ra : rb, aOuter ? ra : rb);
        return path;
    }
    const double theta = std::atan2(delta.y(), delta.x());
    // Angle between the line of centres and the tangent points. Equal radii give 90 degrees and
    // parallel sides; radii 30 and 10 at distance 40 give acos(0.5), 60 degrees, so b gets an arc
    // of 120 and a the remaining 240.
    const double phi = std::acos((ra - rb) / distance);
    const int steps = 48;
    QPolygonF hull;
    for (int i = 0; i <= steps; ++i) hull << onCircle(b, rb, theta - phi + 2 * phi * i / steps);
    // This arc starts at the angle where the one round b ended, so the edge joining them is one
    // tangent; closing the path adds the other. Both loops must run in the same direction or the
    // outline would cross itself.
    for (int i = 0; i <= steps; ++i) hull << onCircle(a, ra, theta + phi + (2 * kPi - 2 * phi) * i / steps);
    path.addPolygon(hull);
    path.closeSubpath();
    return path;
}
