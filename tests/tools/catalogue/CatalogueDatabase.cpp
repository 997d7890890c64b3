/*
 * Unpacks the database held inside a "dati.prv" into a temporary file and answers SQL on it
 * through SqliteRows. Construction does not throw when the file can't be read; it leaves the
 * object closed, which isOpen() reports and rows() turns into an exception. The other query
 * helpers build on rows(), so they fail the same way.
 */
#include "CatalogueDatabase.h"

#include <QFile>
#include <QTemporaryFile>

#include <stdexcept>

#include "support/SqliteRows.h"

CatalogueDatabase::CatalogueDatabase(const QString& datiPath) {
    QFile dati(datiPath);
    if (!dati.open(QIODevice::ReadOnly)) return;
    QTemporaryFile copy;
    // The copy must outlive this local object, because SQLite works on it by path; the destructor
    // deletes it instead.
    copy.setAutoRemove(false);
    if (!copy.open()) return;
    // The database starts after a 10-byte prefix, so byte 10 of the source becomes byte 0 of the
    // copy.
    dati.seek(10);
    copy.write(dati.readAll());
    copy.close();
    m_path = copy.fileName();
    m_db = std::make_unique<SqliteRows>(m_path);
}

CatalogueDatabase::~CatalogueDatabase() {
    // The connection goes first, since some platforms refuse to delete a file that is still open.
    m_db.reset();
    if (!m_path.isEmpty()) QFile::remove(m_path);
}

bool CatalogueDatabase::isOpen() const { return m_db && m_db->IsOpen(); }

sqlite3* CatalogueDatabase::handle() const { return m_db ? m_db->Handle() : nullptr; }

std::vector<CatalogueDatabase::Row> CatalogueDatabase::rows(const std::string& sql) const {
    if (!isOpen()) throw std::runtime_error("no database in: " + sql);
    const std::vector<std::vector<QByteArray>> found = m_db->RawRows(QString::fromStdString(sql));
    if (!m_db->Error().isEmpty()) throw std::runtime_error(m_db->Error().toStdString() + " in: " + sql);
    std::vector<Row> result;
    result.reserve(found.size());
    for (const std::vector<QByteArray>& values : found) {
        Row row;
        for (const QByteArray& value : values) row.push_back(value.toStdString());
        result.push_back(std::move(row));
    }
    return result;
}
std::vector<std::string> CatalogueDatabase::column(const std::string& sql) const {
    std::vector<std::string> values;
    for (const Row& row : rows(sql)) values.push_back(row.at(0));
    return values;
}

std::string CatalogueDatabase::value(const std::string& sql) const {
    const std::vector<Row> result = rows(sql);
    // An empty result and a stored "0" look the same to the caller.
    return result.empty() ? "0" : result.front().at(0);
}

std::string CatalogueDatabase::plan(const std::string& sql) const {
    std::string text;
    // Column 3 of EXPLAIN QUERY PLAN holds the readable detail text.
    for (const Row& row : rows("EXPLAIN QUERY PLAN " + sql)) text += (text.empty() ? "" : "; ") + row.at(3);
    return text;
}

std::string CatalogueDatabase::quoted(const std::string& value) {
    std::string result;
    for (char c : value) {
        result += c;
        // O'Neil becomes O''Neil; the surrounding quotes are left to the caller.
        if (c == '\'') result += '\'';
    }
    return result;
}
