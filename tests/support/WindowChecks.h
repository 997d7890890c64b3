#pragma once

class QWidget;

// What the window system sees of the program's windows.
class WindowChecks {
public:
    // The controls inside a window that have a window-system window of their own.
    static int NativeControls(const QWidget* window);
    // Whether `window` belongs to `owner`: a dialog that the window manager keeps over the owner
    // (transient for it), without a taskbar button of its own.
    static bool BelongsTo(const QWidget* window, const QWidget* owner);
};
