/*
 * Ties an ODBC handle to an object's lifetime; a failed allocation leaves it null and nothing is
 * freed.
 */
#include "platform/odbc/Handle.h"

#include <sql.h>

namespace platform {

Handle::Handle(short type, void* parent) : m_type(type) {
    SQLHANDLE handle = SQL_NULL_HANDLE;
    if (SQL_SUCCEEDED(SQLAllocHandle(type, parent, &handle))) m_handle = handle;
}

Handle::~Handle() {
    if (m_handle) SQLFreeHandle(m_type, m_handle);
}

}  // namespace platform
