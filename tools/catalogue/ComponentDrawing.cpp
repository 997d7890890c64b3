/*
 * Draws a part as a technical sketch: a front view alone, or a front and a side view on one sheet.
 * drawSheet and drawFront work out a centre and a scale r, the length of one radius in painter
 * units; front() and side() then choose the routines for the kind of part. Sizes are mostly
 * fractions of r, so the picture scales as a whole. Later shapes cover earlier ones, so the order
 * of drawing matters. Several fractions occur in both the front and the side routine of a part and
 * must change together.
 */
#include "ComponentDrawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kViewGap = 0.55;  // between the front and the side view, in radii
using Kind = DrawingSubject::Kind;

QRectF around(const QPointF& centre, double r) { return QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r); }

// The painter's y axis points down, so angles grow clockwise: from a centre at (0, 0) with r = 10,
// 90 degrees gives (0, 10), below the centre, and -90 is straight up.
QPointF polar(const QPointF& centre, double r, double degrees) {
    const double radians = degrees * kPi / 180.0;
    return centre + QPointF(r * std::cos(radians), r * std::sin(radians));
}

// A ring of trapezoid teeth, as on a timing-belt sprocket.
QPolygonF sprocket(const QPointF& centre, double outer, double root, int teeth) {
    QPolygonF polygon;
    const double step = 360.0 / teeth;
    // Each tooth takes four points: root at the start of its step, outer at 0.2 and 0.5 of it,
    // root again at 0.7. The remaining 0.3 is the gap before the next tooth. With 26 teeth a step
    // is about 13.8 degrees and the polygon has 104 points.
    for (int i = 0; i < teeth; ++i) {
        const double a = i * step;
        polygon << polar(centre, root, a) << polar(centre, outer, a + step * 0.2)
                << polar(centre, outer, a + step * 0.5) << polar(centre, root, a + step * 0.7);
    }
    return polygon;
}

}  // namespace

ComponentDrawing::ComponentDrawing(QPainter& painter, const DrawingStyle& style, const PartShape& shape)
    : m_painter(painter), m_style(style), m_shape(shape) {}

// Works in radii first: the widths of both views and the gap add up, while the height runs from
// the higher top to the lower bottom, because the views share one horizontal axis.
void ComponentDrawing::drawSheet(const QRectF& area) {
    const QRectF frontView = m_shape.frontBounds();
    const QRectF sideView = m_shape.sideBounds();
    const double top = std::min(frontView.top(), sideView.top());
    const double bottom = std::max(frontView.bottom(), sideView.bottom());
    const double width = frontView.width() + kViewGap + sideView.width();
    const double margin = area.height() * 0.1;
    // Takes the smaller of the two scales so that the drawing fits both ways. For an area of 400
    // by 200 the margin is 20; views 3 radii wide and 2 high allow 360 / 3 = 120 and 160 / 2 = 80,
    // so r is 80.
    const double r = std::min((area.width() - 2 * margin) / width, (area.height() - 2 * margin) / (bottom - top));
    const double left = area.center().x() - width * r / 2;
    // The bounds are measured from the axis, not from a corner, so their left edge is subtracted
    // to make the view start at left. Vertically the middle of the bounds is centred: bounds from
    // -1 to 2 put the axis half a radius above the middle of the area.
    const QPointF centre(left - frontView.left() * r, area.center().y() - (top + bottom) / 2 * r);
    // Starts the side view one gap after the front view; subtracting its own left bound leaves
    // room for parts that stick out to the left of x, such as a bolt head.
    const double sideX = left + (frontView.width() + kViewGap) * r - sideView.left() * r;

    m_painter.save();
    // Drawn before the views, so the parts cover it. It passes the ends of the drawing by a fixed
    // 8 units that do not scale with r.
    m_painter.setPen(m_style.centreLine());
    m_painter.drawLine(QPointF(left - 8, centre.y()), QPointF(left + width * r + 8, centre.y()));
    m_painter.restore();
    front(centre, r);
    side(QPointF(sideX, centre.y()), r);
}

void ComponentDrawing::drawFront(const QRectF& box) {
    const QRectF bounds = m_shape.frontBounds();
    const double r = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    // Centres the bounds and not the axis, so a part with an arm to one side still sits in the
    // middle of the box.
    const QPointF centre = box.center() - bounds.center() * r;
    const QRectF footprint(centre + bounds.topLeft() * r, bounds.size() * r);
    // The footprint is stretched downwards by 6% of its height for the shadow, which has to be
    // painted before the part.
    m_style.shadow(m_painter, footprint.adjusted(0, 0, 0, footprint.height() * 0.06));
    front(centre, r);
}

// Plates and housings come before the pulley so that the pulley lies on top of them. Kinds without
// a case of their own are drawn as a plain pulley.
void ComponentDrawing::front(const QPointF& c, double r) {
    switch (m_shape.kind) {
    case Kind::Tensioner:
        tensionerPlate(c, r);
        pulleyFront(c, r);
        break;
    case Kind::AutoTensioner:
        springHousing(c, r);
        pulleyFront(c, r);
        break;
    case Kind::Damper:
        damperFront(c, r);
        break;
    case Kind::WaterPump:
        pumpFront(c, r);
        break;
    default:
        pulleyFront(c, r);
        break;
    }
}

// The axis point gives the left face of the pulley and the height of its centre; the routines
// build to both sides of that x. In the default case the bolt is as long as the pulley is wide, so
// its thread comes out at the far face.
void ComponentDrawing::side(const QPointF& axis, double r) {
    switch (m_shape.kind) {
    case Kind::Tensioner:
        tensionerSide(axis.x(), axis.y(), r);
        break;
    case Kind::AutoTensioner:
        autoTensionerSide(axis.x(), axis.y(), r);
        break;
    case Kind::Damper:
        damperSide(axis.x(), axis.y(), r);
        break;
    case Kind::WaterPump:
        pumpSide(axis.x(), axis.y(), r);
        break;
    default:
        pulleySide(axis.x(), axis.y(), r);
        boltSide(axis.x(), axis.y(), r, m_shape.width * r);
        break;
    }
}

// Stacks discs from the largest to the smallest, each leaving a ring of the one below in sight.
void ComponentDrawing::pulleyFront(const QPointF& c, double r) {
    QPainter& p = m_painter;
    m_style.disc(p, c, r, m_style.steel(around(c, r)), m_style.outline());
    // Without this the ring would be filled with the current brush and hide the disc under it.
    p.setBrush(Qt::NoBrush);
    p.setPen(m_style.fine());
    p.drawEllipse(c, r * 0.9, r * 0.9);
    if (m_shape.flanged) p.drawEllipse(c, r * 0.95, r * 0.95);
    m_style.disc(p, c, r * 0.68, m_style.recess(around(c, r * 0.68)), m_style.detail());
    if (!m_shape.flanged) m_style.boltCircle(p, c, r * 0.53, 5, r * 0.075, -90);
    m_style.disc(p, c, r * 0.36, m_style.darkSteel(around(c, r * 0.36)), m_style.detail());
    p.setBrush(Qt::NoBrush);
    p.setPen(m_style.fine());
    p.drawEllipse(c, r * 0.28, r * 0.28);
    m_style.disc(p, c, r * 0.21, m_style.steel(around(c, r * 0.21)), m_style.detail());
    m_style.boltHead(p, c, r * 0.12);
    m_style.centreCross(p, c, r);
}

// Draws the arm that carries the pulley. armEnd is in radii, so it is scaled before it is added to
// the centre, and the lug's angle is counted from armDegrees so that it turns with the arm: at 90
// degrees the lug lies at 190, to the left of the pivot and slightly above it.
void ComponentDrawing::tensionerPlate(const QPointF& c, double r) {
    QPainter& p = m_painter;
    const QPointF pivot = c + m_shape.armEnd() * r;
    const QPainterPath plate = DrawingStyle::capsule(c, r * 0.62, pivot, r * 0.4);
    p.setPen(m_style.outline());
    p.setBrush(m_style.plate(plate.boundingRect()));
    p.drawPath(plate);
    // The stop lug that keeps the arm from turning too far.
    const QPointF lug = polar(pivot, r * 0.4, m_shape.armDegrees + 100);
    p.setBrush(m_style.plate(around(lug, r * 0.1)));
    p.drawEllipse(lug, r * 0.09, r * 0.09);
    p.save();
    p.setPen(m_style.centreLine());
    p.drawLine(c, pivot);
    p.restore();
    m_style.disc(p, pivot, r * 0.27, m_style.steel(around(pivot, r * 0.27)), m_style.detail());
    m_style.boltHead(p, pivot, r * 0.15);
    m_style.centreCross(p, pivot, r * 0.27);
}

// Paints the housing, then the scale, then the arm over both, and the pointer last so that the arm
// does not hide it. Angles are offsets from armDegrees, so the whole group turns together.
void ComponentDrawing::springHousing(const QPointF& c, double r) {
    QPainter& p = m_painter;
    const QPointF housing = c + m_shape.armEnd() * r;
    const QPointF ear = polar(housing, r * 0.75, m_shape.armDegrees + 120);
    const QPainterPath base = DrawingStyle::capsule(housing, r * 0.8, ear, r * 0.22);
    p.setPen(m_style.outline());
    p.setBrush(m_style.plate(base.boundingRect()));
    p.drawPath(base);
    m_style.disc(p, ear, r * 0.09, QColor(0x2B, 0x36, 0x43), m_style.detail());
    p.setBrush(Qt::NoBrush);
    p.setPen(m_style.detail());
    p.drawEllipse(housing, r * 0.64, r * 0.64);
    // The wear scale the arm's pointer moves along.
    p.setPen(m_style.fine());
    // Seven ticks, 10 degrees apart, run from 150 to 210 degrees past the arm's angle, with the
    // pointer's 180 in the middle. The first, fourth and seventh start further in, at 0.66, and
    // are therefore longer.
    for (int i = 0; i <= 6; ++i) {
        const double angle = m_shape.armDegrees + 150 + i * 10;
        const double inner = i % 3 == 0 ? 0.66 : 0.7;
        p.drawLine(polar(housing, r * inner, angle), polar(housing, r * 0.77, angle));
    }
    const QPainterPath arm = DrawingStyle::capsule(c, r * 0.42, housing, r * 0.36);
    p.setPen(m_style.outline());
    p.setBrush(m_style.steel(arm.boundingRect()));
    p.drawPath(arm);
    QPolygonF pointer;
    // The tip at 0.62 stops just short of the circle at 0.64 and the ticks; the base is 20 degrees
    // wide at 0.38.
    pointer << polar(housing, r * 0.62, m_shape.armDegrees + 180) << polar(housing, r * 0.38, m_shape.armDegrees + 170)
            << polar(housing, r * 0.38, m_shape.armDegrees + 190);
    p.setPen(m_style.detail());
    p.setBrush(QColor(0xF2, 0x8C, 0x1E));
    p.drawPolygon(pointer);
    m_style.boltHead(p, housing, r * 0.17);
    m_style.centreCross(p, housing, r * 0.8);
}

void ComponentDrawing::damperFront(const QPointF& c, double r) {
    QPainter& p = m_painter;
    m_style.disc(p, c, r, m_style.steel(around(c, r)), m_style.outline());
    p.setBrush(Qt::NoBrush);
    p.setPen(m_style.fine());
    for (double groove : {0.96, 0.92, 0.88, 0.84}) p.drawEllipse(c, r * groove, r * groove);
    m_style.disc(p, c, r * 0.77, m_style.rubber(around(c, r * 0.77)), m_style.detail());
    m_style.disc(p, c, r * 0.7, m_style.steel(around(c, r * 0.7)), m_style.detail());
    // Passes one more than the shape's bolts, so a value of 4 gives 5.
    m_style.boltCircle(p, c, r * 0.48, m_shape.bolts + 1, r * 0.1, -90);
    m_style.disc(p, c, r * 0.3, m_style.recess(around(c, r * 0.3)), m_style.detail());
    m_style.boltCircle(p, c, r * 0.22, 4, r * 0.035, 45);
    m_style.disc(p, c, r * 0.13, QColor(0x2B, 0x36, 0x43), m_style.detail());
    p.setPen(m_style.detail());
    p.setBrush(QColor(0x2B, 0x36, 0x43));
    // The small rectangle reaches from 0.17 to 0.11 above the centre and so overlaps the edge of
    // the bore at 0.13; the same fill colour makes it read as a notch in the bore.
    p.drawRect(QRectF(c.x() - r * 0.035, c.y() - r * 0.17, r * 0.07, r * 0.06));
    m_style.centreCross(p, c, r);
}

void ComponentDrawing::pumpFront(const QPointF& c, double r) {
    QPainter& p = m_painter;
    // Holds the lugs between three and five whatever the shape says: 0 gives 3 and 8 gives 5.
    const int lugs = std::clamp(m_shape.bolts, 3, 5);
    QPainterPath body;
    body.addEllipse(c, r * 1.0, r * 1.0);
    std::vector<QPointF> lugCentres;
    for (int i = 0; i < lugs; ++i) {
        // Spreads the lugs evenly, starting at the top and turned by armDegrees. With four lugs
        // and no turn, the second is at -90 + 90 = 0 degrees, on the right.
        const QPointF lug = polar(c, r * 1.1, -90 + m_shape.armDegrees + 360.0 * i / lugs);
        lugCentres.push_back(lug);
        // Merging the outlines into one path avoids seams where the lugs meet the body.
        body = body.united(DrawingStyle::capsule(c, r * 0.6, lug, r * 0.19));
    }
    p.setPen(m_style.outline());
    p.setBrush(m_style.darkSteel(body.boundingRect()));
    p.drawPath(body);
    p.setBrush(Qt::NoBrush);
    p.setPen(m_style.fine());
    p.drawEllipse(c, r * 0.88, r * 0.88);
    for (const QPointF& lug : lugCentres) m_style.disc(p, lug, r * 0.085, QColor(0x2B, 0x36, 0x43), m_style.detail());
    // The outer radius, 0.74 for the sprocket or 0.52 for the plain hub, is half the height of the
    // drive in pumpSide.
    if (m_shape.sprocket) {
        const QPolygonF teeth = sprocket(c, r * 0.74, r * 0.67, 26);
        p.setPen(m_style.detail());
        p.setBrush(m_style.steel(teeth.boundingRect()));
        p.drawPolygon(teeth);
        m_style.disc(p, c, r * 0.55, m_style.recess(around(c, r * 0.55)), m_style.detail());
        m_style.boltCircle(p, c, r * 0.4, 5, r * 0.07, -90);
        m_style.disc(p, c, r * 0.24, m_style.steel(around(c, r * 0.24)), m_style.detail());
    } else {
        m_style.disc(p, c, r * 0.52, m_style.steel(around(c, r * 0.52)), m_style.outline());
        m_style.boltCircle(p, c, r * 0.36, 4, r * 0.065, 45);
        m_style.disc(p, c, r * 0.18, m_style.recess(around(c, r * 0.18)), m_style.detail());
    }
    m_style.boltHead(p, c, r * 0.11);
    m_style.centreCross(p, c, r * 1.1);
}

// x is the left face and y the axis. The hidden lines show what lies inside: the box at 0.36 above
// and below the axis matches the dark disc of pulleyFront.
void ComponentDrawing::pulleySide(double x, double y, double r) {
    QPainter& p = m_painter;
    const double w = m_shape.width * r;
    const QRectF body(x, y - r, w, 2 * r);
    p.setPen(m_style.outline());
    p.setBrush(m_style.steelSide(body));
    p.drawRoundedRect(body, r * 0.04, r * 0.04);
    if (m_shape.flanged) {
        p.setBrush(m_style.steelSide(body));
        // Each flange is 0.06 thick, overlaps the body by 0.01 to leave no gap, stands 0.05
        // outside it and rises 0.06 above the rim.
        p.drawRect(QRectF(x - r * 0.05, y - r * 1.06, r * 0.06, r * 2.12));
        p.drawRect(QRectF(x + w - r * 0.01, y - r * 1.06, r * 0.06, r * 2.12));
    }
    p.setPen(m_style.fine());
    p.drawLine(QPointF(x + r * 0.05, y - r), QPointF(x + r * 0.05, y + r));
    p.drawLine(QPointF(x + w - r * 0.05, y - r), QPointF(x + w - r * 0.05, y + r));
    p.setPen(m_style.hidden());
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(x + w * 0.1, y - r * 0.36, w * 0.8, r * 0.72));
    p.drawLine(QPointF(x, y - r * 0.2), QPointF(x + w, y - r * 0.2));
    p.drawLine(QPointF(x, y + r * 0.2), QPointF(x + w, y + r * 0.2));
}

// x is the face the head rests on, so the head lies to its left, and length is the thickness the
// bolt passes through. The thread starts at x + length; the shank between them is not drawn.
void ComponentDrawing::boltSide(double x, double y, double r, double length) {
    QPainter& p = m_painter;
    const QRectF head(x - r * 0.14, y - r * 0.13, r * 0.14, r * 0.26);
    p.setPen(m_style.detail());
    p.setBrush(m_style.darkSteel(head));
    p.drawRect(head);
    p.setPen(m_style.fine());
    p.drawLine(QPointF(head.left(), y - r * 0.045), QPointF(head.right(), y - r * 0.045));
    p.drawLine(QPointF(head.left(), y + r * 0.045), QPointF(head.right(), y + r * 0.045));
    const QRectF thread(x + length, y - r * 0.07, r * 0.2, r * 0.14);
    p.setPen(m_style.detail());
    p.setBrush(m_style.steelSide(thread));
    p.drawRect(thread);
    p.setPen(m_style.fine());
    for (double t = thread.left() + r * 0.04; t < thread.right(); t += r * 0.04)
        p.drawLine(QPointF(t, thread.top()), QPointF(t - r * 0.02, thread.bottom()));
}

void ComponentDrawing::tensionerSide(double x, double y, double r) {
    QPainter& p = m_painter;
    const double w = m_shape.width * r;
    const double pivotY = y + m_shape.armEnd().y() * r;
    // Uses the radii of tensionerPlate: 0.62 above the axis and 0.4 below the pivot, together
    // 1.02. A pivot 1.2 radii below the axis gives a height of 2.22, which ends at 1.6, or 0.4
    // past the pivot.
    const QRectF plate(x + w + r * 0.04, y - r * 0.62, r * 0.13, pivotY - y + r * 1.02);
    p.setPen(m_style.outline());
    p.setBrush(m_style.plate(plate));
    p.drawRoundedRect(plate, r * 0.03, r * 0.03);
    pulleySide(x, y, r);
    // 0.17 is the gap of 0.04 plus the plate's 0.13, so the thread appears right behind the plate.
    boltSide(x, y, r, w + r * 0.17);
    const QRectF boss(plate.left() - r * 0.1, pivotY - r * 0.27, r * 0.1, r * 0.54);
    p.setPen(m_style.detail());
    p.setBrush(m_style.steelSide(boss));
    p.drawRect(boss);
    boltSide(boss.left(), pivotY, r, boss.width() + plate.width());
    p.save();
    p.setPen(m_style.centreLine());
    p.drawLine(QPointF(x - r * 0.3, pivotY), QPointF(plate.right() + r * 0.35, pivotY));
    p.restore();
}

void ComponentDrawing::autoTensionerSide(double x, double y, double r) {
    QPainter& p = m_painter;
    const double w = m_shape.width * r;
    const double housingY = y + m_shape.armEnd().y() * r;
    // Begins 0.18 behind the pulley, which is just where the arm, starting at 0.03 and 0.15 thick,
    // ends. Its height is twice the 0.8 radius used in springHousing.
    const QRectF housing(x + w + r * 0.18, housingY - r * 0.8, r * 0.8, r * 1.6);
    p.setPen(m_style.outline());
    p.setBrush(m_style.plate(housing));
    p.drawRoundedRect(housing, r * 0.08, r * 0.08);
    p.setPen(m_style.hidden());
    // Four slanted hidden lines at the fifths of the width suggest the spring inside.
    for (int i = 1; i <= 4; ++i) {
        const double cx = housing.left() + housing.width() * i / 5;
        p.drawLine(QPointF(cx, housing.top() + r * 0.16), QPointF(cx - r * 0.08, housing.bottom() - r * 0.16));
    }
    // The 0.78 is the arm's 0.42 above the axis plus 0.36 below the housing's centre, the same
    // radii as in springHousing.
    const QRectF arm(x + w + r * 0.03, y - r * 0.42, r * 0.15, housingY - y + r * 0.78);
    p.setPen(m_style.outline());
    p.setBrush(m_style.steelSide(arm));
    p.drawRect(arm);
    pulleySide(x, y, r);
    boltSide(x, y, r, w + r * 0.18);
    boltSide(arm.left(), housingY, r, arm.width() + housing.width());
    p.save();
    p.setPen(m_style.centreLine());
    p.drawLine(QPointF(x - r * 0.3, housingY), QPointF(housing.right() + r * 0.4, housingY));
    p.restore();
}

// The width is a fixed 0.58 of the radius; the shape's own width is not used here.
void ComponentDrawing::damperSide(double x, double y, double r) {
    QPainter& p = m_painter;
    const double w = r * 0.58;
    const int ribs = 6;
    QPolygonF outline;
    // Even points are grooves at 0.92 and odd ones are rib tips at the full radius. Six ribs need
    // 13 points, and both ends fall on a groove.
    for (int k = 0; k <= 2 * ribs; ++k) outline << QPointF(x + w * k / (2 * ribs), y - (k % 2 == 0 ? r * 0.92 : r));
    // Runs backwards so that the outline continues along the bottom from right to left and does
    // not cross itself.
    for (int k = 2 * ribs; k >= 0; --k) outline << QPointF(x + w * k / (2 * ribs), y + (k % 2 == 0 ? r * 0.92 : r));
    const QRectF hub(x + w, y - r * 0.42, r * 0.42, r * 0.84);
    p.setPen(m_style.outline());
    p.setBrush(m_style.steelSide(hub));
    p.drawRect(hub);
    p.setBrush(m_style.steelSide(outline.boundingRect()));
    p.drawPolygon(outline);
    p.setPen(m_style.hidden());
    // These heights repeat the ring between 0.7 and 0.77 in damperFront; the pair at 0.13 is the
    // bore, which runs on through the hub.
    for (double level : {-0.77, -0.7, 0.7, 0.77}) p.drawLine(QPointF(x, y + level * r), QPointF(x + w, y + level * r));
    for (double level : {-0.13, 0.13}) p.drawLine(QPointF(x, y + level * r), QPointF(hub.right(), y + level * r));
    p.setPen(m_style.fine());
    p.drawLine(QPointF(x + w * 0.5 / ribs, y - r * 0.92), QPointF(x + w * 0.5 / ribs, y + r * 0.92));
}

// Builds outwards from the flange: impeller and vanes to its right, nose, shaft and drive to its
// left. The edges are meant to meet, as with the flange ending at 0.46 where the impeller begins,
// so moving one piece means moving its neighbours.
void ComponentDrawing::pumpSide(double x, double y, double r) {
    QPainter& p = m_painter;
    const QRectF impeller(x + r * 0.46, y - r * 0.78, r * 0.1, r * 1.56);
    p.setPen(m_style.detail());
    // Five vanes, 0.3 apart, reach 0.65 from the axis and so stay within the impeller's 0.78.
    for (int k = -2; k <= 2; ++k) {
        const QRectF vane(impeller.right(), y + k * r * 0.3 - r * 0.05, r * 0.3, r * 0.1);
        p.setBrush(m_style.steelSide(vane));
        p.drawRect(vane);
    }
    p.setPen(m_style.outline());
    p.setBrush(m_style.steelSide(impeller));
    p.drawRect(impeller);
    QPolygonF nose;
    nose << QPointF(x - r * 0.02, y - r * 0.3) << QPointF(x + r * 0.32, y - r * 0.42)
         << QPointF(x + r * 0.32, y + r * 0.42) << QPointF(x - r * 0.02, y + r * 0.3);
    p.setBrush(m_style.darkSteel(nose.boundingRect()));
    p.drawPolygon(nose);
    const QRectF flange(x + r * 0.32, y - r * 1.28, r * 0.14, r * 2.56);
    p.setBrush(m_style.darkSteel(flange));
    p.drawRoundedRect(flange, r * 0.03, r * 0.03);
    p.setPen(m_style.fine());
    p.drawLine(QPointF(flange.right(), flange.top() + r * 0.1), QPointF(flange.right(), flange.bottom() - r * 0.1));
    const QRectF shaft(x - r * 0.42, y - r * 0.09, r * 0.42, r * 0.18);
    p.setPen(m_style.detail());
    p.setBrush(m_style.steelSide(shaft));
    p.drawRect(shaft);
    // Either drive ends at 0.42 left of x, where the shaft starts, so the two touch.
    const QRectF drive = m_shape.sprocket ? QRectF(x - r * 0.66, y - r * 0.74, r * 0.24, r * 1.48)
                                          : QRectF(x - r * 0.54, y - r * 0.52, r * 0.12, r * 1.04);
    p.setPen(m_style.outline());
    p.setBrush(m_style.steelSide(drive));
    p.drawRect(drive);
    if (m_shape.sprocket) {
        p.setPen(m_style.fine());
        for (int k = -5; k <= 5; ++k) {
            // Projects points 15 degrees apart on the rim onto the side view, which crowds the
            // lines towards the top and bottom as on a real cylinder: k = 1 lies about 0.19 radii
            // from the axis and k = 5 about 0.71. A k of 6 would fall on the edge itself.
            const double ty = y + std::sin(k * kPi / 12) * r * 0.74;
            p.drawLine(QPointF(drive.left(), ty), QPointF(drive.right(), ty));
        }
    }
}
