#pragma once

#include "SampleCatalogue.h"

#include <string>

class SqliteDatabase;

// Writes the rows of the ten tables, each in the order in which the screens
// expect them when a query has no ordering of its own.
class CatalogueTables {
public:
    CatalogueTables(SqliteDatabase& db, const SampleCatalogue& catalogue);

    void writeAll();

private:
    void writeCasa();
    void writeVeicolo();
    void writeNazione();
    void writeComponente();
    void writeCorrispondenze();
    void writeComponenteKit();
    void writeKitDetails();
    void writeWaterPmp();
    void writeLegenda();
    void writeLegendaIcona();
    std::string insertSql(const std::string& table) const;

    SqliteDatabase& m_db;
    const SampleCatalogue& m_catalogue;
};
