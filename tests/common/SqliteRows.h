#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// A database read straight through SQLite, past the program's ODBC layer, so a test knows what a
// window ought to list.
class SqliteRows {
public:
    // Every row of a query on the database file, values as text ("" for NULL); no rows when the
    // file or the statement cannot be opened.
    static std::vector<QStringList> Query(const QString& databasePath, const QString& sql);
};
