/*
 * Keeps the message twice: as UTF-8 for what() and as a QString for Message().
 */
#include "platform/ActionError.h"

namespace platform {

ActionError::ActionError(const QString& message, const QString& caption)
    : std::runtime_error(message.toStdString()), m_message(message), m_caption(caption) {}

}  // namespace platform
