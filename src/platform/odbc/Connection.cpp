/*
 * Connects and disconnects on one handle that lives as long as the object, with m_open deciding
 * whether either call has work to do.
 */
#include "platform/odbc/Connection.h"

#include <sql.h>
#include <sqlext.h>

#include <QByteArray>

#include "platform/odbc/Diagnostics.h"
#include "platform/odbc/Environment.h"
#include "platform/odbc/OdbcError.h"

namespace platform {

Connection::Connection(Environment& environment) : m_handle(SQL_HANDLE_DBC, environment.Native()) {
    if (!m_handle.IsValid()) throw OdbcError(QStringLiteral("The ODBC driver manager gave no connection."));
}

// Runs before m_handle is destroyed, since ODBC does not free a handle that is still connected.
Connection::~Connection() { Close(); }

bool Connection::Open(const QString& connectString) {
    if (m_open) return true;
    QByteArray text = connectString.toUtf8();
    const SQLRETURN rc = SQLDriverConnect(m_handle.Get(), nullptr, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS,
                                          nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
    m_open = SQL_SUCCEEDED(rc);
    // The records must be read before another call on the handle replaces them.
    m_error = m_open ? QString() : Diagnostics::Read(m_handle, QStringLiteral("The connection failed."));
    return m_open;
}

void Connection::Close() {
    if (!m_open) return;
    m_open = false;
    SQLDisconnect(m_handle.Get());
}

}  // namespace platform
