/*
 * Owns one prepared statement that run() can execute repeatedly, binding its values by position
 * each time.
 */
#include "SqliteStatement.h"

#include <sqlite3.h>

#include <stdexcept>

SqliteStatement::SqliteStatement(sqlite3* db, const std::string& sql) : m_db(db) {
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &m_statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string(sqlite3_errmsg(db)) + " in: " + sql);
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(m_statement); }

void SqliteStatement::run(const SqlText* begin, const SqlText* end) {
    // SQLite numbers its parameters from 1, not 0.
    int column = 1;
    for (const SqlText* it = begin; it != end; ++it) {
        const SqlText& value = *it;
        // SQLITE_STATIC: the caller's text lives until the step below has copied it.
        if (value.data == nullptr)
            sqlite3_bind_null(m_statement, column);
        else
            sqlite3_bind_text(m_statement, column, value.data, value.size, SQLITE_STATIC);
        ++column;
    }
    const int result = sqlite3_step(m_statement);
    // Resetting before the result check lets the next run() bind again even after a failed step.
    // Bindings survive a reset, so a shorter list would keep old values in the remaining
    // parameters.
    sqlite3_reset(m_statement);
    if (result != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(m_db));
}
