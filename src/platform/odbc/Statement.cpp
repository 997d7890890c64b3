#include "platform/odbc/Statement.h"

#include <sql.h>
#include <sqlext.h>

#include "platform/odbc/Connection.h"
#include "platform/odbc/Diagnostics.h"
#include "platform/odbc/OdbcError.h"

namespace platform {

namespace {

// Large enough for every value of the catalogue in one call.
const size_t kBufferSize = 4096;

}  // namespace

Statement::Statement(Connection& connection)
    : m_handle(SQL_HANDLE_STMT, connection.Native()), m_buffer(kBufferSize) {
    if (!m_handle.IsValid()) throw OdbcError(QStringLiteral("The connection gave no statement."));
}

bool Statement::Execute(const QString& sql) {
    m_names.clear();
    m_hasRows = false;
    QByteArray text = sql.toUtf8();
    SQLFreeStmt(m_handle.Get(), SQL_CLOSE);
    const SQLRETURN rc = SQLExecDirect(m_handle.Get(), reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS);
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA) {
        m_error = Diagnostics::Read(m_handle, QStringLiteral("The statement was rejected."));
        return false;
    }
    m_error.clear();
    ReadColumnNames();
    m_hasRows = !m_names.isEmpty();
    return true;
}

void Statement::ReadColumnNames() {
    SQLSMALLINT count = 0;
    if (!SQL_SUCCEEDED(SQLNumResultCols(m_handle.Get(), &count)))
        Fail(QStringLiteral("The columns of the result could not be read."));
    m_names.reserve(count);
    for (SQLSMALLINT column = 1; column <= count; ++column) m_names << ReadName(static_cast<SQLUSMALLINT>(column));
}

QString Statement::ReadName(unsigned short column) {
    SQLCHAR name[512];
    SQLSMALLINT length = 0, type = 0, digits = 0, nullable = 0;
    SQLULEN size = 0;
    const SQLRETURN rc = SQLDescribeCol(m_handle.Get(), column, name, sizeof name, &length, &type, &size, &digits,
                                        &nullable);
    if (!SQL_SUCCEEDED(rc)) Fail(QStringLiteral("The columns of the result could not be read."));
    const int shown = qBound(0, static_cast<int>(length), static_cast<int>(sizeof name) - 1);
    return QString::fromUtf8(reinterpret_cast<const char*>(name), shown);
}

bool Statement::FetchRow(QStringList& values) {
    values.clear();
    if (!m_hasRows) return false;
    const SQLRETURN rc = SQLFetch(m_handle.Get());
    if (rc == SQL_NO_DATA) {
        m_hasRows = false;
        return false;
    }
    if (!SQL_SUCCEEDED(rc)) Fail(QStringLiteral("A row of the result could not be read."));
    values.reserve(m_names.size());
    for (int column = 1; column <= m_names.size(); ++column) values << ReadValue(static_cast<unsigned short>(column));
    return true;
}

QString Statement::ReadValue(unsigned short column) {
    const SQLLEN capacity = static_cast<SQLLEN>(m_buffer.size());
    SQLLEN length = 0;
    SQLRETURN rc = SQLGetData(m_handle.Get(), column, SQL_C_CHAR, m_buffer.data(), capacity, &length);
    if (!SQL_SUCCEEDED(rc)) Fail(QStringLiteral("A value of the result could not be read."));
    if (length == SQL_NULL_DATA) return QString();
    if (rc == SQL_SUCCESS && length >= 0 && length < capacity)
        return QString::fromUtf8(m_buffer.data(), static_cast<int>(length));

    // Longer than the buffer: every piece but the last fills it up to its terminator. The bytes
    // are joined before decoding, since a piece may end inside a multi-byte character.
    m_longValue.clear();
    for (;;) {
        const bool truncated = length == SQL_NO_TOTAL || length >= capacity;
        const SQLLEN piece = truncated ? capacity - 1 : qMax<SQLLEN>(length, 0);
        m_longValue.append(m_buffer.data(), static_cast<int>(piece));
        if (!truncated) break;
        rc = SQLGetData(m_handle.Get(), column, SQL_C_CHAR, m_buffer.data(), capacity, &length);
        if (rc == SQL_NO_DATA) break;
        if (!SQL_SUCCEEDED(rc)) Fail(QStringLiteral("A value of the result could not be read."));
    }
    return QString::fromUtf8(m_longValue);
}

void Statement::Fail(const QString& fallback) const { throw OdbcError(Diagnostics::Read(m_handle, fallback)); }

}  // namespace platform
