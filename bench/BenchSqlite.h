#pragma once
#include <QString>
#include <vector>

#include "data/CRecordRow.h"

struct sqlite3;

// The limit beside which a benchmark reports the program's time: the same SQL on the same working
// copy through the SQLite C API, giving the same rows as CAccessDatabase makes (names read once,
// every value as text, NULL as "").
class BenchSqlite {
public:
    // Opens the database read-only; IsOpen() says whether that worked.
    explicit BenchSqlite(const QString& databasePath);
    ~BenchSqlite();
    BenchSqlite(const BenchSqlite&) = delete;
    BenchSqlite& operator=(const BenchSqlite&) = delete;

    bool IsOpen() const { return m_db != nullptr; }
    // Replaces the rows with the query's; false when the statement fails or stops part way.
    bool Rows(const QString& sql, std::vector<CRecordRow>& rows) const;
    // The value of the first row, or "" when there is none.
    QString Value(const QString& sql, int column = 0) const;

private:
    sqlite3* m_db = nullptr;
};
