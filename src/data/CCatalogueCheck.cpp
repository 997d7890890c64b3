/*
 * Decides whether an open database holds what the program reads, working from one fixed list of
 * tables and columns. The list is turned into one probing SELECT per table, and the first refused
 * probe ends the check. Once all of them pass, a last query fetches the names of the stored tables
 * and compares them with the same list.
 */
#include "data/CCatalogueCheck.h"

#include <QSet>
#include <algorithm>

#include "data/CAccessDatabase.h"

namespace {

// Names such as "Tipo Veicolo" hold a blank and need the brackets. SQLite also takes a bracketed
// name only as an identifier, so an absent column is an error, not a text constant.
QString Bracketed(const QString& name) { return QLatin1Char('[') + name + QLatin1Char(']'); }

QStringList Languages(const char* const* names) {
    QStringList list;
    // The pointer carries no length: an array passed here must have at least eight entries.
    for (int i = 0; i < 8; ++i) list << QString::fromLatin1(names[i]);
    return list;
}

const char* const kCountries[8] = {"Italia", "Inghilterra", "Germania", "Francia",
                                   "Spagna", "Portogallo",  "Polonia",  "Russia"};
const char* const kLegendLanguages[8] = {"German",  "English", "Spanish",    "French",
                                         "Italian", "Polish",  "Portuguese", "Russian"};

}  // namespace

const std::vector<CCatalogueCheck::Table>& CCatalogueCheck::Tables() {
    static const std::vector<Table> tables = {
        {"Casa", {"Casa", "Tipo Veicolo", "Nazione"}},
        {"Veicolo", {"ID", "Casa", "Modello", "Motore", "Data", "Tipo Veicolo", "Modello Completo"}},
        {"Nazione", Languages(kCountries)},
        {"Componente",
         {"Veicolo",
          "Funzione",
          "Note",
          "Modello",
          "Data",
          "Codice Zelvo",
          "Tipo Componente",
          "Dimensioni Zelvo",
          "Tooth or Rib",
          "Size Zelvo",
          "Length Zelvo",
          "ProfiloIS",
          "ProfiloZE",
          "BarcodeIS",
          "BarcodeZE",
          "Kit",
          "TZWP",
          "KZTWP",
          "Esiste OE Componente",
          "Esiste OE Kit",
          "Disegno"}},
        {"Corrispondenza Tutta", {"Casa", "Codice", "Tipo", "Tipo Componente", "Codice Zelvo"}},
        {"Componente Kit",
         {"Codice Zelvo", "Tipo Kit", "Image", "Image a", "Image b", "Image c", "Cinghia 1", "Cinghia 2", "Barcode"}},
        {"ComponenteKitDettaglio", {"CodiceKit", "CodiceComponente", "Immagine"}},
        {"WaterPmp", {"WPCOD", "WPTYP", "WPZEL", "WPBAR", "WPPMP"}},
        {"Legenda", QStringList{"Simbologia"} + Languages(kLegendLanguages)},
        {"Legenda Icona", Languages(kLegendLanguages)},
    };
    return tables;
}

QStringList CCatalogueCheck::ProbeStatements() {
    QStringList statements;
    for (const Table& table : Tables()) {
        QStringList columns;
        for (const QString& column : table.columns) columns << Bracketed(column);
        // Casa gives "SELECT [Casa], [Tipo Veicolo], [Nazione] FROM [Casa] WHERE 1 = 0": the names
        // must resolve although no row can match.
        statements << QStringLiteral("SELECT %1 FROM %2 WHERE 1 = 0")
                          .arg(columns.join(QStringLiteral(", ")), Bracketed(table.name));
    }
    return statements;
}

bool CCatalogueCheck::IsCatalogue(CAccessDatabase& database) {
    for (const QString& statement : ProbeStatements()) {
        if (!database.Accepts(statement)) return false;
    }
    return AreStoredTables(database);
}

// A view answers the probes as a table does, but its rows are computed on every read, without
// end for a recursive one; the catalogue's tables hold their rows.
bool CCatalogueCheck::AreStoredTables(CAccessDatabase& database) {
    // Unlike the probes, this replaces the rows held by the database object, and a driver error
    // while reading leaves as platform::OdbcError.
    if (!database.ExecuteQuery(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"), false))
        return false;
    QSet<QString> stored;
    for (const CRecordRow& row : database.GetRows()) stored.insert(row.GetValue(0).toLower());
    // Both sides are lowered because SQLite ignores case in table names: a stored "CASA" passes
    // the probe and must match here too.
    return std::all_of(Tables().begin(), Tables().end(),
                       [&stored](const Table& table) { return stored.contains(table.name.toLower()); });
}
