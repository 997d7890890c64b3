/*
 * The button is also the connection's context object, which ties the handler's life to it; a null
 * button or an empty handler binds nothing.
 */
#include "platform/ButtonCommand.h"

#include <QAbstractButton>

#include "platform/Dispatch.h"

namespace platform {

void ButtonCommand::Bind(QAbstractButton* button, std::function<void()> handler) {
    if (!button || !handler) return;
    QObject::connect(button, &QAbstractButton::clicked, button, [handler = std::move(handler)] { Dispatch(handler); });
}

}  // namespace platform
