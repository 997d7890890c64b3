#include "WindowChecks.h"

#include <QWidget>

int WindowChecks::NativeControls(const QWidget* window) {
    int count = 0;
    for (const QWidget* control : window->findChildren<QWidget*>())
        if (!control->isWindow() && (control->testAttribute(Qt::WA_NativeWindow) || control->internalWinId())) ++count;
    return count;
}
