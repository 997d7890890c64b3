#pragma once
#include "platform/ColorRef.h"

class QWidget;

namespace platform {

// A window whose whole background is filled with one colour on every erase, under its controls.
class SolidBackground {
public:
    static void Apply(QWidget* window, ColorRef colour);
};

}  // namespace platform
