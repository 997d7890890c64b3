#include "CatalogueDatabase.h"
#include "GeneratedCatalogue.h"
#include "data/CCatalogueCheck.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <set>

namespace {

// Pairs a table with some of its columns: the ones read in ScreenTables(), the ones filtered on in
// kFilteredColumns.
struct TableCase {
    std::string table;
    std::vector<std::string> columns;
};

// The tables and columns that the screens read: the program's own list, which every start checks.
std::vector<TableCase> ScreenTables() {
    std::vector<TableCase> tables;
    for (const CCatalogueCheck::Table& table : CCatalogueCheck::Tables()) {
        TableCase read{table.name.toStdString(), {}};
        for (const QString& column : table.columns) read.columns.push_back(column.toStdString());
        tables.push_back(read);
    }
    return tables;
}

// Every column that a WHERE clause of the screens names, by table.
const std::vector<TableCase> kFilteredColumns{
    {"Casa", {"Tipo Veicolo", "Nazione"}},
    {"Veicolo", {"ID", "Casa", "Tipo Veicolo", "Modello", "Motore", "Data", "Modello Completo"}},
    {"Nazione", {"Italia", "Inghilterra", "Germania", "Francia", "Spagna", "Portogallo", "Polonia", "Russia"}},
    {"Componente",
     {"Veicolo", "Codice Zelvo", "Tipo Componente", "Tooth or Rib", "Size Zelvo", "Length Zelvo", "ProfiloIS",
      "ProfiloZE", "BarcodeIS", "BarcodeZE", "Kit", "TZWP", "KZTWP"}},
    {"Corrispondenza Tutta", {"Casa", "Codice", "Tipo", "Tipo Componente", "Codice Zelvo"}},
    {"Componente Kit", {"Codice Zelvo", "Tipo Kit", "Barcode"}},
    {"ComponenteKitDettaglio", {"CodiceKit", "Immagine"}},
    {"WaterPmp", {"WPCOD", "WPTYP", "WPBAR"}},
};

// Names such as "Tipo Veicolo" contain a space, so SQLite needs them in brackets. A name
// containing a closing bracket is not handled.
std::string bracketed(const std::string& name) { return "[" + name + "]"; }

// Collects the columns that take part in at least one index of the table, whatever their position
// in it. A column that comes second in a composite index counts as well, so this alone doesn't
// show that a filter on that column can use the index; the query plan test covers chosen
// combinations.
std::set<std::string> indexedColumns(const CatalogueDatabase& db, const std::string& table) {
    std::set<std::string> columns;
    // Field 1 of an index_list row is the index name, and field 2 of an index_info row is the
    // column name.
    for (const auto& index : db.rows("PRAGMA index_list(" + bracketed(table) + ")")) {
        for (const auto& column : db.rows("PRAGMA index_info(" + bracketed(index.at(1)) + ")"))
            columns.insert(column.at(2));
    }
    return columns;
}

}  // namespace

TEST(CatalogueSchema, EveryTableAndColumnOfTheScreensExistsAsNoCaseText) {
    const CatalogueDatabase& db = GeneratedCatalogue::database();
    ASSERT_TRUE(db.isOpen());
    for (const TableCase& table : ScreenTables()) {
        for (const std::string& column : table.columns) {
            SCOPED_TRACE(table.table + "." + column);
            const char* type = nullptr;
            const char* collation = nullptr;
            // The call fails for a missing table or column. The assertion then stops the test
            // before the two pointers, still null, are compared.
            ASSERT_EQ(sqlite3_table_column_metadata(db.handle(), nullptr, table.table.c_str(), column.c_str(), &type,
                                                    &collation, nullptr, nullptr, nullptr),
                      SQLITE_OK);
            EXPECT_STREQ(type, "TEXT");
            EXPECT_STREQ(collation, "NOCASE");
        }
    }
}

TEST(CatalogueSchema, EveryStoredValueIsTextOrNull) {
    const CatalogueDatabase& db = GeneratedCatalogue::database();
    for (const TableCase& table : ScreenTables()) {
        for (const std::string& column : table.columns) {
            SCOPED_TRACE(table.table + "." + column);
            // typeof() gives the storage class of each value, not the declared type of the column,
            // so a number or blob kept in a TEXT column would be counted. NULL yields the text
            // 'null', which is why it can be listed beside 'text'.
            EXPECT_EQ(db.value("SELECT COUNT(*) FROM " + bracketed(table.table) + " WHERE typeof(" + bracketed(column) +
                               ") NOT IN ('text', 'null')"),
                      "0");
        }
    }
}

TEST(CatalogueSchema, EveryTableHasRows) {
    const CatalogueDatabase& db = GeneratedCatalogue::database();
    for (const TableCase& table : ScreenTables()) {
        SCOPED_TRACE(table.table);
        // COUNT(*) returns one row even for an empty table, so "0" here means no rows; a missing
        // table makes the query throw instead.
        EXPECT_NE(db.value("SELECT COUNT(*) FROM " + bracketed(table.table)), "0");
    }
}

TEST(CatalogueSchema, EveryFilteredColumnIsIndexed) {
    const CatalogueDatabase& db = GeneratedCatalogue::database();
    for (const TableCase& table : kFilteredColumns) {
        const std::set<std::string> indexed = indexedColumns(db, table.table);
        for (const std::string& column : table.columns) {
            SCOPED_TRACE(table.table + "." + column);
            EXPECT_EQ(indexed.count(column), 1u);
        }
    }
}

TEST(CatalogueSchema, VehicleQueriesHaveCompositeIndexes) {
    // The vehicle grid, the vehicle-id query and the jump back from the applications
    // grid each filter on several columns at once.
    const CatalogueDatabase& db = GeneratedCatalogue::database();
    // Each case lists the terms that must show up in the plan. SQLite prints the constraints an
    // index lookup uses as "Casa=? AND Tipo Veicolo=?", with a question mark even where the SQL
    // has a literal. An index on Casa alone would print only the first term, and the case would
    // fail on the second.
    const struct {
        const char* sql;
        std::vector<const char*> searched;
    } cases[] = {
        {"Select DISTINCT Modello, Motore, Data FROM Veicolo WHERE Casa = 'x' AND [Tipo Veicolo] = 'A'",
         {"Casa=?", "Tipo Veicolo=?"}},
        {"SELECT ID FROM Veicolo WHERE Modello = 'x' AND Motore = 'y' AND Data = 'z'",
         {"Modello=?", "Motore=?", "Data=?"}},
        {"Select ID From Veicolo WHERE [Modello Completo] = 'x' AND Data = 'y'", {"Modello Completo=?", "Data=?"}},
        {"SELECT [Codice Zelvo] FROM Componente WHERE [Codice Zelvo] = 'x' AND Veicolo = 'y'",
         {"Codice Zelvo=?", "Veicolo=?"}},
        {"SELECT DISTINCT Casa FROM Casa WHERE Nazione = 'x' AND [Tipo Veicolo] = 'A'",
         {"Nazione=?", "Tipo Veicolo=?"}},
    };
    for (const auto& c : cases) {
        const std::string plan = db.plan(c.sql);
        SCOPED_TRACE(std::string(c.sql) + " -> " + plan);
        // SCAN marks a walk through a whole table or index, while a lookup by key is printed as
        // SEARCH.
        EXPECT_EQ(plan.find("SCAN"), std::string::npos);
        for (const char* searched : c.searched) EXPECT_NE(plan.find(searched), std::string::npos);
    }
}

TEST(CatalogueSchema, TheLegendTablesKeepPlainRowidOrder) {
    // The legend pairs icon r with row r in the order the rows were written.
    const CatalogueDatabase& db = GeneratedCatalogue::database();
    for (const char* table : {"Legenda", "Legenda Icona"}) {
        SCOPED_TRACE(table);
        const std::string sql = db.value(
            std::string("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = '") + table + "'");
        // A WITHOUT ROWID table is stored in key order, and an INTEGER PRIMARY KEY replaces the
        // automatic rowid with the column's own values. Either could separate reading order from
        // the order of writing.
        EXPECT_EQ(sql.find("WITHOUT ROWID"), std::string::npos);
        EXPECT_EQ(sql.find("PRIMARY KEY"), std::string::npos);
        EXPECT_EQ(sql.find("INTEGER"), std::string::npos);
        // SQLite may answer a query from an index that covers it and then return rows in index
        // order. Indexes made automatically for UNIQUE constraints are counted here as well.
        EXPECT_EQ(db.value(std::string("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = '") +
                           table + "'"),
                  "0");
    }
}
