/*
 * Runs SQL over one read-only SQLite connection that lives as long as the object. Rows and
 * ReadAsText both take a statement from Prepare, step it to its end and finalize it, and count the
 * result as whole only when the last step gives SQLITE_DONE. After a failed open the handle is
 * null, so Prepare returns null and every query reports failure.
 */
#include "BenchSqlite.h"

#include <sqlite3.h>
#include <QByteArray>
#include <QFile>
#include <QStringList>

#include "platform/odbc/EmbeddedSqlite.h"

BenchSqlite::BenchSqlite(const QString& databasePath) {
    // SQLite as the program's driver runs it.
    platform::EmbeddedSqlite::PrepareForFirstUse();
    if (sqlite3_open_v2(QFile::encodeName(databasePath).constData(), &m_db, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails, and it must be closed; the null
        // then keeps the destructor from closing it again.
        sqlite3_close(m_db);
        m_db = nullptr;
    }
}

BenchSqlite::~BenchSqlite() { sqlite3_close(m_db); }

sqlite3_stmt* BenchSqlite::Prepare(const QString& sql) const {
    sqlite3_stmt* statement = nullptr;
    const QByteArray text = sql.toUtf8();
    // Text without any SQL compiles to SQLITE_OK and a null statement, which callers treat as a
    // failure too.
    if (!m_db ||
        sqlite3_prepare_v2(m_db, text.constData(), static_cast<int>(text.size()), &statement, nullptr) != SQLITE_OK)
        return nullptr;
    return statement;
}

bool BenchSqlite::Rows(const QString& sql, std::vector<CRecordRow>& rows) const {
    rows.clear();
    sqlite3_stmt* statement = Prepare(sql);
    if (!statement) return false;
    const int columns = sqlite3_column_count(statement);
    QStringList names;
    for (int column = 0; column < columns; ++column) names << QString::fromUtf8(sqlite3_column_name(statement, column));
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        QStringList values;
        values.reserve(columns);
        for (int column = 0; column < columns; ++column) {
            const char* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            // The text is fetched before its byte count, since that call may convert the value; a
            // NULL gives a null pointer and length 0.
            values << QString::fromUtf8(value, sqlite3_column_bytes(statement, column));
        }
        rows.emplace_back(names, std::move(values));
    }
    sqlite3_finalize(statement);
    // After an error part way, the rows read so far stay in the caller's vector.
    return rc == SQLITE_DONE;
}

BenchSqlite::Read BenchSqlite::ReadAsText(const QString& sql, QString* firstValue) const {
    Read read;
    sqlite3_stmt* statement = Prepare(sql);
    if (!statement) return read;
    const int columns = sqlite3_column_count(statement);
    qint64 rows = 0;
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        // A library call with its own effects (the value is made text): never optimised away.
        for (int column = 0; column < columns; ++column) sqlite3_column_text(statement, column);
        if (rows == 0 && firstValue && columns > 0)
            *firstValue = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                                            sqlite3_column_bytes(statement, 0));
        ++rows;
    }
    sqlite3_finalize(statement);
    // Three rows of 12 columns give 36 cells; on failure the default of -1 rows stands.
    if (rc == SQLITE_DONE) read = {rows, rows * columns};
    return read;
}

QString BenchSqlite::Value(const QString& sql, int column) const {
    std::vector<CRecordRow> rows;
    return Rows(sql, rows) && !rows.empty() ? rows.front().GetValue(column) : QString();
}
