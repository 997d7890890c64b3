/*
 * Holds the database layout as data and turns it into SQL text; nothing here opens or changes a
 * database. DatabaseStep runs the CREATE TABLE statements first, has the rows written, and only
 * then runs the CREATE INDEX statements. The two lists are joined by plain strings, so a table or
 * column renamed in one has to be renamed in the other, or SQLite rejects the index. The lists are
 * built on first use and then shared by reference.
 */
#include "CatalogueSchema.h"

#include "CountryNames.h"
#include "LegendTexts.h"

#include <stdexcept>

namespace {

// Puts the symbol column ahead of the eight language columns, which gives the nine values of a
// LegendTexts::symbols() row in the same order.
std::vector<std::string> withSymbol(const std::array<std::string, 8>& languages) {
    std::vector<std::string> columns{"Simbologia"};
    columns.insert(columns.end(), languages.begin(), languages.end());
    return columns;
}

// Names such as "Tipo Veicolo" contain spaces, so SQLite reads them as one identifier only inside
// brackets. Nothing is escaped: a name must not contain "]".
std::string bracketed(const std::string& name) { return "[" + name + "]"; }

}  // namespace

// Column order matters beyond looks, because insertSql names no columns and values are matched by
// position. Moving a column here means moving its value in the code that writes the rows. Where an
// entry gives a begin and end pair, the whole range is copied, so Nazione gets eight columns, not
// two.
const std::vector<CatalogueSchema::Table>& CatalogueSchema::tables() {
    static const std::vector<Table> all{
        {"Casa", {"Casa", "Tipo Veicolo", "Nazione"}},
        {"Veicolo", {"ID", "Casa", "Modello", "Motore", "Data", "Tipo Veicolo", "Modello Completo"}},
        {"Nazione", {CountryNames::columns().begin(), CountryNames::columns().end()}},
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
        {"Legenda", withSymbol(LegendTexts::languageColumns())},
        {"Legenda Icona", {LegendTexts::languageColumns().begin(), LegendTexts::languageColumns().end()}},
    };
    return all;
}

// Matches the exact spelling, letter case included, although SQLite itself ignores case in table
// names. The reference stays valid because the list is never changed after it is built.
const CatalogueSchema::Table& CatalogueSchema::table(const std::string& name) {
    for (const Table& table : tables()) {
        if (table.name == name) return table;
    }
    // DatabaseStep::write catches this and returns the text as its error message.
    throw std::logic_error("no table " + name);
}

// Column order within an entry decides which queries it serves: {"Tipo Veicolo", "Casa"} helps a
// search on the type alone or on both, but not a direct lookup on Casa alone.
const std::vector<CatalogueSchema::Index>& CatalogueSchema::indexes() {
    // Composite indexes follow the queries that filter on several columns; the
    // legend tables have none, so nothing disturbs their rowid order.
    static const std::vector<Index> all{
        {"Casa", {"Tipo Veicolo", "Casa"}},
        {"Casa", {"Nazione", "Tipo Veicolo"}},
        {"Veicolo", {"ID"}},
        // In the vehicle grid's order: a maker's distinct model, engine and year rows, and the
        // lowest id of one such row, are read from the index alone, without a sort.
        {"Veicolo", {"Casa", "Tipo Veicolo", "Modello", "Motore", "Data", "ID"}},
        {"Veicolo", {"Tipo Veicolo", "Casa"}},
        {"Veicolo", {"Modello", "Motore", "Data"}},
        {"Veicolo", {"Modello Completo", "Data"}},
        {"Nazione", {"Italia"}},
        {"Nazione", {"Inghilterra"}},
        {"Nazione", {"Germania"}},
        {"Nazione", {"Francia"}},
        {"Nazione", {"Spagna"}},
        {"Nazione", {"Portogallo"}},
        {"Nazione", {"Polonia"}},
        {"Nazione", {"Russia"}},
        {"Componente", {"Veicolo"}},
        {"Componente", {"Codice Zelvo", "Veicolo"}},
        // A part's distinct vehicle rows (the applications grid) and its OE flag come from the
        // index alone, in order: the most fitted belt has thousands of rows spread over the table.
        {"Componente", {"Codice Zelvo", "Modello", "Data", "Funzione", "Note", "Esiste OE Componente"}},
        {"Componente", {"Tipo Componente", "Codice Zelvo"}},
        {"Componente", {"Tipo Componente", "Tooth or Rib", "Size Zelvo"}},
        {"Componente", {"Tipo Componente", "Size Zelvo", "Length Zelvo"}},
        {"Componente", {"Tipo Componente", "Length Zelvo"}},
        {"Componente", {"Tipo Componente", "BarcodeIS"}},
        {"Componente", {"Tipo Componente", "BarcodeZE"}},
        {"Componente", {"Tooth or Rib", "Size Zelvo"}},
        {"Componente", {"Tooth or Rib", "Length Zelvo"}},
        {"Componente", {"Size Zelvo", "Length Zelvo"}},
        {"Componente", {"BarcodeIS"}},
        {"Componente", {"BarcodeZE"}},
        {"Componente", {"ProfiloIS"}},
        {"Componente", {"ProfiloZE"}},
        {"Componente", {"Kit"}},
        {"Componente", {"TZWP"}},
        {"Componente", {"KZTWP"}},
        {"Corrispondenza Tutta", {"Codice Zelvo", "Tipo"}},
        {"Corrispondenza Tutta", {"Codice"}},
        {"Corrispondenza Tutta", {"Casa", "Tipo Componente", "Tipo"}},
        // A maker's distinct references in order, from the index alone: no sort for the DISTINCT.
        {"Corrispondenza Tutta", {"Casa", "Codice", "Tipo Componente", "Tipo"}},
        {"Corrispondenza Tutta", {"Tipo Componente", "Tipo", "Casa"}},
        {"Componente Kit", {"Codice Zelvo"}},
        {"Componente Kit", {"Tipo Kit", "Codice Zelvo", "Barcode"}},
        {"Componente Kit", {"Tipo Kit", "Barcode"}},
        {"Componente Kit", {"Barcode"}},
        {"ComponenteKitDettaglio", {"CodiceKit", "Immagine"}},
        {"ComponenteKitDettaglio", {"Immagine"}},
        {"WaterPmp", {"WPCOD"}},
        {"WaterPmp", {"WPTYP", "WPCOD", "WPBAR"}},
        {"WaterPmp", {"WPTYP", "WPBAR"}},
        {"WaterPmp", {"WPBAR"}},
    };
    return all;
}

// The collation set here is also the default for indexes on these columns, so createIndexSql need
// not repeat it. NOCASE folds only the ASCII letters: "a" equals "A", but "à" differs from "À".
std::string CatalogueSchema::createTableSql(const Table& table) {
    std::string sql = "CREATE TABLE " + bracketed(table.name) + " (";
    for (size_t i = 0; i < table.columns.size(); ++i)
        sql += (i ? ", " : "") + bracketed(table.columns[i]) + " TEXT COLLATE NOCASE";
    return sql + ")";
}

// Derives the index name from the table and its columns: Veicolo with "Tipo Veicolo" and "Casa"
// gives idx_Veicolo_Tipo_Veicolo_Casa.
std::string CatalogueSchema::createIndexSql(const Index& index) {
    std::string name = "idx_" + index.table;
    std::string columns;
    for (const std::string& column : index.columns) {
        name += "_" + column;
        columns += (columns.empty() ? "" : ", ") + bracketed(column);
    }
    // Only the index name loses its spaces; the table and columns keep theirs. Names must still
    // differ afterwards, since SQLite wants them unique across the database: Componente on (Kit,
    // Barcode) would give idx_Componente_Kit_Barcode, already the name for Componente Kit on
    // (Barcode).
    for (char& c : name) {
        if (c == ' ') c = '_';
    }
    return "CREATE INDEX " + bracketed(name) + " ON " + bracketed(index.table) + " (" + columns + ")";
}

// One placeholder per column, so Casa gives INSERT INTO [Casa] VALUES (?, ?, ?). Values are bound
// rather than pasted into the text, so quotes in them need no escaping.
std::string CatalogueSchema::insertSql(const Table& table) {
    std::string sql = "INSERT INTO " + bracketed(table.name) + " VALUES (";
    for (size_t i = 0; i < table.columns.size(); ++i) sql += i ? ", ?" : "?";
    return sql + ")";
}
