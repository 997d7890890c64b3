#pragma once

class QPainter;

namespace platform {

// How many device pixels a design pixel takes where a painter paints: 2 on a screen of twice the
// pixel density (or QT_SCALE_FACTOR=2), also when a widget is rendered into an image of that ratio.
class DeviceRatio {
public:
    static double Of(const QPainter& painter);
};

}  // namespace platform
