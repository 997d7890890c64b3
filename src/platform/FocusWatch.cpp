#include "platform/FocusWatch.h"

#include <QFocusEvent>
#include <QWidget>

#include "platform/Dispatch.h"

namespace platform {

FocusWatch::FocusWatch(QWidget* control, Handler handler) : m_control(control), m_handler(std::move(handler)) {
    if (m_control) m_control->installEventFilter(this);
}

FocusWatch::~FocusWatch() {
    if (m_control) m_control->removeEventFilter(this);
}

bool FocusWatch::HasFocus() const { return m_control && m_control->hasFocus(); }

bool FocusWatch::eventFilter(QObject* watched, QEvent* event) {
    const bool in = event->type() == QEvent::FocusIn;
    if (watched != m_control || (!in && event->type() != QEvent::FocusOut)) return false;
    // The list of a drop-down takes the focus only while it is open. Opening it may also report a
    // plain loss of focus (the list's view takes it), so the focus that comes back as the list
    // closes counts as any other.
    if (!in && static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason) return false;
    if (m_handler) {
        const Handler handler = m_handler;  // a handler may end this watch
        Dispatch([&handler, in] { handler(in); });
    }
    return false;
}

}  // namespace platform
