#pragma once

#include <memory>
#include <string>

struct sqlite3;
class SqliteStatement;

// A database file opened for writing through the sqlite3 C API. Throws
// std::runtime_error with the driver's message on failure.
class SqliteDatabase {
public:
    explicit SqliteDatabase(const std::string& path);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    void exec(const std::string& sql);
    std::unique_ptr<SqliteStatement> prepare(const std::string& sql);
    // Closes the file now, reporting a failure that the destructor would have to swallow.
    void close();

private:
    sqlite3* m_db = nullptr;
};
