#pragma once

class QRect;
class QWidget;

namespace platform {

// Puts a control the program makes at run time into its window: child of the parent, at the
// rectangle (client pixels of the window's design, shifted by what the window has scrolled),
// shown, and registered under its id when the parent is a Dialog.
class ChildControl {
public:
    static void Attach(QWidget* control, QWidget* parent, int id, const QRect& rect);
};

}  // namespace platform
