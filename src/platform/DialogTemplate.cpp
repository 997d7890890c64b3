#include "platform/DialogTemplate.h"

namespace platform {

int DluToPixelsX(int dlu) { return dlu * 6 / 4; }

int DluToPixelsY(int dlu) { return dlu * 13 / 8; }

QRect ControlTemplate::PixelRect() const {
    if (units == Units::Pixels) return rect;
    return QRect(DluToPixelsX(rect.x()), DluToPixelsY(rect.y()), DluToPixelsX(rect.width()),
                 DluToPixelsY(rect.height()));
}

QSize DialogTemplate::PixelSize() const {
    if (units == Units::Pixels) return size;
    return QSize(DluToPixelsX(size.width()), DluToPixelsY(size.height()));
}

const ControlTemplate* DialogTemplate::Find(int controlId) const {
    for (const ControlTemplate& control : controls)
        if (control.id == controlId) return &control;
    return nullptr;
}

}  // namespace platform
