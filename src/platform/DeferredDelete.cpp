/*
 * Queues an object's deletion, hiding it first when it is a widget; null is ignored.
 */
#include "platform/DeferredDelete.h"

#include <QWidget>

namespace platform {

void DeleteLater(QObject* object) {
    if (!object) return;
    if (auto* widget = qobject_cast<QWidget*>(object)) widget->hide();
    object->deleteLater();
}

}  // namespace platform
