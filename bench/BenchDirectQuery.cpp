/*
 * Runs one SQL statement on a connection the caller owns and steps through its result until SQLite
 * has no more rows, turning each into text. Value goes through Rows as well and keeps one field of
 * the first row.
 */
#include "BenchDirectQuery.h"

#include <sqlite3.h>
#include <QByteArray>
#include <QStringList>

bool BenchDirectQuery::Rows(sqlite3* db, const QString& sql, std::vector<CRecordRow>& rows) {
    rows.clear();
    sqlite3_stmt* statement = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db, text.constData(), text.size(), &statement, nullptr) != SQLITE_OK) return false;
    const int columns = sqlite3_column_count(statement);
    QStringList names;
    for (int column = 0; column < columns; ++column) names << QString::fromUtf8(sqlite3_column_name(statement, column));
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        QStringList values;
        values.reserve(columns);
        for (int column = 0; column < columns; ++column) {
            // The text is asked for before its length, since the conversion to UTF-8 settles the
            // byte count. A NULL gives a null pointer and length 0, which becomes an empty string.
            const char* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            values << QString::fromUtf8(value, sqlite3_column_bytes(statement, column));
        }
        rows.emplace_back(names, std::move(values));
    }
    sqlite3_finalize(statement);
    // Rows read before an error stay in the vector, so only this result tells a complete answer
    // from a partial one.
    return rc == SQLITE_DONE;
}

QString BenchDirectQuery::Value(sqlite3* db, const QString& sql, int column) {
    std::vector<CRecordRow> rows;
    return Rows(db, sql, rows) && !rows.empty() ? rows.front().GetValue(column) : QString();
}
