#pragma once
#include <QtGlobal>

class QColor;

namespace platform {

// A colour as the screens give it: 0x00BBGGRR (red in the lowest byte).
using ColorRef = quint32;

// The colour a ColorRef stands for.
QColor ToColor(ColorRef colour);
// The ColorRef of a colour (alpha dropped).
ColorRef FromColor(const QColor& colour);

}  // namespace platform
