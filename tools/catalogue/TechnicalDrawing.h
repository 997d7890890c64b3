#pragma once

#include "DrawingSubject.h"

#include <QImage>
#include <QSize>

// Renders the picture of a subject at a size: the same drawing at every size, so a thumbnail is
// the full picture made small (its lines kept at least a pixel wide). Deterministic: the same
// subject and size give the same pixels.
class TechnicalDrawing {
public:
    // The size the drawing is composed for; other sizes scale it.
    static QSize designSize(const DrawingSubject& subject, bool kitPicture);
    static QImage render(const DrawingSubject& subject, bool kitPicture, const QSize& size);
    // The largest size with the drawing's proportions that fits in `box`.
    static QSize fitted(const QSize& design, const QSize& box);
};
