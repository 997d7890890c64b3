/*
 * Inspects Qt's native window handles to tell how a window and its controls appear to the window
 * system.
 */
#include "WindowChecks.h"

#include <QWidget>
#include <QWindow>

#include "platform/TaskbarEntry.h"

int WindowChecks::NativeControls(const QWidget* window) {
    int count = 0;
    // internalWinId() only reports an existing handle, whereas winId() would create one and
    // falsify the count. Nested controls are included.
    for (const QWidget* control : window->findChildren<QWidget*>())
        if (!control->isWindow() && (control->testAttribute(Qt::WA_NativeWindow) || control->internalWinId())) ++count;
    return count;
}

bool WindowChecks::BelongsTo(const QWidget* window, const QWidget* owner) {
    if (!window || !owner || !window->windowHandle() || !owner->windowHandle()) return false;
    return window->windowType() == Qt::Dialog && window->windowHandle()->transientParent() == owner->windowHandle() &&
           !platform::TaskbarEntry::Has(window);
}
