/*
 * Runs SQL directly on a SQLite file and returns the results as Qt values. RawRows does the
 * reading; Rows decodes its bytes as UTF-8, and the static Query, Column and Value build on that,
 * each call with a connection of its own that closes on return. Execute takes the writable path
 * through Run. After a failed opening m_db is null, reads give no rows and Run returns the kept
 * error.
 */
#include "SqliteRows.h"

#include <sqlite3.h>
#include <QFile>

SqliteRows::SqliteRows(const QString& databasePath, bool writable) {
    const int flags = writable ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    if (sqlite3_open_v2(QFile::encodeName(databasePath).constData(), &m_db, flags, nullptr) != SQLITE_OK) {
        // SQLite normally hands out a handle even when opening fails; it carries the message, so
        // the text is copied before the handle is closed.
        m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_close(m_db);
        m_db = nullptr;
    }
}

SqliteRows::~SqliteRows() { sqlite3_close(m_db); }

std::vector<std::vector<QByteArray>> SqliteRows::RawRows(const QString& sql) {
    std::vector<std::vector<QByteArray>> rows;
    if (!m_db) return rows;
    sqlite3_stmt* statement = nullptr;
    // Only the first statement in the text is prepared; Run is the way to execute several. On
    // failure the statement stays null and needs no finalizing.
    if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) {
        m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
        return rows;
    }
    m_error.clear();
    while (sqlite3_step(statement) == SQLITE_ROW) {
        std::vector<QByteArray> row;
        // SQLite's text pointer holds only until the next step, so the bytes are copied into the
        // row now. NULL comes as a null pointer and gives an empty QByteArray.
        for (int i = 0; i < sqlite3_column_count(statement); ++i)
            row.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, i)));
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(statement);
    return rows;
}

std::vector<QStringList> SqliteRows::Rows(const QString& sql) {
    std::vector<QStringList> rows;
    for (const std::vector<QByteArray>& raw : RawRows(sql)) {
        QStringList row;
        for (const QByteArray& value : raw) row << QString::fromUtf8(value);
        rows.push_back(row);
    }
    return rows;
}

QString SqliteRows::Run(const QString& sql) {
    if (!m_db) return m_error;
    char* message = nullptr;
    const int result = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    // SQLite may fail without setting a message; the general text for the result code stands in
    // then.
    m_error = result == SQLITE_OK ? QString() : QString::fromUtf8(message ? message : sqlite3_errstr(result));
    // The message is SQLite's own allocation, so sqlite3_free must release it; null is allowed.
    sqlite3_free(message);
    return m_error;
}

std::vector<QStringList> SqliteRows::Query(const QString& databasePath, const QString& sql) {
    return SqliteRows(databasePath).Rows(sql);
}

QStringList SqliteRows::Column(const QString& databasePath, const QString& sql) {
    QStringList values;
    // value(0) gives an empty string for a row without columns, where indexing would fail.
    for (const QStringList& row : Query(databasePath, sql)) values << row.value(0);
    return values;
}

QString SqliteRows::Value(const QString& databasePath, const QString& sql) {
    return Column(databasePath, sql).value(0);
}

QString SqliteRows::Execute(const QString& databasePath, const QString& sql) {
    return SqliteRows(databasePath, true).Run(sql);
}

QString SqliteRows::Quote(const QString& value) {
    QString quoted = value;
    // Doubling keeps an inner quote from ending the literal: dell'asse becomes 'dell''asse'.
    return QLatin1Char('\'') + quoted.replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}
