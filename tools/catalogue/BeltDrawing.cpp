/*
 * Draws a belt as a flat closed loop of two straight runs and two half-circle bends, and on a
 * sheet adds a round magnified section joined to it by a line. The constructor fixes thickness and
 * proportions from the kind and code; fit then scales them to a box, and the resulting Loop is
 * handed to every later step. Teeth and the line's anchor are placed by distance along the belt's
 * middle, which stationAt turns into a point and an outward normal. The kind selects both the
 * loop's surface marks and the section shown in the detail.
 */
#include "BeltDrawing.h"

#include "PartShape.h"
#include "Rng.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
using Kind = DrawingSubject::Kind;

// The corner radius is half the height, which turns the ends into half circles around points
// halfLength either side of the centre.
QPainterPath stadium(const QPointF& centre, double halfLength, double radius) {
    QPainterPath path;
    path.addRoundedRect(QRectF(centre.x() - halfLength - radius, centre.y() - radius, 2 * (halfLength + radius),
                               2 * radius),
                        radius, radius);
    return path;
}

// A quarter turn that keeps the length; which side it points to depends on the direction of v.
QPointF perpendicular(const QPointF& v) { return QPointF(-v.y(), v.x()); }

}  // namespace

BeltDrawing::BeltDrawing(QPainter& painter, const DrawingStyle& style, Kind kind, const std::string& code)
    : m_painter(painter), m_style(style), m_kind(kind) {
    // The code seeds the generator, so the proportions follow from the part and not from the order
    // of drawing.
    Rng rng(PartShape::seedOf(code));
    m_thickness = kind == Kind::RawBelt ? 14 : kind == Kind::TimingBelt ? 12 : 11;
    // A draw of 30 gives 0.5 + 0.30 = 0.8, a straight run 1.6 times the bend radius.
    m_aspect = 0.5 + rng.below(60) / 100.0;
}

// Solves the outer size for the radius in each direction and takes the smaller, so the whole belt
// fits. A 200 by 100 box with thickness 12 and aspect 0.5 allows 62.7 by width and 44 by height;
// radius 44 and halfLength 22 give an outer size of 144 by 100. The box must be larger than the
// thickness both ways, or the radius is not positive.
BeltDrawing::Loop BeltDrawing::fit(const QRectF& box, double thickness, double aspect) {
    // Outer size: 2 (halfLength + radius) + thickness wide, 2 radius + thickness high.
    const double byWidth = (box.width() - thickness) / (2 * (aspect + 1));
    const double byHeight = (box.height() - thickness) / 2;
    Loop shape;
    shape.radius = std::min(byWidth, byHeight);
    shape.thickness = thickness;
    shape.halfLength = shape.radius * aspect;
    shape.centre = box.center();
    return shape;
}

void BeltDrawing::drawSheet(const QRectF& area) {
    const double margin = area.height() * 0.1;
    // The loop's box ends at 60% of the width, leaving the rest for the detail view.
    const QRectF loopBox(area.left() + margin, area.top() + margin, area.width() * 0.6 - margin,
                         area.height() - 2 * margin);
    const Loop shape = fit(loopBox, m_thickness, m_aspect);
    loop(shape);
    const double r = std::min(area.width() * 0.15, area.height() * 0.24);
    const QPointF detailCentre(area.right() - margin - r, area.top() + area.height() * 0.42);
    // Past the whole upper run and 0.3 of the way round the right bend, which is 54 degrees on
    // from its top: the upper right, facing the detail.
    const Station anchor = stationAt(shape, 2 * shape.halfLength + shape.radius * kPi * 0.3);
    m_painter.save();
    m_painter.setPen(m_style.fine());
    m_painter.setBrush(Qt::NoBrush);
    const QPointF toward = detailCentre - anchor.point;
    const double distance = std::hypot(toward.x(), toward.y());
    m_painter.drawEllipse(anchor.point, shape.thickness * 0.9, shape.thickness * 0.9);
    // Dividing by the distance turns each length into a share of the way, so the line runs from
    // the rim of the small ring to the rim of the detail circle and enters neither. The two
    // centres must not coincide.
    m_painter.drawLine(anchor.point + toward * (shape.thickness * 0.9 / distance),
                       detailCentre - toward * (r / distance));
    m_painter.restore();
    detail(detailCentre, r);
}

void BeltDrawing::drawLoop(const QRectF& box) {
    const Loop shape = fit(box, m_thickness, m_aspect);
    const double outer = shape.radius + shape.thickness / 2;
    // Drawn before the loop so that the belt covers it; the factor 1.06 lets it reach a little
    // below the belt's lower edge.
    m_style.shadow(m_painter, QRectF(shape.centre.x() - shape.halfLength - outer, shape.centre.y() - outer,
                                     2 * (shape.halfLength + outer), 2 * outer * 1.06));
    loop(shape);
}

// Must equal the total in stationAt, or teeth spaced by it would not meet evenly where the loop
// closes.
double BeltDrawing::perimeter(const Loop& shape) { return 4 * shape.halfLength + 2 * kPi * shape.radius; }

BeltDrawing::Station BeltDrawing::stationAt(const Loop& shape, double s) {
    // Along the belt's middle, clockwise from the left end of the upper run.
    const double r = shape.radius;
    const double run = 2 * shape.halfLength;
    const double bend = kPi * r;
    const double total = 2 * run + 2 * bend;
    // The second fmod brings negative distances into range: with a total of 100, -5 becomes 95.
    // The first tooth needs this, as its left corners lie before zero.
    s = std::fmod(std::fmod(s, total) + total, total);
    const QPointF left(shape.centre.x() - shape.halfLength, shape.centre.y());
    const QPointF right(shape.centre.x() + shape.halfLength, shape.centre.y());
    if (s < run) return {QPointF(left.x() + s, shape.centre.y() - r), QPointF(0, -1)};
    s -= run;
    if (s < bend) {
        // The angle runs from -90 to 90 degrees; with y growing downwards that goes clockwise from
        // the top of the bend to its bottom.
        const double a = -kPi / 2 + s / r;
        const QPointF n(std::cos(a), std::sin(a));
        return {right + n * r, n};
    }
    s -= bend;
    if (s < run) return {QPointF(right.x() - s, shape.centre.y() + r), QPointF(0, 1)};
    s -= run;
    // Continues from 90 to 270 degrees, back to the start of the upper run.
    const double a = kPi / 2 + s / r;
    const QPointF n(std::cos(a), std::sin(a));
    return {left + n * r, n};
}

// Positive offsets lie outside the belt's middle and negative ones inside it.
QPointF BeltDrawing::offsetAt(const Loop& shape, double s, double offset) {
    const Station station = stationAt(shape, s);
    return station.point + station.normal * offset;
}

void BeltDrawing::loop(const Loop& shape) {
    QPainter& p = m_painter;
    const double half = shape.thickness / 2;
    QPainterPath ring = stadium(shape.centre, shape.halfLength, shape.radius + half);
    ring.addPath(stadium(shape.centre, shape.halfLength, shape.radius - half));
    // Points within the inner outline lie inside both shapes, so the odd-even rule leaves them
    // unfilled and the loop gets its hole.
    ring.setFillRule(Qt::OddEvenFill);
    const QRectF bounds = ring.boundingRect();
    p.setPen(m_style.outline());
    p.setBrush(m_style.rubber(bounds));

    if (m_kind == Kind::TimingBelt || m_kind == Kind::RawBelt) {
        // Teeth (or cogs) on the inside of the loop, drawn first so the belt body covers their roots.
        const double pitch = m_kind == Kind::TimingBelt ? shape.thickness * 1.05 : shape.thickness * 1.2;
        const double depth = m_kind == Kind::TimingBelt ? shape.thickness * 0.45 : shape.thickness * 0.35;
        const double length = perimeter(shape);
        // Rounding down to a whole count and stretching the step closes the loop without a partial
        // tooth. A length of 364.5 at pitch 12.6 gives 28 teeth, 13.02 apart. The minimum of 8
        // applies to very short loops and makes the step smaller than the pitch.
        const int count = std::max(8, static_cast<int>(length / pitch));
        const double step = length / count;
        QPainterPath teeth;
        for (int i = 0; i < count; ++i) {
            const double s = step * i;
            QPolygonF tooth;
            // The root is 0.64 of a step wide and starts 0.5 within the belt body, so no gap shows
            // at the joint; the tip narrows to 0.4 of a step.
            tooth << offsetAt(shape, s - step * 0.32, -half + 0.5) << offsetAt(shape, s + step * 0.32, -half + 0.5)
                  << offsetAt(shape, s + step * 0.2, -half - depth) << offsetAt(shape, s - step * 0.2, -half - depth);
            teeth.addPolygon(tooth);
            // addPolygon leaves the outline open, and the flank from the last tip corner back to
            // the root would go unstroked.
            teeth.closeSubpath();
        }
        // Restoring afterwards brings back the outline pen for the ring.
        p.save();
        p.setPen(m_style.detail());
        p.setBrush(m_style.rubber(bounds));
        p.drawPath(teeth);
        p.restore();
    }
    p.drawPath(ring);

    p.save();
    p.setBrush(Qt::NoBrush);
    if (m_kind == Kind::RibbedBelt) {
        QPen rib(QColor(0x8A, 0x94, 0xA1), std::max(0.6, m_style.fine().widthF()));
        p.setPen(rib);
        // Three lines divide the band into quarters: for thickness 11 they lie 2.75, 5.5 and 8.25
        // from the inner edge.
        for (int k = 1; k <= 3; ++k)
            p.drawPath(stadium(shape.centre, shape.halfLength, shape.radius - half + shape.thickness * k / 4));
    } else {
        // The tension cords, seen through the edge.
        QPen cord(QColor(0x9A, 0xA6, 0xB4), std::max(0.6, m_style.fine().widthF()));
        // Dash lengths count in pen widths, so the pattern scales with the line.
        cord.setDashPattern({2, 2});
        p.setPen(cord);
        p.drawPath(stadium(shape.centre, shape.halfLength, shape.radius + half * 0.2));
    }
    p.restore();
}

void BeltDrawing::detail(const QPointF& centre, double r) {
    QPainter& p = m_painter;
    p.save();
    p.setPen(QPen(QColor(0x7C, 0x93, 0xAD), std::max(1.0, m_style.detail().widthF())));
    p.setBrush(QColor(0xF4, 0xF7, 0xFA));
    p.drawEllipse(centre, r, r);
    // Clipping one unit inside the circle keeps the section from painting over the rim. The
    // sections may therefore run past their box; the restore at the end lifts the clip.
    QPainterPath clip;
    clip.addEllipse(centre, r - 1, r - 1);
    p.setClipPath(clip);
    const QRectF box(centre.x() - r * 0.8, centre.y() - r * 0.45, r * 1.6, r * 0.9);
    switch (m_kind) {
    case Kind::TimingBelt:
        timingSection(box);
        break;
    case Kind::RibbedBelt:
        ribbedSection(box);
        break;
    default:
        rawSection(box);
        break;
    }
    p.restore();
}

void BeltDrawing::timingSection(const QRectF& box) {
    // Lengthwise section: the back, the cords, and trapezoid teeth below.
    QPainter& p = m_painter;
    const double back = box.height() * 0.45;
    const double tooth = box.height() * 0.4;
    const double pitch = box.width() / 3;
    QPolygonF profile;
    profile << QPointF(box.left() - pitch, box.top()) << QPointF(box.right() + pitch, box.top());
    // Walks the lower edge from right to left, one tooth per pitch, to meet the top edge drawn
    // left to right. The profile starts and ends beyond the box, and as the box is 1.6 r wide its
    // cut ends fall outside the clip circle.
    for (double x = box.right() + pitch; x > box.left() - 2 * pitch; x -= pitch) {
        profile << QPointF(x, box.top() + back) << QPointF(x - pitch * 0.18, box.top() + back)
                << QPointF(x - pitch * 0.3, box.top() + back + tooth)
                << QPointF(x - pitch * 0.7, box.top() + back + tooth) << QPointF(x - pitch * 0.82, box.top() + back);
    }
    p.setPen(m_style.outline());
    p.setBrush(m_style.rubber(box));
    p.drawPolygon(profile);
    QPen cord(QColor(0xC9, 0xD2, 0xDC), std::max(1.0, box.height() * 0.05));
    cord.setDashPattern({1.5, 1.5});
    p.setPen(cord);
    p.drawLine(QPointF(box.left() - pitch, box.top() + back * 0.6),
               QPointF(box.right() + pitch, box.top() + back * 0.6));
}

void BeltDrawing::ribbedSection(const QRectF& box) {
    // Cross-section: a flat back over a row of V ribs.
    QPainter& p = m_painter;
    const int ribs = 5;
    const double back = box.height() * 0.42;
    const double width = box.width() * 0.9;
    const double left = box.center().x() - width / 2;
    QPolygonF profile;
    profile << QPointF(left, box.top()) << QPointF(left + width, box.top()) << QPointF(left + width, box.top() + back);
    // Each pass adds a rib's tip and the valley to its left. With left at 0 and width 100, the
    // first adds 90 and 80, and the last adds 10 and 0, which is the lower left corner, so the
    // polygon closes straight up the side.
    for (int k = ribs; k > 0; --k) {
        const double right = left + width * k / ribs;
        const double step = width / ribs;
        profile << QPointF(right - step * 0.5, box.top() + back + box.height() * 0.36)
                << QPointF(right - step, box.top() + back);
    }
    p.setPen(m_style.outline());
    p.setBrush(m_style.rubber(box));
    p.drawPolygon(profile);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC9, 0xD2, 0xDC));
    const double cordR = box.height() * 0.045;
    // Centres three radii apart leave a gap of one radius between cords.
    for (double x = left + width * 0.06; x < left + width * 0.96; x += cordR * 3)
        p.drawEllipse(QPointF(x, box.top() + back * 0.62), cordR, cordR);
}

void BeltDrawing::rawSection(const QRectF& box) {
    // Cross-section of a raw-edge V belt: a trapezoid with the cord line and the bare flanks.
    QPainter& p = m_painter;
    const double top = box.width() * 0.8;
    const double bottom = top * 0.5;
    const QPointF c = box.center();
    // The corner order is top left, top right, bottom right, bottom left; the flank loop below
    // picks its ends by these indices.
    QPolygonF profile;
    profile << QPointF(c.x() - top / 2, box.top()) << QPointF(c.x() + top / 2, box.top())
            << QPointF(c.x() + bottom / 2, box.bottom() + box.height() * 0.2)
            << QPointF(c.x() - bottom / 2, box.bottom() + box.height() * 0.2);
    p.setPen(m_style.outline());
    p.setBrush(m_style.rubber(box));
    p.drawPolygon(profile);
    // The bare flanks: a lighter line just inside each slanted side.
    p.setPen(QPen(QColor(0x6A, 0x74, 0x80), std::max(1.0, box.height() * 0.05)));
    for (int side = 0; side < 2; ++side) {
        // Within this loop top and bottom are corner points and hide the widths of the same names.
        const QPointF top = profile[side == 0 ? 0 : 1];
        const QPointF bottom = profile[side == 0 ? 3 : 2];
        const QPointF along = (bottom - top) / std::hypot(bottom.x() - top.x(), bottom.y() - top.y());
        QPointF inward = perpendicular(along) * box.height() * 0.08;
        // The quarter turn points left on both flanks, so the left one has to be flipped towards
        // the centre.
        if (QPointF::dotProduct(inward, c - top) < 0) inward = -inward;
        // Both ends are pulled in along the flank to keep the line off the top and bottom edges.
        p.drawLine(top + inward + along * box.height() * 0.05, bottom + inward - along * box.height() * 0.05);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC9, 0xD2, 0xDC));
    const double cordR = box.height() * 0.05;
    for (double x = c.x() - top * 0.36; x < c.x() + top * 0.38; x += cordR * 3)
        p.drawEllipse(QPointF(x, box.top() + box.height() * 0.28), cordR, cordR);
}
