#pragma once

#include "DrawingSubject.h"

#include <QPointF>
#include <QRectF>

#include <string>

// The proportions of one drawn part, in units of its main pulley's radius: where the arm of a
// tensioner points, how many bolts a hub has, how wide the belt runs. Taken from the part's
// code, so each part keeps its own look in every picture that shows it.
struct PartShape {
    DrawingSubject::Kind kind = DrawingSubject::Kind::Idler;
    double armDegrees = 40;  // direction from the pulley to the pivot or spring housing
    double armLength = 1.4;
    int bolts = 4;
    double width = 0.5;     // the pulley's width seen from the side
    bool sprocket = false;  // a water pump driven by the timing belt
    bool flanged = false;   // an idler with guiding flanges

    static PartShape of(DrawingSubject::Kind kind, const std::string& code);
    static std::uint64_t seedOf(const std::string& code);

    // The front view's bounds round the pulley centre, in radii.
    QRectF frontBounds() const;
    // The side view's bounds, its left edge at 0 and the pulley axis at y 0, in radii.
    QRectF sideBounds() const;
    // The pivot or spring housing centre, in radii from the pulley centre.
    QPointF armEnd() const;
};
