#pragma once
#include <memory>

#include "platform/DialogTemplate.h"

class QWidget;

namespace platform {

// The controls of a screen's template that the screen makes itself: pictures (a bitmap picture
// takes the bitmap's own size, as a static picture does), drop-down lists with an edit field
// (sorted when the template says so, the template's height giving the drop-down's rows) and
// radio buttons. Each is put into the parent under its id; the caller owns it.
class TemplateControls {
public:
    // Nothing for a kind made elsewhere.
    static std::unique_ptr<QWidget> Create(const ControlTemplate& control, QWidget* parent);
};

}  // namespace platform
