#include "platform/odbc/Environment.h"

#include <sql.h>
#include <sqlext.h>

#include <cstdint>

#include "platform/odbc/Diagnostics.h"
#include "platform/odbc/EmbeddedSqlite.h"
#include "platform/odbc/OdbcError.h"

namespace platform {

Environment::Environment() : m_handle(SQL_HANDLE_ENV, SQL_NULL_HANDLE) {
    // The driver is loaded only by a connection, and every connection comes after an environment.
    EmbeddedSqlite::PrepareForFirstUse();
    if (!m_handle.IsValid()) throw OdbcError(QStringLiteral("The ODBC driver manager gave no environment."));
    const SQLRETURN rc = SQLSetEnvAttr(m_handle.Get(), SQL_ATTR_ODBC_VERSION,
                                       reinterpret_cast<SQLPOINTER>(static_cast<intptr_t>(SQL_OV_ODBC3)), 0);
    if (!SQL_SUCCEEDED(rc))
        throw OdbcError(Diagnostics::Read(m_handle, QStringLiteral("The ODBC driver manager refused ODBC 3.")));
}

}  // namespace platform
