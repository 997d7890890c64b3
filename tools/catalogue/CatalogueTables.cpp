/*
 * Fills the ten tables from the catalogue in memory and the fixed legend texts, with one method
 * per table. Each method prepares a single insert and runs it once per row, listing the values in
 * the schema's column order. Rows get their rowids in the order of insertion, so the sorting and
 * the order of the loops are part of the output. The tables must already exist, as nothing here
 * creates them.
 */
#include "CatalogueTables.h"

#include "ApplicationRows.h"
#include "CatalogueSchema.h"
#include "CrossReferences.h"
#include "LegendTexts.h"
#include "SqliteDatabase.h"
#include "SqliteStatement.h"

#include <algorithm>
#include <utility>
#include <vector>

// Keeps references rather than copies, so the database and the catalogue must outlive this object.
CatalogueTables::CatalogueTables(SqliteDatabase& db, const SampleCatalogue& catalogue)
    : m_db(db), m_catalogue(catalogue) {}

// Meant for empty tables: a second call would insert the same rows again. No method reads what
// another has written, so the order of these calls does not change the rows of a table.
void CatalogueTables::writeAll() {
    writeCasa();
    writeVeicolo();
    writeNazione();
    writeComponente();
    writeCorrispondenze();
    writeComponenteKit();
    writeKitDetails();
    writeWaterPmp();
    writeLegenda();
    writeLegendaIcona();
}

std::string CatalogueTables::insertSql(const std::string& table) const {
    return CatalogueSchema::insertSql(CatalogueSchema::table(table));
}

// A maker gives one row per vehicle type: one with two types has two rows, and one with none has
// no row.
void CatalogueTables::writeCasa() {
    std::vector<std::pair<std::string, const SampleCatalogue::Maker*>> rows;
    for (const SampleCatalogue::Maker& maker : m_catalogue.makers) {
        for (const std::string& type : maker.vehicleTypes) rows.emplace_back(type, &maker);
    }
    // Orders by maker name, then by type, comparing bytes, so capitals come before small letters
    // whatever the columns' NOCASE says. Where both are equal the stable sort keeps the
    // catalogue's order, which makes the result repeatable.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a.second->name != b.second->name ? a.second->name < b.second->name : a.first < b.first;
    });
    auto insert = m_db.prepare(insertSql("Casa"));
    for (const auto& row : rows) {
        const SampleCatalogue::Maker& maker = *row.second;
        // SQL tells NULL from an empty string, so the flag decides here and not the text of the
        // country.
        insert->run({maker.name, row.first, maker.countryNull ? SqlText::null() : SqlText(maker.country)});
    }
}

void CatalogueTables::writeVeicolo() {
    auto insert = m_db.prepare(insertSql("Veicolo"));
    for (size_t i = 0; i < m_catalogue.vehicles.size(); ++i) {
        const SampleCatalogue::Vehicle& v = m_catalogue.vehicles[i];
        // The id derives from the vehicle's position in the catalogue, so moving a vehicle changes
        // it. The maker is also held as a position and must lie within makers.
        insert->run({SampleCatalogue::vehicleId(i), m_catalogue.makers[static_cast<size_t>(v.maker)].name, v.model,
                     v.engine, v.years, v.type, v.fullModel});
    }
}

void CatalogueTables::writeNazione() {
    auto insert = m_db.prepare(insertSql("Nazione"));
    for (const SampleCatalogue::Country& country : m_catalogue.countries) {
        const auto& n = country.names;
        insert->run({n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7]});
    }
}

// Writes the rows without a vehicle first, then the vehicles in catalogue order with one row per
// fitting of their family. Two vehicles that share a family of three fittings give six rows.
void CatalogueTables::writeComponente() {
    auto insert = m_db.prepare(insertSql("Componente"));
    ApplicationRows rows(m_catalogue);
    // A column that the row leaves NULL is bound as NULL rather than as its empty text.
    const auto write = [&insert](const ApplicationRows::Row& r, const auto& isNull) {
        std::vector<SqlText> values(r.begin(), r.end());
        for (size_t column = 0; column < values.size(); ++column) {
            if (isNull(column)) values[column] = SqlText::null();
        }
        insert->run(values);
    };
    // Rows without a vehicle come first: the table is in vehicle order, and NULL sorts before "".
    for (SampleCatalogue::BareRow kind : {SampleCatalogue::BareRow::Null, SampleCatalogue::BareRow::Empty}) {
        for (size_t p = 0; p < m_catalogue.parts.size(); ++p) {
            // A part whose kind is neither of the two is skipped in both passes and gets no bare
            // row.
            if (m_catalogue.parts[p].bareRow != kind) continue;
            write(rows.bareRowFor(p), [kind](size_t column) {
                return kind == SampleCatalogue::BareRow::Null && ApplicationRows::isBareColumn(column);
            });
        }
    }
    for (size_t i = 0; i < m_catalogue.vehicles.size(); ++i) {
        const SampleCatalogue::Family& family =
            m_catalogue.families[static_cast<size_t>(m_catalogue.vehicles[i].family)];
        for (const SampleCatalogue::Fitting& fitting : family.fittings) {
            const ApplicationRows::Row& r = rows.rowFor(i, fitting);
            // isNull is given a column but no row, so the row is written before rows moves on to
            // the next fitting.
            write(r, [&rows](size_t column) { return rows.isNull(column); });
        }
    }
}

// The owner's part type and code are repeated on each of its references; an owner without
// references gives no row.
void CatalogueTables::writeCorrispondenze() {
    auto insert = m_db.prepare(insertSql("Corrispondenza Tutta"));
    const CrossReferences references(m_catalogue);
    for (const CrossReferences::Owner& owner : references.owners()) {
        for (const CrossReferences::Reference& reference : references.referencesOf(owner)) {
            insert->run({reference.maker, reference.code, SqlText(reference.tipo), owner.partType, owner.zelvoCode});
        }
    }
}

void CatalogueTables::writeComponenteKit() {
    std::vector<const SampleCatalogue::Kit*> kits;
    for (const SampleCatalogue::Kit& kit : m_catalogue.kits) kits.push_back(&kit);
    // Sorts pointers, since the catalogue is const and its kits stay where they are. std::sort
    // does not keep the order of equal codes, so a repeatable result relies on distinct codes.
    std::sort(kits.begin(), kits.end(), [](const auto* a, const auto* b) { return a->code < b->code; });
    auto insert = m_db.prepare(insertSql("Componente Kit"));
    for (const SampleCatalogue::Kit* kit : kits) {
        insert->run({kit->code, kit->kitType, kit->images[0], kit->images[1], kit->images[2], kit->images[3],
                     kit->belt1, kit->belt2, kit->barcode});
    }
}

// Kits go by code as in writeComponenteKit, while the details within a kit keep their own order. A
// kit without details gives no row.
void CatalogueTables::writeKitDetails() {
    std::vector<const SampleCatalogue::Kit*> kits;
    for (const SampleCatalogue::Kit& kit : m_catalogue.kits) kits.push_back(&kit);
    std::sort(kits.begin(), kits.end(), [](const auto* a, const auto* b) { return a->code < b->code; });
    auto insert = m_db.prepare(insertSql("ComponenteKitDettaglio"));
    for (const SampleCatalogue::Kit* kit : kits) {
        for (const SampleCatalogue::KitDetail& detail : kit->details)
            insert->run({kit->code, detail.component, detail.image});
    }
}

void CatalogueTables::writeWaterPmp() {
    std::vector<const SampleCatalogue::PumpKit*> kits;
    for (const SampleCatalogue::PumpKit& kit : m_catalogue.pumpKits) kits.push_back(&kit);
    std::sort(kits.begin(), kits.end(), [](const auto* a, const auto* b) { return a->code < b->code; });
    auto insert = m_db.prepare(insertSql("WaterPmp"));
    // Follows the schema's order, so kit->base goes into WPZEL, ahead of the barcode.
    for (const SampleCatalogue::PumpKit* kit : kits)
        insert->run({kit->code, kit->kind, kit->base, kit->barcode, kit->pumpImage});
}

void CatalogueTables::writeLegenda() {
    auto insert = m_db.prepare(insertSql("Legenda"));
    // Nine values, the symbol first, to match the columns that withSymbol puts together.
    for (const auto& r : LegendTexts::symbols()) insert->run({r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8]});
}

void CatalogueTables::writeLegendaIcona() {
    auto insert = m_db.prepare(insertSql("Legenda Icona"));
    for (const auto& r : LegendTexts::icons()) insert->run({r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7]});
}
