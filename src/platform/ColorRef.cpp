/*
 * Converts by shifting and masking single bytes: 0x00FF8040 gives red 0x40, green 0x80 and blue
 * 0xFF, and the top byte is ignored.
 */
#include "platform/ColorRef.h"

#include <QColor>

namespace platform {

QColor ToColor(ColorRef colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

ColorRef FromColor(const QColor& colour) {
    return static_cast<ColorRef>(colour.red()) | (static_cast<ColorRef>(colour.green()) << 8) |
           (static_cast<ColorRef>(colour.blue()) << 16);
}

}  // namespace platform
