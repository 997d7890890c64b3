// The screens' own SQL, as they build it, finds data in every branch.
#include "CatalogueDatabase.h"
#include "GeneratedCatalogue.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>

namespace {

using Db = CatalogueDatabase;

// The queries below read the one small catalogue that the test program generates, so they must
// leave it unchanged.
const Db& db() { return GeneratedCatalogue::database(); }

// The enclosing quotes are written by the caller, so the result belongs inside an SQL literal. A
// name such as Côte d'Ivoire needs this, because its apostrophe would otherwise end the literal
// early.
std::string q(const std::string& value) { return Db::quoted(value); }

// The first entry of a sorted combo box, which compares without regard to case.
std::string firstSorted(const std::vector<std::string>& values) {
    // The callers assert that their list is not empty before they come here. Without this return,
    // an empty list would dereference the end iterator.
    if (values.empty()) return std::string();
    // One pass finds the smallest value without sorting the list. Values compare as text, so
    // "1050" comes before "900", and of two values that differ only in case the one the query
    // returned first wins. QString is used so that case is also ignored for letters outside ASCII.
    return *std::min_element(values.begin(), values.end(), [](const std::string& a, const std::string& b) {
        return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) < 0;
    });
}

// The literal stays open between the steps: each added condition first closes the previous one,
// and the return closes the last. Model "X" with no engine and year "1999" gives Modello = 'X' AND
// Data = '1999'. An empty engine or year drops its condition instead of asking for an empty
// column, so the query may then match several vehicles.
std::string vehicleIdQuery(const std::string& model, const std::string& engine, const std::string& year) {
    std::string sql = "SELECT ID FROM Veicolo WHERE Modello = '" + q(model);
    if (!engine.empty()) sql += "' AND Motore = '" + q(engine);
    if (!year.empty()) sql += "' AND Data = '" + q(year);
    return sql + "'";
}

// The suffix completes two column names: "ZE" reads ProfiloZE and BarcodeZE, "IS" reads ProfiloIS
// and BarcodeIS. It goes into the SQL as it stands, so it must be one of these fixed endings,
// while the id is quoted as a value.
std::string partsQuery(const std::string& id, const std::string& suffix) {
    return "SELECT [Funzione], [Note], [Codice Zelvo], [Dimensioni Zelvo], Profilo" + suffix + ", Barcode" + suffix +
           ", [Kit], TZWP, KZTWP, [Esiste OE Componente], [Esiste OE Kit], Disegno FROM Componente WHERE Veicolo = '" +
           q(id) + "'";
}

// The column is pasted in unchanged, so a name with a space must arrive with its brackets, as in
// "[Codice Zelvo]". The code is quoted here and must arrive raw, or its apostrophes would be
// escaped twice.
std::string applicationsQuery(const std::string& column, const std::string& code) {
    return "SELECT DISTINCT Modello, Data, Funzione, Note FROM Componente WHERE " + column + " = '" + q(code) + "'";
}

// The outer parentheses matter because the condition is joined to others with AND, which binds
// tighter than OR. Without them, a filter placed in front would apply to 'TB' alone and let the
// other two types through unfiltered.
const char* const kBeltTypes = "([Tipo Componente] = 'TB' OR [Tipo Componente] = 'RE' OR [Tipo Componente] = 'PV')";

}  // namespace

TEST(ScreenQueries, EveryVehicleScreenListsMakersModelsAndParts) {
    // The loop variable is a std::string made from each literal, which lets the SQL be joined with
    // +; two bare literals cannot be added.
    for (const std::string type : {"A", "VC", "AU", "C", "T", "M"}) {
        SCOPED_TRACE(type);
        const auto makers = db().column("SELECT Casa FROM Casa WHERE [Tipo Veicolo] = '" + type + "'");
        ASSERT_FALSE(makers.empty());
        // The screen opens on the first maker of its sorted list and shows its vehicles.
        const std::string first = firstSorted(makers);
        // The column order counts, because the row is read by position below: model, engine and
        // year go to vehicleIdQuery in that order.
        const auto grid = db().rows("Select DISTINCT Modello, Motore, Data FROM Veicolo WHERE Casa = '" + q(first) +
                                    "' AND [Tipo Veicolo] = '" + type + "'");
        ASSERT_FALSE(grid.empty());
        // An answer of "0" from value() stands for no matching row, which the restored-vehicle
        // test checks with an unknown ID. That is why lookups in these tests are compared with "0"
        // and not with an empty string.
        const std::string id = db().value(vehicleIdQuery(grid[0][0], grid[0][1], grid[0][2]));
        ASSERT_NE(id, "0");
        EXPECT_FALSE(db().rows(partsQuery(id, "ZE")).empty());
        EXPECT_FALSE(db().rows(partsQuery(id, "IS")).empty());
        // The makers are listed a second time from the vehicles themselves, since this query does
        // not go through the Casa table.
        EXPECT_FALSE(db().column("SELECT DISTINCT Casa FROM Veicolo WHERE [Tipo Veicolo] = '" + type + "'").empty());
    }
}

TEST(ScreenQueries, TheVehicleIdQueryFindsVehiclesInAllFourForms) {
    // Each condition picks a vehicle whose engine and year are filled or blank in one combination,
    // so that the four rows together take vehicleIdQuery through both outcomes of both its tests.
    const struct {
        const char* what;
        const char* condition;
    } cases[] = {
        {"engine and year", "Motore <> '' AND Data <> ''"},
        {"year only", "Motore = '' AND Data <> ''"},
        {"engine only", "Motore <> '' AND Data = ''"},
        {"neither", "Motore = '' AND Data = ''"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto rows = db().rows(std::string("SELECT Modello, Motore, Data, ID FROM Veicolo WHERE ") + c.condition);
        ASSERT_FALSE(rows.empty());
        // The vehicle's own ID is looked for anywhere in the result. With engine and year blank
        // the query goes by model alone, and another vehicle of that model may come first.
        const auto ids = db().column(vehicleIdQuery(rows[0][0], rows[0][1], rows[0][2]));
        EXPECT_NE(std::find(ids.begin(), ids.end(), rows[0][3]), ids.end());
        const std::string fullModel = db().value("SELECT [Modello Completo] FROM Veicolo WHERE ID = '" + rows[0][3] +
                                                 "'");
        EXPECT_NE(fullModel.find(rows[0][0]), std::string::npos);
    }
}

TEST(ScreenQueries, CountryListsNameEveryCountryInEveryLanguage) {
    // These are column names of Nazione, one for each language, and each row of the table is a
    // country.
    const auto languages = {"Italia", "Inghilterra", "Germania", "Francia",
                            "Spagna", "Portogallo",  "Polonia",  "Russia"};
    const size_t countries = db().count("SELECT Italia FROM Nazione");
    for (const std::string column : languages) {
        SCOPED_TRACE(column);
        const auto cars = db().column("SELECT " + column + " FROM Nazione");
        // The filter is on the Italian name whichever language is shown, so the same country drops
        // out of every column. The list must become exactly one shorter, which also shows that the
        // table holds Sweden once.
        const auto vans = db().column("SELECT " + column + " FROM Nazione WHERE Italia <> 'Svezia'");
        EXPECT_EQ(cars.size(), countries);
        EXPECT_EQ(vans.size() + 1, cars.size());
        const std::string sweden = db().value("SELECT " + column + " FROM Nazione WHERE Italia = 'Svezia'");
        EXPECT_EQ(std::count(vans.begin(), vans.end(), sweden), 0);
        // Goes the way back, from the shown name to the Italian one, for each country. A name that
        // cannot be found again, for instance because of its apostrophe or alphabet, shows up here
        // as "0".
        for (const std::string& country : cars)
            EXPECT_NE(db().value("SELECT Italia FROM Nazione WHERE " + column + " = '" + q(country) + "'"), "0")
                << country;
    }
}

TEST(ScreenQueries, ACountryListsItsMakers) {
    // Each case gives a language column, a country as written in that language, and a vehicle
    // type. The names include an apostrophe, accents and Cyrillic letters, so quoting and text
    // encoding are exercised along with the lookup.
    const struct {
        const char* column;
        const char* country;
        const char* type;
    } cases[] = {
        {"Inghilterra", "Italy", "A"}, {"Germania", "Deutschland", "C"}, {"Francia", "Côte d'Ivoire", "VC"},
        {"Polonia", "Polska", "AU"},   {"Russia", "Швеция", "C"},        {"Spagna", "Japón", "M"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        // Makers are stored under the Italian country name, so the shown name is translated first:
        // for "Deutschland" this reads Italia from the row whose Germania column holds that text.
        const std::string italian = db().value(std::string("SELECT Italia FROM Nazione WHERE ") + c.column + " = '" +
                                               q(c.country) + "'");
        // The test stops here on a failed translation, because the next query would otherwise
        // search for the makers of a country called "0".
        ASSERT_NE(italian, "0");
        EXPECT_FALSE(db().column("SELECT DISTINCT Casa FROM Casa WHERE Nazione = '" + q(italian) +
                                 "' AND [Tipo Veicolo] = '" + c.type + "'")
                         .empty());
    }
}

TEST(ScreenQueries, BeltScreensFindEveryBeltTypeByCodeCrossReferenceAndEan) {
    for (const std::string type : {"TB", "PV", "RE"}) {
        SCOPED_TRACE(type);
        const auto codes = db().column("SELECT DISTINCT [Codice Zelvo] FROM Componente WHERE [Tipo Componente] = '" +
                                       type + "'");
        ASSERT_FALSE(codes.empty());
        const std::string code = firstSorted(codes);
        // Both column families are checked for the same belt code, but the barcode is chosen anew
        // from the whole belt type and need not belong to that code.
        for (const std::string suffix : {"IS", "ZE"}) {
            EXPECT_NE(db().value("Select Profilo" + suffix + " From Componente WHERE [Codice Zelvo] = '" + q(code) +
                                 "'"),
                      "0");
            const auto barcodes = db().column("SELECT DISTINCT Barcode" + suffix +
                                              " FROM Componente WHERE [Tipo Componente] = '" + type + "' AND Barcode" +
                                              suffix + " <> '' AND Barcode" + suffix + " is not null");
            ASSERT_FALSE(barcodes.empty());
            const std::string barcode = firstSorted(barcodes);
            EXPECT_NE(db().value("Select [Codice Zelvo] From Componente WHERE Barcode" + suffix + " = '" + barcode +
                                 "'"),
                      "0");
            // The barcode serves as the search key itself here, without first being turned into a
            // belt code.
            EXPECT_FALSE(db().rows(applicationsQuery("Barcode" + suffix, barcode)).empty());
        }
        EXPECT_NE(db().value("Select [Dimensioni Zelvo] From Componente WHERE [Codice Zelvo] = '" + q(code) + "'"),
                  "0");
        EXPECT_FALSE(db().rows(applicationsQuery("[Codice Zelvo]", code)).empty());
    }
    // The two conditions split the references into 'OE' and the rest without overlap. The null
    // test is needed because in SQL NULL <> 'OE' is not true, so references without a Tipo would
    // fall out of both halves.
    for (const std::string kind : {"(Tipo Is Null OR Tipo <> 'OE')", "Tipo = 'OE'"}) {
        SCOPED_TRACE(kind);
        const auto makers = db().column("SELECT DISTINCT Casa FROM [Corrispondenza Tutta] WHERE " + kind + " AND " +
                                        kBeltTypes);
        ASSERT_FALSE(makers.empty());
        // The maker is taken from the list for the same kind, and both filters are repeated, so
        // this list cannot be empty for a maker that was just offered.
        const auto codes = db().column("SELECT DISTINCT Codice FROM [Corrispondenza Tutta] WHERE Casa = '" +
                                       q(firstSorted(makers)) + "' AND " + kind + " AND " + kBeltTypes);
        ASSERT_FALSE(codes.empty());
        // The reference code is turned into a Zelvo code, which must in turn have applications. A
        // lookup that finds nothing appears as 0 in the failure message.
        const std::string code = db().value("Select [Codice Zelvo] From [Corrispondenza Tutta] WHERE [Codice] = '" +
                                            q(firstSorted(codes)) + "'");
        EXPECT_FALSE(db().rows(applicationsQuery("[Codice Zelvo]", code)).empty()) << code;
    }
}

TEST(ScreenQueries, BeltsByDimensionNarrowDownToCodesAndProfiles) {
    // Each belt type is described by its own pair of columns. The steps below are the same for all
    // three, so another type would need only another row.
    const struct {
        const char* type;
        const char* first;
        const char* second;
    } cases[] = {
        {"TB", "[Tooth or Rib]", "[Size Zelvo]"},
        {"PV", "[Tooth or Rib]", "[Length Zelvo]"},
        {"RE", "[Size Zelvo]", "[Length Zelvo]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const std::string type = c.type;
        const std::string first = c.first;
        const std::string second = c.second;
        const auto firsts = db().column("SELECT DISTINCT " + first + " FROM Componente WHERE [Tipo Componente] = '" +
                                        type + "' AND (" + first + " is not null) AND (" + first + " <> '')");
        const auto seconds = db().column("SELECT DISTINCT " + second + " FROM Componente WHERE [Tipo Componente] = '" +
                                         type + "' AND (" + second + " is not null) AND (" + second + " <> '')");
        ASSERT_FALSE(firsts.empty());
        ASSERT_FALSE(seconds.empty());
        const std::string one = firstSorted(firsts);
        // The second value comes from the list narrowed by the first, so the pair is known to
        // occur together. With the rows (1, 20) and (2, 10), the two full lists would start with 1
        // and 10, which no row combines, while narrowing by 1 gives 20.
        const auto narrowed = db().column("Select DISTINCT " + second + " FROM Componente WHERE [Tipo Componente] = '" +
                                          type + "' AND " + first + " = '" + one + "'");
        ASSERT_FALSE(narrowed.empty());
        const std::string two = firstSorted(narrowed);
        // Narrowing works in the other direction too: choosing the second dimension first must
        // still leave values for the first.
        EXPECT_FALSE(db().column("Select DISTINCT " + first + " FROM Componente WHERE [Tipo Componente] = '" + type +
                                 "' AND " + second + " = '" + two + "'")
                         .empty());
        // The belt type is left out of this condition, so the codes and profiles found with it may
        // include those of other types that share both dimensions.
        const std::string pair = " WHERE " + first + " = '" + one + "' AND " + second + " = '" + two + "'";
        const auto codes = db().column("Select DISTINCT [Codice Zelvo] From Componente" + pair);
        const auto profiles = db().column("Select DISTINCT ProfiloZE From Componente" + pair);
        ASSERT_FALSE(codes.empty());
        ASSERT_FALSE(profiles.empty());
        // Adds the belt type and one of the profiles to the same pair. Its rows are a subset of
        // those behind the code list, so the code found must be in that list; a lookup without a
        // match gives "0", which is not expected there and fails the check.
        const std::string profileCode = db().value(
            "Select DISTINCT [Codice Zelvo] FROM Componente WHERE [Tipo Componente] = '" + type + "' AND " + first +
            " = '" + one + "' AND " + second + " = '" + two + "' AND ProfiloZE = '" + profiles[0] + "'");
        EXPECT_NE(std::find(codes.begin(), codes.end(), profileCode), codes.end());
    }
}

TEST(ScreenQueries, ComponentScreenFindsComponentsByCodeCrossReferenceAndEan) {
    const auto codes = db().column("SELECT DISTINCT [Codice Zelvo] FROM Componente WHERE [Tipo Componente] = 'CO'");
    ASSERT_FALSE(codes.empty());
    const std::string code = firstSorted(codes);
    EXPECT_NE(db().value("Select BarcodeZE From Componente WHERE [Codice Zelvo] = '" + q(code) + "'"), "0");
    EXPECT_FALSE(db().rows(applicationsQuery("[Codice Zelvo]", code)).empty());

    // Follows the cross reference in three steps, from maker to reference code to Zelvo code.
    // Unlike the belt test, it does not separate 'OE' references from the others.
    const auto makers = db().column("SELECT DISTINCT Casa FROM [Corrispondenza Tutta] WHERE [Tipo Componente] = 'CO'");
    ASSERT_FALSE(makers.empty());
    const auto references = db().column("SELECT DISTINCT Codice FROM [Corrispondenza Tutta] WHERE Casa = '" +
                                        q(firstSorted(makers)) + "' AND [Tipo Componente] = 'CO'");
    ASSERT_FALSE(references.empty());
    EXPECT_NE(db().value("Select [Codice Zelvo] From [Corrispondenza Tutta] WHERE Codice = '" +
                         q(firstSorted(references)) + "'"),
              "0");

    for (const std::string suffix : {"IS", "ZE"}) {
        // Blank and null barcodes are both excluded, so the first entry can be used directly as a
        // search key.
        const auto barcodes = db().column("SELECT DISTINCT Barcode" + suffix +
                                          " FROM Componente WHERE ([Tipo Componente] = 'CO') AND (Barcode" + suffix +
                                          " is not null) AND (Barcode" + suffix + " <> '')");
        ASSERT_FALSE(barcodes.empty());
        EXPECT_NE(db().value("Select [Codice Zelvo] From Componente WHERE Barcode" + suffix + " = '" + barcodes[0] +
                             "'"),
                  "0");
    }
}

TEST(ScreenQueries, KitScreenShowsApplicationsCompositionBeltsAndPictures) {
    for (const std::string type : {"KZT", "KZP"}) {
        SCOPED_TRACE(type);
        const auto codes = db().column("SELECT DISTINCT [Codice Zelvo] FROM [Componente Kit] WHERE [Tipo Kit] = '" +
                                       type + "'");
        ASSERT_FALSE(codes.empty());
        const std::string code = firstSorted(codes);
        // The applications of a kit are read from the parts table through its [Kit] column, not
        // from the kit table.
        EXPECT_FALSE(db().rows(applicationsQuery("[Kit]", code)).empty());
        EXPECT_FALSE(db().rows("SELECT DISTINCT CodiceKit, Immagine FROM ComponenteKitDettaglio WHERE CodiceKit = '" +
                               q(code) + "'")
                         .empty());
        const auto belts = db().rows("SELECT [Cinghia 1],[Cinghia 2] FROM [Componente Kit] WHERE [Codice Zelvo] = '" +
                                     q(code) + "'");
        // Exactly one row is required: a kit code must identify one kit, and the row is then read
        // by position.
        ASSERT_EQ(belts.size(), 1u);
        // The first belt must exist as a part of its own, because its type is read from the parts
        // table. The second belt is fetched but not followed.
        EXPECT_NE(db().value("Select [Tipo Componente] From Componente WHERE [Codice Zelvo] = '" + q(belts[0][0]) +
                             "'"),
                  "0");
        const std::string image = db().value("SELECT Image FROM [Componente Kit] WHERE [Codice Zelvo] = '" + q(code) +
                                             "'");
        ASSERT_NE(image, "0");
        // The picture named in the kit's row must have component rows under the same kit code.
        // Both conditions are needed to tie the components to this kit's use of the picture.
        EXPECT_FALSE(db().column("SELECT DISTINCT CodiceComponente FROM ComponenteKitDettaglio WHERE Immagine = '" +
                                 q(image) + "' AND CodiceKit = '" + q(code) + "'")
                         .empty());
        const auto barcodes = db().column("SELECT DISTINCT [Barcode] FROM [Componente Kit] WHERE [Tipo Kit] = '" +
                                          type + "' AND [Barcode] <> ''");
        ASSERT_FALSE(barcodes.empty());
        EXPECT_NE(db().value("Select [Codice Zelvo] From [Componente Kit] WHERE [Barcode] = '" + barcodes[0] + "'"),
                  "0");
    }
}

TEST(ScreenQueries, KitCrossReferencesOfEachKindLeadToKits) {
    // The part type decides where the reference leads: KIT to the kit table, the other two to
    // WaterPmp. Combined with the two kinds of reference, this makes six passes, and each must
    // find at least one maker.
    const struct {
        const char* partType;
        const char* table;
        const char* column;
    } cases[] = {
        {"KIT", "[Componente Kit]", "[Codice Zelvo]"},
        {"KITPUMP", "WaterPmp", "WPCOD"},
        {"MINIKIT", "WaterPmp", "WPCOD"},
    };
    for (const auto& c : cases) {
        for (const std::string kind : {"(Tipo Is Null OR Tipo <> 'OE')", "Tipo = 'OE'"}) {
            SCOPED_TRACE(std::string(c.partType) + " " + kind);
            const std::string type = c.partType;
            const auto makers = db().column("SELECT DISTINCT Casa FROM [Corrispondenza Tutta] WHERE " + kind +
                                            " AND [Tipo Componente] = '" + type + "'");
            ASSERT_FALSE(makers.empty());
            const auto codes = db().column("SELECT DISTINCT [Codice] FROM [Corrispondenza Tutta] WHERE Casa = '" +
                                           q(firstSorted(makers)) + "' AND [Tipo Componente] = '" + type + "' AND " +
                                           kind);
            ASSERT_FALSE(codes.empty());
            const std::string code = db().value("Select [Codice Zelvo] From [Corrispondenza Tutta] WHERE Codice = '" +
                                                q(firstSorted(codes)) + "'");
            // COUNT(*) returns a row even when nothing matches, so "0" is a real count here and
            // not the sign of a missing row.
            EXPECT_NE(db().value(std::string("SELECT COUNT(*) FROM ") + c.table + " WHERE " + c.column + " = '" +
                                 q(code) + "'"),
                      "0");
        }
    }
}

TEST(ScreenQueries, PumpAndMiniKitScreensShowTheirKits) {
    // The same word has three uses below: the value of WPTYP, the beginning of the kit codes, and
    // the name of the parts column that holds those codes.
    for (const std::string kind : {"KZTWP", "TZWP"}) {
        SCOPED_TRACE(kind);
        const auto codes = db().column("SELECT DISTINCT WPCOD FROM WaterPmp WHERE WPTYP = '" + kind + "'");
        ASSERT_FALSE(codes.empty());
        const std::string code = firstSorted(codes);
        // Searching backwards from position 0 can only match at the very start, so the result is 0
        // exactly when the code begins with the kind.
        EXPECT_EQ(code.rfind(kind, 0), 0u);
        EXPECT_FALSE(db().rows(applicationsQuery(kind, code)).empty());
        const std::string base = db().value("SELECT WPZEL FROM WaterPmp WHERE WPCOD = '" + q(code) + "'");
        ASSERT_NE(base, "0");
        // WPZEL leads to different tables: for KZTWP it is the code of a kit, with its detail rows
        // and a single belt row, and for TZWP it is the code of a part.
        if (kind == "KZTWP") {
            EXPECT_FALSE(
                db().rows("SELECT DISTINCT CodiceKit, Immagine FROM ComponenteKitDettaglio WHERE CodiceKit = '" +
                          q(base) + "'")
                    .empty());
            EXPECT_EQ(db().count("SELECT [Cinghia 1],[Cinghia 2] FROM [Componente Kit] WHERE [Codice Zelvo] = '" +
                                 q(base) + "'"),
                      1u);
        } else {
            EXPECT_NE(db().value("Select [Tipo Componente] From Componente WHERE [Codice Zelvo] = '" + q(base) + "'"),
                      "0");
        }
        const auto barcodes = db().column("SELECT DISTINCT WPBAR FROM WaterPmp WHERE WPTYP = '" + kind +
                                          "' AND WPBAR <> ''");
        ASSERT_FALSE(barcodes.empty());
        // The barcode query does not name the kind, so the prefix check confirms that the barcode
        // leads back to a kit of the same kind. A lookup that finds nothing gives "0" and fails
        // the same check.
        EXPECT_EQ(db().value("Select WPCOD From WaterPmp WHERE WPBAR = '" + barcodes[0] + "'").rfind(kind, 0), 0u);
        EXPECT_FALSE(db().column("SELECT WPPMP FROM WaterPmp WHERE WPTYP = '" + kind + "' AND WPPMP <> '0'").empty());
    }
}

TEST(ScreenQueries, ARestoredVehicleShowsItsMakerRowAndParts) {
    // The vehicle is chosen through the parts table, which guarantees that it has parts to show at
    // the end of the test.
    const std::string id = db().value("SELECT Veicolo FROM Componente WHERE Veicolo <> ''");
    ASSERT_NE(id, "0");
    const std::string maker = db().value("SELECT Casa FROM Veicolo WHERE ID = '" + id + "'");
    const std::string model = db().value("Select Modello FROM Veicolo WHERE ID = '" + id + "'");
    const std::string type = db().value("SELECT [Tipo Veicolo] FROM Veicolo WHERE ID = '" + id + "'");
    // The vehicle's maker and type, read back from its ID, must rebuild a grid that contains its
    // model; otherwise there would be no row to select again.
    const auto grid = db().rows("Select DISTINCT Modello, Motore, Data FROM Veicolo WHERE Casa = '" + q(maker) +
                                "' AND [Tipo Veicolo] = '" + type + "'");
    EXPECT_NE(std::find_if(grid.begin(), grid.end(), [&](const auto& row) { return row[0] == model; }), grid.end());
    EXPECT_EQ(db().value("SELECT ID FROM Veicolo WHERE ID = '" + id + "'"), id);
    EXPECT_FALSE(db().rows(partsQuery(id, "IS")).empty());
    // Fixes the answer for an unknown ID. The comparisons with "0" throughout these tests depend
    // on it.
    EXPECT_EQ(db().value("SELECT Casa FROM Veicolo WHERE ID = '999999'"), "0");
}

TEST(ScreenQueries, LegendQueriesFillBothGridsInEveryLanguage) {
    // The column names here are English words for the languages, unlike the Italian country names
    // that serve as columns in Nazione.
    for (const std::string language :
         {"German", "English", "Spanish", "French", "Italian", "Polish", "Portuguese", "Russian"}) {
        SCOPED_TRACE(language);
        const auto symbols = db().rows("SELECT Simbologia, " + language + " FROM Legenda");
        EXPECT_GE(symbols.size(), 8u);
        // Position 1 holds the translation and position 0 the symbol, which the message names when
        // its text is missing.
        for (const auto& row : symbols) EXPECT_FALSE(row[1].empty()) << row[0];
        const auto icons = db().column("SELECT " + language + " FROM [Legenda Icona]");
        EXPECT_EQ(icons.size(), 6u);
        EXPECT_EQ(std::count(icons.begin(), icons.end(), std::string()), 0);
    }
}

TEST(ScreenQueries, EveryFilteredScreenQuerySearchesAnIndex) {
    const std::string tb = db().value("SELECT [Codice Zelvo] FROM Componente WHERE [Tipo Componente] = 'TB'");
    const std::string kit = db().value("SELECT [Codice Zelvo] FROM [Componente Kit]");
    // Values such as 'x' need not occur in the data, because the plan is examined and not the
    // rows. What counts is the shape of each statement: its filtered columns, its selected columns
    // and its conditions.
    const std::string queries[] = {
        "SELECT Casa FROM Casa WHERE [Tipo Veicolo] = 'A'",
        "SELECT DISTINCT Casa FROM Veicolo WHERE [Tipo Veicolo] = 'VC'",
        "SELECT Italia FROM Nazione WHERE Polonia = 'Polska'",
        "SELECT Casa FROM Veicolo WHERE ID = '100001'",
        "SELECT ID FROM Veicolo WHERE Modello = 'x' AND Data = 'y'",
        partsQuery("100001", "ZE"),
        "Select [Tipo Componente] From Componente WHERE [Codice Zelvo] = '" + tb + "'",
        "SELECT Casa, Codice FROM [Corrispondenza Tutta] WHERE [Codice Zelvo] = '" + tb + "' AND Tipo = 'OE'",
        "SELECT DISTINCT CodiceComponente FROM ComponenteKitDettaglio WHERE Immagine = 'x' AND CodiceKit = '" + kit +
            "'",
        "SELECT DISTINCT [Codice Zelvo] FROM Componente WHERE [Tipo Componente] = 'TB'",
        std::string("SELECT DISTINCT Casa FROM [Corrispondenza Tutta] WHERE (Tipo Is Null OR Tipo <> 'OE') AND ") +
            kBeltTypes,
        std::string("SELECT DISTINCT Codice FROM [Corrispondenza Tutta] WHERE Casa = 'x' AND Tipo = 'OE' AND ") +
            kBeltTypes,
        std::string("SELECT DISTINCT BarcodeIS FROM Componente WHERE [Tipo Componente] = 'PV' AND BarcodeIS <> '' ") +
            "AND BarcodeIS is not null",
        "Select [Codice Zelvo] From [Corrispondenza Tutta] WHERE [Codice] = 'x'",
        "Select [Codice Zelvo] From Componente WHERE BarcodeZE = 'x'",
        std::string("SELECT DISTINCT [Length Zelvo] FROM Componente WHERE [Tipo Componente] = 'PV' AND ") +
            "([Length Zelvo] is not null) AND ([Length Zelvo] <> '')",
        "Select DISTINCT [Tooth or Rib] FROM Componente WHERE [Tipo Componente] = 'PV' AND [Length Zelvo] = '1200'",
        "Select DISTINCT [Codice Zelvo] From Componente WHERE [Size Zelvo] = '13' AND [Length Zelvo] = '1050'",
        std::string("Select DISTINCT [Codice Zelvo] FROM Componente WHERE [Tipo Componente] = 'TB' AND ") +
            "[Tooth or Rib] = '1' AND [Size Zelvo] = '2' AND ProfiloIS = 'RP'",
        "SELECT DISTINCT Codice FROM [Corrispondenza Tutta] WHERE Casa = 'x' AND [Tipo Componente] = 'CO'",
        "Select ID From Veicolo WHERE [Modello Completo] = 'x' AND Data = 'y'",
        "SELECT DISTINCT [Codice Zelvo] FROM [Componente Kit] WHERE [Tipo Kit] = 'KZT'",
        "SELECT DISTINCT [Barcode] FROM [Componente Kit] WHERE [Tipo Kit] = 'KZP' AND [Barcode] <> ''",
        applicationsQuery("[Kit]", kit),
        "SELECT DISTINCT CodiceKit, Immagine FROM ComponenteKitDettaglio WHERE CodiceKit = '" + kit + "'",
        "SELECT DISTINCT WPCOD FROM WaterPmp WHERE WPTYP = 'TZWP'",
        "SELECT DISTINCT WPBAR FROM WaterPmp WHERE WPTYP = 'KZTWP' AND WPBAR <> ''",
        "SELECT WPZEL FROM WaterPmp WHERE WPCOD = 'x'",
        applicationsQuery("TZWP", "x"),
        applicationsQuery("KZTWP", "x"),
    };
    for (const std::string& sql : queries) {
        const std::string plan = db().plan(sql);
        SCOPED_TRACE(sql + " -> " + plan);
        // An index search, or at worst a pass over a covering index; never over the table.
        const bool searches = plan.find("SEARCH") != std::string::npos;
        // The scan must open the plan and read a covering index, that is, one that holds all the
        // columns the query needs, so the table itself is left alone.
        const bool coveringScan = plan.find("SCAN") == 0 && plan.find("USING COVERING INDEX") != std::string::npos;
        EXPECT_TRUE(searches || coveringScan);
        // With a search, the word SCAN may not appear anywhere. With an accepted covering scan,
        // looking starts at position 1, which skips the SCAN at position 0 and still catches a
        // second one. A plan that searches one table and scans another therefore fails.
        EXPECT_EQ(plan.find("SCAN", searches ? 0 : 1), std::string::npos);
    }
}

TEST(ScreenQueries, APartsApplicationsAndOeFlagComeFromOneIndexAlone) {
    // Takes the PV code with the most rows in the parts table, since value() reads the first row
    // of the descending order. This is the code for which a detour through the table or a sort
    // would cost most.
    const std::string code = db().value(
        "SELECT [Codice Zelvo] FROM Componente WHERE [Tipo Componente] = 'PV' "
        "GROUP BY [Codice Zelvo] ORDER BY COUNT(*) DESC");
    // The first query lists a part's applications without blank models. The second sorts the flag
    // in descending order, so its highest value comes first and one row answers whether it is set
    // anywhere.
    const std::string queries[] = {
        "SELECT DISTINCT Modello, Data, Funzione, Note FROM Componente WHERE [Codice Zelvo] = '" + code +
            "' AND Modello <> ''",
        "SELECT [Esiste OE Componente] FROM Componente WHERE [Codice Zelvo] = '" + code +
            "' ORDER BY [Esiste OE Componente] DESC",
    };
    for (const std::string& sql : queries) {
        const std::string plan = db().plan(sql);
        SCOPED_TRACE(sql + " -> " + plan);
        // SEARCH means the code is looked up in the index, and COVERING that the remaining columns
        // are read from it as well. An index that lacked one selected column would lose the second
        // word and fail here.
        EXPECT_NE(plan.find("SEARCH Componente USING COVERING INDEX"), std::string::npos);
        // The distinct rows come in index order, without a table of their own.
        EXPECT_EQ(plan.find("FOR DISTINCT"), std::string::npos);
    }
}
