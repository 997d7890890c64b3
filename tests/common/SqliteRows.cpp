/*
 * Runs one SQL text on a database file through the SQLite C API and returns its rows as text, with
 * a connection opened and closed within the call.
 */
#include "SqliteRows.h"

#include <QFile>
#include <sqlite3.h>

std::vector<QStringList> SqliteRows::Query(const QString& databasePath, const QString& sql) {
    std::vector<QStringList> rows;
    sqlite3* db = nullptr;
    // Read-only mode keeps SQLite from creating a missing file, so a wrong path ends as no rows.
    if (sqlite3_open_v2(QFile::encodeName(databasePath).constData(), &db, SQLITE_OPEN_READONLY,
                        nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
                QStringList row;
                // A NULL column yields a null pointer, which fromUtf8 turns into a null QString
                // that compares equal to "".
                for (int i = 0; i < sqlite3_column_count(statement); ++i)
                    row << QString::fromUtf8(
                        reinterpret_cast<const char*>(sqlite3_column_text(statement, i)));
                rows.push_back(row);
            }
        }
        sqlite3_finalize(statement);
    }
    // SQLite may hand back a handle even when opening fails, so the close stands outside the
    // branch; on a null handle it does nothing.
    sqlite3_close(db);
    return rows;
}
