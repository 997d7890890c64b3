/*
 * Counts the rows a SELECT returns through the ODBC driver, letting each fetch overwrite the same
 * block of slots. The constructor registers the data source and then connects; if registering
 * fails it returns without connecting, and FetchRows gives -1 while the connection is not open.
 * Each FetchRows call takes a statement handle of its own on the shared connection and binds its
 * buffers once, before the first fetch.
 */
#include "BenchOdbc.h"

#include <sql.h>
#include <sqlext.h>

#include <QByteArray>
#include <cstdint>
#include <vector>

#include "data/CAccessDatabase.h"
#include "framework/CAppContext.h"
#include "platform/odbc/Connection.h"
#include "platform/odbc/Environment.h"
#include "platform/odbc/Statement.h"

namespace {

// As the program fetches: blocks of rows, column by column, each value in a slot of the first size.
const SQLULEN kBlockRows = platform::Statement::kBlockRows;
const SQLLEN kCellBytes = platform::Statement::kFirstCellBytes;

SQLPOINTER AsPointer(SQLULEN value) { return reinterpret_cast<SQLPOINTER>(static_cast<uintptr_t>(value)); }

// One statement handle, freed on every way out.
class StatementHandle {
public:
    explicit StatementHandle(void* connection) { SQLAllocHandle(SQL_HANDLE_STMT, connection, &m_handle); }
    ~StatementHandle() {
        if (m_handle) SQLFreeHandle(SQL_HANDLE_STMT, m_handle);
    }
    StatementHandle(const StatementHandle&) = delete;
    StatementHandle& operator=(const StatementHandle&) = delete;
    SQLHSTMT Get() const { return m_handle; }

private:
    SQLHSTMT m_handle = nullptr;
};

}  // namespace

BenchOdbc::BenchOdbc(const CAppContext& app)
    : m_environment(std::make_unique<platform::Environment>()),
      m_connection(std::make_unique<platform::Connection>(*m_environment)) {
    CAccessDatabase registration;
    if (!registration.CreateDataSource(app.GetOdbcDriver(), CAppContext::GetDatabaseCopyPath())) return;
    m_connection->Open(QStringLiteral("DSN=%1;StepAPI=1;").arg(QString::fromLatin1(CAccessDatabase::kDataSourceName)));
}

// Members go in reverse order of declaration, so the connection is gone before the environment it
// was made on.
BenchOdbc::~BenchOdbc() = default;

bool BenchOdbc::IsOpen() const { return m_connection->IsOpen(); }

qint64 BenchOdbc::FetchRows(const QString& sql) const {
    if (!IsOpen()) return -1;
    const StatementHandle statement(m_connection->Native());
    SQLHSTMT h = statement.Get();
    QByteArray text = sql.toUtf8();
    if (!h || !SQL_SUCCEEDED(SQLExecDirect(h, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS))) return -1;
    SQLSMALLINT columns = 0;
    SQLNumResultCols(h, &columns);
    // Slots lie column by column, as the binding expects: column 2 starts at slot 2 * kBlockRows,
    // and its bytes at that times kCellBytes.
    std::vector<char> cells(static_cast<size_t>(columns) * kBlockRows * kCellBytes);
    std::vector<SQLLEN> lengths(static_cast<size_t>(columns) * kBlockRows);
    SQLULEN fetched = 0;
    SQLSetStmtAttr(h, SQL_ATTR_ROW_BIND_TYPE, AsPointer(SQL_BIND_BY_COLUMN), 0);
    SQLSetStmtAttr(h, SQL_ATTR_ROW_ARRAY_SIZE, AsPointer(kBlockRows), 0);
    SQLSetStmtAttr(h, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0);
    for (SQLSMALLINT column = 0; column < columns; ++column) {
        const size_t first = static_cast<size_t>(column) * kBlockRows;
        // A value longer than its slot is cut and reported as success with info, which
        // SQL_SUCCEEDED accepts, so its row still counts.
        SQLBindCol(h, static_cast<SQLUSMALLINT>(column + 1), SQL_C_CHAR, &cells[first * kCellBytes], kCellBytes,
                   &lengths[first]);
    }
    qint64 rows = 0;
    SQLRETURN rc = SQL_SUCCESS;
    while (SQL_SUCCEEDED(rc = SQLFetch(h))) rows += static_cast<qint64>(fetched);
    // Only SQL_NO_DATA is a regular end; after any other code the count so far is partial and is
    // dropped.
    return rc == SQL_NO_DATA ? rows : -1;
}
