/*
 * Pushes a wait cursor onto Qt's override stack and pops it on destruction, provided the
 * application object still exists then.
 */
#include "platform/WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace platform {

WaitCursor::WaitCursor() : m_active(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
    if (m_active) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

WaitCursor::~WaitCursor() {
    if (m_active && QCoreApplication::instance()) QGuiApplication::restoreOverrideCursor();
}

}  // namespace platform
