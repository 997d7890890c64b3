#pragma once
#include <QString>
#include <QStringList>
#include <vector>

struct sqlite3;

// The limit a user action is held against: the same SQL on the same working copy through the
// SQLite C API, every value read as text into the same kind of strings the program keeps.
class BenchSqlite {
public:
    // Opens the database read-only; IsOpen() says whether that worked.
    explicit BenchSqlite(const QString& databasePath);
    ~BenchSqlite();
    BenchSqlite(const BenchSqlite&) = delete;
    BenchSqlite& operator=(const BenchSqlite&) = delete;

    bool IsOpen() const { return m_db != nullptr; }
    // Every row of the query, NULL as ""; no rows when the statement fails.
    std::vector<QStringList> Rows(const QString& sql) const;

private:
    sqlite3* m_db = nullptr;
};
