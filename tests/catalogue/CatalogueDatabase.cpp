/*
 * Gives tests read-only SQL access to the catalogue data file. The constructor writes everything
 * after the first 10 bytes to a temporary file and opens that with SQLite; the destructor closes
 * and deletes it. The query helpers all go through rows, which returns each value as text.
 */
#include "CatalogueDatabase.h"

#include <QFile>
#include <QTemporaryFile>

#include <sqlite3.h>

#include <stdexcept>

CatalogueDatabase::CatalogueDatabase(const QString& datiPath)
{
    QFile dati(datiPath);
    if (!dati.open(QIODevice::ReadOnly))
        return;
    QTemporaryFile copy;
    // The file must outlive this local object, since SQLite opens it by name; the destructor
    // removes it through m_path.
    copy.setAutoRemove(false);
    if (!copy.open())
        return;
    dati.seek(10);
    copy.write(dati.readAll());
    copy.close();
    m_path = QFile::encodeName(copy.fileName()).toStdString();
    if (sqlite3_open_v2(m_path.c_str(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails. It is closed here and set to null
        // so that the destructor does not close it twice.
        sqlite3_close(m_db);
        m_db = nullptr;
    }
}

CatalogueDatabase::~CatalogueDatabase()
{
    sqlite3_close(m_db);
    if (!m_path.empty())
        QFile::remove(QFile::decodeName(m_path.c_str()));
}

std::vector<CatalogueDatabase::Row> CatalogueDatabase::rows(const std::string& sql) const
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string(sqlite3_errmsg(m_db)) + " in: " + sql);
    std::vector<Row> result;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        Row row;
        for (int c = 0; c < sqlite3_column_count(statement); ++c) {
            const unsigned char* text = sqlite3_column_text(statement, c);
            // SQL NULL becomes an empty string, which also makes it look like an empty text.
            row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
        result.push_back(std::move(row));
    }
    sqlite3_finalize(statement);
    return result;
}

std::vector<std::string> CatalogueDatabase::column(const std::string& sql) const
{
    std::vector<std::string> values;
    for (const Row& row : rows(sql))
        values.push_back(row.at(0));
    return values;
}

std::string CatalogueDatabase::value(const std::string& sql) const
{
    const std::vector<Row> result = rows(sql);
    // No row at all gives "0", whereas a NULL in the first row gives "".
    return result.empty() ? "0" : result.front().at(0);
}

std::string CatalogueDatabase::plan(const std::string& sql) const
{
    std::string text;
    // Column 3 of SQLite's query plan holds the readable description of a step.
    for (const Row& row : rows("EXPLAIN QUERY PLAN " + sql))
        text += (text.empty() ? "" : "; ") + row.at(3);
    return text;
}

// Doubles single quotes only, so L'Aquila becomes L''Aquila; the caller adds the enclosing quotes.
std::string CatalogueDatabase::quoted(const std::string& value)
{
    std::string result;
    for (char c : value) {
        result += c;
        if (c == '\'')
            result += '\'';
    }
    return result;
}
