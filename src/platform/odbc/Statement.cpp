#include "platform/odbc/Statement.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "platform/odbc/Connection.h"
#include "platform/odbc/Diagnostics.h"
#include "platform/odbc/OdbcError.h"

namespace platform {

static_assert(std::is_same_v<SQLLEN, long> && std::is_same_v<SQLULEN, unsigned long> &&
                  std::is_same_v<SQLUSMALLINT, unsigned short>,
              "the header keeps the driver manager's length types without its headers");

namespace {

// Far beyond any result of the catalogue (the largest, on a catalogue twice the full size, is
// about 40,000 rows): a longer one comes from a table or view that is no catalogue's, maybe one
// without end, and would take the memory. It stops with the recordset error instead.
const size_t kMaxRows = 2000000;
const size_t kMaxTextBytes = size_t(256) << 20;
const char* const kTooLarge = "Error opening recordset.";
// The slot sizes tried in turn: the catalogue's values fit the first; a result with a longer
// one runs again with the second, which holds any text field of 255 one-byte characters, and
// beyond that value by value.
const SQLLEN kCellSizes[] = {Statement::kFirstCellBytes, 256};
const size_t kBufferSize = 256;

// ODBC passes integer attributes through the pointer argument of SQLSetStmtAttr.
SQLPOINTER AsPointer(SQLULEN value) { return reinterpret_cast<SQLPOINTER>(static_cast<uintptr_t>(value)); }

}  // namespace

Statement::Statement(Connection& connection) : m_buffer(kBufferSize), m_handle(SQL_HANDLE_STMT, connection.Native()) {
    if (!m_handle.IsValid()) throw OdbcError(QStringLiteral("The connection gave no statement."));
}

bool Statement::Execute(const QString& sql) {
    m_names.clear();
    // Bindings and the open cursor of the previous run go first; a handle with an open cursor
    // cannot execute again.
    UnbindBlock();
    SQLFreeStmt(m_handle.Get(), SQL_CLOSE);
    // Kept as a member because RunAgain sends the same bytes again.
    m_sql = sql.toUtf8();
    const SQLRETURN rc = SQLExecDirect(m_handle.Get(), reinterpret_cast<SQLCHAR*>(m_sql.data()), SQL_NTS);
    // SQL_NO_DATA is how ODBC 3 reports an update or delete that touched no rows, so it counts as
    // success.
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA) {
        m_error = Diagnostics::Read(m_handle, QStringLiteral("The statement was rejected."));
        return false;
    }
    m_error.clear();
    ReadColumnNames();
    return true;
}

// A statement without a result set has 0 columns, which leaves m_names empty and makes FetchAll
// return no rows.
void Statement::ReadColumnNames() {
    SQLSMALLINT count = 0;
    if (!SQL_SUCCEEDED(SQLNumResultCols(m_handle.Get(), &count)))
        Fail(QStringLiteral("The columns of the result could not be read."));
    m_names.reserve(count);
    for (SQLSMALLINT column = 1; column <= count; ++column) m_names << ReadName(static_cast<SQLUSMALLINT>(column));
}

QString Statement::ReadName(unsigned short column) {
    SQLCHAR name[512];
    SQLSMALLINT length = 0;
    SQLSMALLINT type = 0;
    SQLSMALLINT digits = 0;
    SQLSMALLINT nullable = 0;
    SQLULEN size = 0;
    const SQLRETURN rc = SQLDescribeCol(m_handle.Get(), column, name, sizeof name, &length, &type, &size, &digits,
                                        &nullable);
    if (!SQL_SUCCEEDED(rc)) Fail(QStringLiteral("The columns of the result could not be read."));
    // The driver reports the full length of the name even when it was cut to the buffer, so the
    // length is bounded to the 511 bytes that can be there.
    const int shown = qBound(0, static_cast<int>(length), static_cast<int>(sizeof name) - 1);
    return QString::fromUtf8(reinterpret_cast<const char*>(name), shown);
}

Utf8Values Statement::FetchAll() {
    Utf8Values values;
    if (m_names.isEmpty()) return values;
    for (const SQLLEN cellBytes : kCellSizes) {
        if (!BindBlock(cellBytes)) break;
        if (FetchBlocks(values) == Outcome::Complete) return values;
        // Nothing has left this function yet: start again from the first row.
        values.Clear();
        RunAgain();
    }
    FetchValues(values);
    return values;
}

void Statement::CheckBounds(const Utf8Values& values) const {
    const size_t rows = values.Count() / static_cast<size_t>(std::max<qsizetype>(m_names.size(), 1));
    if (rows > kMaxRows || values.ByteCount() > kMaxTextBytes) throw OdbcError(QString::fromLatin1(kTooLarge));
}

bool Statement::BindBlock(long cellBytes) {
    void* const h = m_handle.Get();
    const size_t columns = static_cast<size_t>(m_names.size());
    m_cellBytes = cellBytes;
    m_cells.assign(columns * kBlockRows * static_cast<size_t>(cellBytes), '\0');
    m_lengths.assign(columns * kBlockRows, 0);
    m_rowStatus.assign(kBlockRows, SQL_ROW_NOROW);
    m_rowsFetched = 0;
    SQLULEN granted = 0;
    bool bound = SQL_SUCCEEDED(SQLSetStmtAttr(h, SQL_ATTR_ROW_BIND_TYPE, AsPointer(SQL_BIND_BY_COLUMN), 0)) &&
                 SQLSetStmtAttr(h, SQL_ATTR_ROW_ARRAY_SIZE, AsPointer(kBlockRows), 0) == SQL_SUCCESS &&
                 SQL_SUCCEEDED(SQLGetStmtAttr(h, SQL_ATTR_ROW_ARRAY_SIZE, &granted, 0, nullptr)) &&
                 granted == kBlockRows &&
                 SQL_SUCCEEDED(SQLSetStmtAttr(h, SQL_ATTR_ROWS_FETCHED_PTR, &m_rowsFetched, 0)) &&
                 SQL_SUCCEEDED(SQLSetStmtAttr(h, SQL_ATTR_ROW_STATUS_PTR, m_rowStatus.data(), 0));
    for (size_t column = 0; bound && column < columns; ++column) {
        bound = SQL_SUCCEEDED(SQLBindCol(h, static_cast<SQLUSMALLINT>(column + 1), SQL_C_CHAR,
                                         &m_cells[column * kBlockRows * static_cast<size_t>(cellBytes)], cellBytes,
                                         &m_lengths[column * kBlockRows]));
    }
    if (!bound) UnbindBlock();
    return bound;
}

// Brings the handle back to one row per fetch with no pointers into the block buffers, the state
// that FetchValues needs.
void Statement::UnbindBlock() {
    void* const h = m_handle.Get();
    SQLFreeStmt(h, SQL_UNBIND);
    SQLSetStmtAttr(h, SQL_ATTR_ROW_ARRAY_SIZE, AsPointer(1), 0);
    SQLSetStmtAttr(h, SQL_ATTR_ROWS_FETCHED_PTR, nullptr, 0);
    SQLSetStmtAttr(h, SQL_ATTR_ROW_STATUS_PTR, nullptr, 0);
}

Statement::Outcome Statement::FetchBlocks(Utf8Values& values) {
    const size_t columns = static_cast<size_t>(m_names.size());
    for (;;) {
        const SQLRETURN rc = SQLFetch(m_handle.Get());
        if (rc == SQL_NO_DATA) return Outcome::Complete;
        if (!SQL_SUCCEEDED(rc)) Fail(QStringLiteral("A row of the result could not be read."));
        const SQLULEN fetched = qMin(m_rowsFetched, kBlockRows);
        for (SQLULEN row = 0; row < fetched; ++row) {
            if (m_rowStatus[row] == SQL_ROW_ERROR) Fail(QStringLiteral("A row of the result could not be read."));
            for (size_t column = 0; column < columns; ++column) {
                const size_t slot = column * kBlockRows + row;
                const SQLLEN length = m_lengths[slot];
                if (length == SQL_NULL_DATA) {
                    values.Append(std::string_view());
                } else if (length == SQL_NO_TOTAL || length < 0 || length >= m_cellBytes) {
                    return Outcome::Truncated;
                } else {
                    values.Append(std::string_view(&m_cells[slot * static_cast<size_t>(m_cellBytes)],
                                                   static_cast<size_t>(length)));
                }
            }
            CheckBounds(values);
        }
    }
}

void Statement::RunAgain() {
    // Unbinding comes before the new run, so that the following fetches move one row at a time and
    // leave the values to SQLGetData.
    UnbindBlock();
    SQLFreeStmt(m_handle.Get(), SQL_CLOSE);
    const SQLRETURN rc = SQLExecDirect(m_handle.Get(), reinterpret_cast<SQLCHAR*>(m_sql.data()), SQL_NTS);
    if (!SQL_SUCCEEDED(rc)) Fail(QStringLiteral("The statement could not be run again."));
}

void Statement::FetchValues(Utf8Values& values) {
    const int columns = static_cast<int>(m_names.size());
    for (;;) {
        const SQLRETURN rc = SQLFetch(m_handle.Get());
        if (rc == SQL_NO_DATA) return;
        if (!SQL_SUCCEEDED(rc)) Fail(QStringLiteral("A row of the result could not be read."));
        for (int column = 1; column <= columns; ++column) ReadValue(static_cast<unsigned short>(column), values);
        CheckBounds(values);
    }
}

void Statement::ReadValue(unsigned short column, Utf8Values& values) {
    const SQLLEN capacity = static_cast<SQLLEN>(m_buffer.size());
    SQLLEN length = 0;
    SQLRETURN rc = SQLGetData(m_handle.Get(), column, SQL_C_CHAR, m_buffer.data(), capacity, &length);
    if (!SQL_SUCCEEDED(rc)) Fail(QStringLiteral("A value of the result could not be read."));
    if (length == SQL_NULL_DATA) {
        values.Append(std::string_view());
        return;
    }
    if (rc == SQL_SUCCESS && length >= 0 && length < capacity) {
        values.Append(std::string_view(m_buffer.data(), static_cast<size_t>(length)));
        return;
    }

    // Longer than the buffer: every piece but the last fills it up to its terminator.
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
    values.Append(std::string_view(m_longValue.constData(), static_cast<size_t>(m_longValue.size())));
}

// Reads the records still on the handle, so it must be called before any other call on the
// statement.
void Statement::Fail(const QString& fallback) const { throw OdbcError(Diagnostics::Read(m_handle, fallback)); }

}  // namespace platform
