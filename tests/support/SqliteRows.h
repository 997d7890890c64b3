#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

struct sqlite3;

// A database read straight through SQLite, past the program's ODBC layer, so a test knows what a
// window ought to list, or changed behind the program's back for rows a sample lacks.
class SqliteRows {
public:
    // Opens the database file (read-only unless `writable`); IsOpen() tells whether it worked.
    explicit SqliteRows(const QString& databasePath, bool writable = false);
    ~SqliteRows();
    SqliteRows(const SqliteRows&) = delete;
    SqliteRows& operator=(const SqliteRows&) = delete;

    bool IsOpen() const { return m_db != nullptr; }
    sqlite3* Handle() const { return m_db; }
    // Every row of a query, values as text ("" for NULL); no rows, and Error() says why, when the
    // statement cannot be prepared.
    std::vector<QStringList> Rows(const QString& sql);
    // The same with every value's bytes as stored, for a test of the stored text itself.
    std::vector<std::vector<QByteArray>> RawRows(const QString& sql);
    // SQL without rows (several statements may follow each other); the error text, empty on success.
    QString Run(const QString& sql);
    QString Error() const { return m_error; }

    // Every row of a query on the database file; no rows when the file or the statement cannot be opened.
    static std::vector<QStringList> Query(const QString& databasePath, const QString& sql);
    // The first value of every row, and the first value of the first row (empty when there is none).
    static QStringList Column(const QString& databasePath, const QString& sql);
    static QString Value(const QString& databasePath, const QString& sql);
    // Runs SQL on the database file, making the file when it is missing; the error text, empty on success.
    static QString Execute(const QString& databasePath, const QString& sql);
    // SQL text for a value between quotes.
    static QString Quote(const QString& value);

private:
    sqlite3* m_db = nullptr;
    QString m_error;
};
