#include "platform/DeviceRatio.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

namespace platform {

double DeviceRatio::Of(const QPainter& painter) {
    // The engine's device is the one the pixels land in: a widget's painting is redirected to
    // its window's backing store, or to the image it is rendered into.
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* device = engine && engine->paintDevice() ? engine->paintDevice() : painter.device();
    return device ? device->devicePixelRatioF() : 1.0;
}

}  // namespace platform
