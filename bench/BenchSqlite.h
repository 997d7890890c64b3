#pragma once
#include <QString>
#include <vector>

#include "data/CRecordRow.h"

struct sqlite3;
struct sqlite3_stmt;

// The limit beside which a benchmark reports the program's time: the same SQL on the same working
// copy through the SQLite C API. ReadAsText is what the limits time: every cell read as text and
// nothing more, no conversion to Qt strings. Rows gives the same rows as CAccessDatabase makes
// (names read once, every value as text, NULL as ""), for the benchmarks' own look-ups and checks.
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
    // What a result holds, read as text cell by cell; rows -1 when the statement fails or stops
    // part way. The first value of the first row only when asked for.
    struct Read {
        qint64 rows = -1;
        qint64 cells = 0;
    };
    Read ReadAsText(const QString& sql, QString* firstValue = nullptr) const;
    // The value of the first row, or "" when there is none.
    QString Value(const QString& sql, int column = 0) const;

private:
    // The statement ready to step; nullptr when the text does not compile or nothing is open.
    sqlite3_stmt* Prepare(const QString& sql) const;

    sqlite3* m_db = nullptr;
};
