#include "platform/DeviceRatio.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QSize>
#include <QtMath>

namespace platform {

double DeviceRatio::Of(const QPainter& painter) {
    // The engine's device is the one the pixels land in: a widget's painting is redirected to
    // its window's backing store, or to the image it is rendered into.
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* device = engine && engine->paintDevice() ? engine->paintDevice() : painter.device();
    return device ? device->devicePixelRatioF() : 1.0;
}

bool DeviceRatio::LandsOneToOne(double ratio, const QSize& target, const QSize& pixels) {
    return qRound(target.width() * ratio) == pixels.width() && qRound(target.height() * ratio) == pixels.height();
}

}  // namespace platform
