/*
 * Holds the text as UTF-8 for what() and as a QString.
 */
#include "platform/odbc/OdbcError.h"

namespace platform {

OdbcError::OdbcError(const QString& text) : std::runtime_error(text.toStdString()), m_text(text) {}

}  // namespace platform
