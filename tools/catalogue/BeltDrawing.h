#pragma once

#include "DrawingStyle.h"
#include "DrawingSubject.h"

#include <QPointF>
#include <QRectF>

#include <string>

class QPainter;

// A belt drawn as a closed loop seen flat, with its teeth, ribs or cogs, and on the sheet a
// magnified section of its profile in a round detail view tied to the loop by a leader.
class BeltDrawing {
public:
    BeltDrawing(QPainter& painter, const DrawingStyle& style, DrawingSubject::Kind kind, const std::string& code);

    void drawSheet(const QRectF& area);
    // The loop alone, filling `box`, with a contact shadow.
    void drawLoop(const QRectF& box);

private:
    struct Loop {
        QPointF centre;
        double halfLength = 0;  // from the centre to each bend's centre
        double radius = 0;      // of the bends, to the belt's middle
        double thickness = 0;
    };
    struct Station {
        QPointF point;
        QPointF normal;  // outwards
    };

    void loop(const Loop& shape);
    void detail(const QPointF& centre, double r);
    void timingSection(const QRectF& box);
    void ribbedSection(const QRectF& box);
    void rawSection(const QRectF& box);
    static Station stationAt(const Loop& shape, double s);
    static QPointF offsetAt(const Loop& shape, double s, double offset);
    static double perimeter(const Loop& shape);
    static Loop fit(const QRectF& box, double thickness, double aspect);

    QPainter& m_painter;
    const DrawingStyle& m_style;
    DrawingSubject::Kind m_kind;
    double m_thickness;
    double m_aspect;  // half length over bend radius
};
