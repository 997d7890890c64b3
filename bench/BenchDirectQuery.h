#pragma once
#include <QString>
#include <vector>

#include "data/CRecordRow.h"

struct sqlite3;

// The limit beside which a benchmark reports the program's time: the same SQL through the SQLite
// C API, giving the same rows as CAccessDatabase makes (names read once, every value as text,
// NULL as "").
class BenchDirectQuery {
public:
    static bool Rows(sqlite3* db, const QString& sql, std::vector<CRecordRow>& rows);
    // The value of the first row, or "" when there is none.
    static QString Value(sqlite3* db, const QString& sql, int column = 0);
};
