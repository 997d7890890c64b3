#pragma once

#include "DrawingStyle.h"
#include "DrawingSubject.h"

#include <QRectF>

class QPainter;

// A kit laid out on a tray as it comes in its box: the belts as loops on the left, the
// tensioners, pulleys and pump side by side on the right, each with its contact shadow.
class KitLayoutDrawing {
public:
    KitLayoutDrawing(QPainter& painter, const DrawingStyle& style, const DrawingSubject& kit);

    void draw(const QRectF& area);

private:
    void drawBelts(const QRectF& box);
    void drawComponents(const QRectF& box);

    QPainter& m_painter;
    const DrawingStyle& m_style;
    const DrawingSubject& m_kit;
};
