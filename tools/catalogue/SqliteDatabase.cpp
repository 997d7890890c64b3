/*
 * Opens or creates a SQLite file, runs SQL on it and turns driver errors into exceptions;
 * statements from prepare() must be destroyed before close() can succeed.
 */
#include "SqliteDatabase.h"

#include "SqliteStatement.h"

#include <sqlite3.h>

#include <stdexcept>

SqliteDatabase::SqliteDatabase(const std::string& path) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(path.c_str(), &m_db, flags, nullptr) != SQLITE_OK) {
        // A failed open can still leave a handle, and no destructor runs after a throwing
        // constructor, so the message is copied and the handle closed here.
        const std::string message = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        m_db = nullptr;
        throw std::runtime_error(message + ": " + path);
    }
}

SqliteDatabase::~SqliteDatabase() { sqlite3_close(m_db); }

void SqliteDatabase::exec(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error(message + " in: " + sql);
    }
}

std::unique_ptr<SqliteStatement> SqliteDatabase::prepare(const std::string& sql) {
    return std::make_unique<SqliteStatement>(m_db, sql);
}

void SqliteDatabase::close() {
    // An unfinalized statement makes this fail with SQLITE_BUSY; m_db then stays set and the
    // destructor tries again.
    if (m_db != nullptr && sqlite3_close(m_db) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(m_db));
    m_db = nullptr;
}
