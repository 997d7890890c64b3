#pragma once

class QWidget;

// Mouse input as a person makes it.
class TestClicks {
public:
    // A left click through the control's window on an opaque pixel of the control (the centre of
    // its widest run of clickable pixels), so the window's own hit testing decides who gets it.
    static void OnOpaquePixel(QWidget* control);
};
