#pragma once

class QPainter;
class QSize;

namespace platform {

// How many device pixels a design pixel takes where a painter paints: 2 on a screen of twice the
// pixel density (or QT_SCALE_FACTOR=2), also when a widget is rendered into an image of that ratio.
class DeviceRatio {
public:
    static double Of(const QPainter& painter);
    // Whether a picture of `pixels` drawn into `target` design pixels at that ratio puts each of
    // its pixels on one device pixel; where not, it is drawn smoothly scaled.
    static bool LandsOneToOne(double ratio, const QSize& target, const QSize& pixels);
};

}  // namespace platform
