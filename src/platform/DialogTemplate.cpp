/*
 * Builds control descriptions and converts their measures to pixels on request, leaving the stored
 * numbers unchanged. Picture and List go through Make, which leaves the units at their default,
 * dialog units.
 */
#include "platform/DialogTemplate.h"

namespace platform {

int DluToPixelsX(int dlu) { return dlu * 6 / 4; }

int DluToPixelsY(int dlu) { return dlu * 13 / 8; }

QRect ControlTemplate::PixelRect() const {
    if (units == Units::Pixels) return rect;
    // Position and size are rounded down separately: x 5 and width 5 give 7 and 7, so the right
    // edge lands at 14, though 10 units convert to 15.
    return QRect(DluToPixelsX(rect.x()), DluToPixelsY(rect.y()), DluToPixelsX(rect.width()),
                 DluToPixelsY(rect.height()));
}

ControlTemplate ControlTemplate::Make(int id, ControlKind kind, const QRect& rect, int bitmap, unsigned style) {
    ControlTemplate control;
    control.id = id;
    control.kind = kind;
    control.rect = rect;
    control.bitmap = bitmap;
    control.style = style;
    return control;
}

ControlTemplate ControlTemplate::Picture(int id, const QRect& rect, int bitmap) {
    return Make(id, ControlKind::Picture, rect, bitmap);
}

ControlTemplate ControlTemplate::List(int id, const QRect& rect, bool bSorted) {
    return Make(id, ControlKind::ComboBox, rect, 0, kVerticalScroll | (bSorted ? unsigned(kSorted) : 0u));
}

QSize DialogTemplate::PixelSize() const {
    if (units == Units::Pixels) return size;
    return QSize(DluToPixelsX(size.width()), DluToPixelsY(size.height()));
}

const ControlTemplate* DialogTemplate::Find(int controlId) const {
    for (const ControlTemplate& control : controls)
        if (control.id == controlId) return &control;
    // A found pointer refers into controls, so it must not be kept across changes to that vector.
    return nullptr;
}

}  // namespace platform
