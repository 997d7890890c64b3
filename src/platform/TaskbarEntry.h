#pragma once

class QWidget;

namespace platform {

// One taskbar button for the program: only a window of its own has one (a screen, or a message
// box with no window to go over). The backdrop, a tool window, and every window that belongs to
// another (kept over it by the window manager) go without, also on the X11 taskbars that list
// such windows unless a window says otherwise.
class TaskbarEntry {
public:
    // Watches the program's windows as they are shown; installed once, by the first window.
    static void EnsureInstalled();
    // Whether the window gets a taskbar button.
    static bool Has(const QWidget* window);
    // Tells the window system, before the window is mapped, whether it has one.
    static void Apply(QWidget* window);
};

}  // namespace platform
