#pragma once
#include <QString>
#include <stdexcept>

#include "platform/WarningCaption.h"

namespace platform {

// Ends the current user action with a message for the user; the database layer throws it with
// the driver's own text. An empty message ends the action silently (the message was shown already).
class ActionError : public std::runtime_error {
public:
    explicit ActionError(const QString& message, const QString& caption = WarningCaption());

    const QString& Message() const { return m_message; }
    const QString& Caption() const { return m_caption; }

private:
    QString m_message;
    QString m_caption;
};

}  // namespace platform
