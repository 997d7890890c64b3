#pragma once

#include "SqlText.h"

#include <initializer_list>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// One prepared statement; runs repeatedly with new values. Throws std::runtime_error
// with the driver's message when a step fails.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, const std::string& sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Binds the values in order, steps once and resets for the next row.
    void run(std::initializer_list<SqlText> values) { run(values.begin(), values.end()); }
    void run(const std::vector<SqlText>& values) { run(values.data(), values.data() + values.size()); }

private:
    void run(const SqlText* begin, const SqlText* end);

    sqlite3* m_db;
    sqlite3_stmt* m_statement = nullptr;
};
