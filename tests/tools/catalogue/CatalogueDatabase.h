#pragma once

#include <QString>

#include <memory>
#include <string>
#include <vector>

class SqliteRows;
struct sqlite3;

// Reads the database part of a "dati.prv" as the program's database layer returns
// rows: every value as text, NULL as an empty string.
class CatalogueDatabase {
public:
    using Row = std::vector<std::string>;

    explicit CatalogueDatabase(const QString& datiPath);
    ~CatalogueDatabase();
    CatalogueDatabase(const CatalogueDatabase&) = delete;
    CatalogueDatabase& operator=(const CatalogueDatabase&) = delete;

    bool isOpen() const;
    std::vector<Row> rows(const std::string& sql) const;
    // The first value of every row.
    std::vector<std::string> column(const std::string& sql) const;
    // The first value of the first row, "0" when there is none (the screens' QueryValue).
    std::string value(const std::string& sql) const;
    size_t count(const std::string& sql) const { return rows(sql).size(); }
    // The lines of EXPLAIN QUERY PLAN, joined by "; ".
    std::string plan(const std::string& sql) const;
    sqlite3* handle() const;

    // Doubles single quotes, as the screens do before putting a value into SQL.
    static std::string quoted(const std::string& value);

private:
    QString m_path;
    std::unique_ptr<SqliteRows> m_db;
};
