#pragma once

class QWidget;

// What the window system sees of the program's windows.
class WindowChecks {
public:
    // The controls inside a window that have a window-system window of their own.
    static int NativeControls(const QWidget* window);
};
