/*
 * Composes a drawing in fixed design coordinates and lets the painter stretch it to the requested
 * image. The subject's kind picks the drawing class, while kitPicture picks only the sheet size,
 * so callers keep the two in step.
 */
#include "TechnicalDrawing.h"

#include "BeltDrawing.h"
#include "ComponentDrawing.h"
#include "DrawingStyle.h"
#include "KitLayoutDrawing.h"
#include "PartShape.h"

#include <QPainter>

namespace {

using Kind = DrawingSubject::Kind;

const QSize kComponentSheet(480, 340);
const QSize kKitPicture(600, 340);

bool isBelt(Kind kind) { return kind == Kind::TimingBelt || kind == Kind::RibbedBelt || kind == Kind::RawBelt; }

}  // namespace

QSize TechnicalDrawing::designSize(const DrawingSubject& /*subject*/, bool kitPicture) {
    return kitPicture ? kKitPicture : kComponentSheet;
}

// With a 100 x 100 box, a 480 x 340 design gives 100 x 70: the width limits, and 70.8 loses its
// fraction.
QSize TechnicalDrawing::fitted(const QSize& design, const QSize& box) {
    return design.scaled(box, Qt::KeepAspectRatio);
}

QImage TechnicalDrawing::render(const DrawingSubject& subject, bool kitPicture, const QSize& size) {
    const QSize design = designSize(subject, kitPicture);
    QImage image(size, QImage::Format_RGB32);
    image.fill(DrawingStyle::paper());
    const double scale = static_cast<double>(size.width()) / design.width();
    const DrawingStyle style(scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Height gets its own factor so that a rounded size is still filled to the edge: 100 x 70
    // scales by 0.208 across and 0.206 down.
    painter.scale(scale, static_cast<double>(size.height()) / design.height());
    const QRectF area(QPointF(0, 0), QSizeF(design));

    if (subject.kind == Kind::Kit) {
        KitLayoutDrawing(painter, style, subject).draw(area);
    } else {
        // A sheet: a thin border round the views.
        painter.save();
        // The surrounding save and restore keep this pen and brush out of the views drawn next.
        painter.setPen(QPen(QColor(0xC5, 0xD0, 0xDC), style.fine().widthF()));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(area.adjusted(6, 6, -6, -6));
        painter.restore();
        if (isBelt(subject.kind))
            BeltDrawing(painter, style, subject.kind, subject.code).drawSheet(area);
        else
            ComponentDrawing(painter, style, PartShape::of(subject.kind, subject.code)).drawSheet(area);
    }
    return image;
}
