#include "BenchSqlite.h"

#include <sqlite3.h>
#include <QFile>

#include "platform/odbc/EmbeddedSqlite.h"

BenchSqlite::BenchSqlite(const QString& databasePath) {
    // SQLite as the program's driver runs it.
    platform::EmbeddedSqlite::PrepareForFirstUse();
    if (sqlite3_open_v2(QFile::encodeName(databasePath).constData(), &m_db, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
}

BenchSqlite::~BenchSqlite() { sqlite3_close(m_db); }

std::vector<QStringList> BenchSqlite::Rows(const QString& sql) const {
    std::vector<QStringList> rows;
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* statement = nullptr;
    if (!m_db ||
        sqlite3_prepare_v2(m_db, text.constData(), static_cast<int>(text.size()), &statement, nullptr) != SQLITE_OK)
        return rows;
    const int columns = sqlite3_column_count(statement);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        QStringList row;
        row.reserve(columns);
        for (int column = 0; column < columns; ++column) {
            const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row << (value ? QString::fromUtf8(value, sqlite3_column_bytes(statement, column)) : QString());
        }
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(statement);
    return rows;
}
