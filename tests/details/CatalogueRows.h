#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// The run's working copy of the sample catalogue read straight through SQLite, past the
// program's ODBC layer, to know what a window ought to list.
class CatalogueRows {
public:
    // Every row of a query, values as text ("" for NULL).
    static std::vector<QStringList> Query(const QString& sql);
    // The first value of every row.
    static QStringList Column(const QString& sql);
    // The first value of the first row; empty when there is none.
    static QString Value(const QString& sql);
    // SQL text for a value between quotes.
    static QString Quote(const QString& value);
};
