// The sample data covers every branch the screens take, with realistic shapes.
#include "CatalogueDatabase.h"
#include "Ean13.h"
#include "GeneratedCatalogue.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <algorithm>

namespace {

// Each test reaches the sample data through this one accessor. The reference is const, so a test
// can call just the const query methods and cannot change data that another test reads.
const CatalogueDatabase& db() { return GeneratedCatalogue::database(); }

// Pairs a label with a query, but what counts as success is up to the test that loops over the
// cases. EveryBranchOfTheScreensHasData wants at least one row, RowsAgreeWithEachOther wants none,
// and RowsAreWrittenInTheOrderTheScreensRead wants rowids in a given order.
struct Case {
    // Normally just the text shown with a failure. In RowsAreWrittenInTheOrderTheScreensRead it is
    // also the table name that is put into the SQL, so there it has to match the schema exactly.
    const char* what;
    const char* sql;
};

// Checks values against one pattern and stops at the first that fails, so a call reports at most
// one bad value. An empty list passes, which means the presence of rows has to be asserted
// elsewhere. The pattern is searched for anywhere in the value, so callers that mean the whole
// text must anchor it with ^ and $.
bool allMatch(const std::vector<std::string>& values, const char* pattern) {
    const QRegularExpression expression(QString::fromUtf8(pattern));
    return std::ranges::all_of(values, [&](const std::string& value) {
        if (expression.match(QString::fromStdString(value)).hasMatch()) return true;
        // ADD_FAILURE records the failure without returning. A fatal assertion could not stand
        // here, because it returns void and this lambda has to return a bool.
        ADD_FAILURE() << value << " does not match " << pattern;
        return false;
    });
}

}  // namespace

// A case passes as soon as its query finds one row, which is why the queries select a bare 1. When
// sample rows are dropped or changed, the label of the failing case tells which screen situation
// has lost its data.
TEST(CatalogueData, EveryBranchOfTheScreensHasData) {
    // NULL and empty text are told apart inside the SQL, because rows() returns both as an empty
    // string. LIKE ignores the case of ASCII letters in SQLite while instr does not, so a function
    // with 'Kit' is found by instr(Funzione, 'Kit') and not by instr(Funzione, 'KIT'). A picture
    // column holds '0' for no picture: pictures 1 and 3 only means Image and [Image b] set, [Image
    // a] and [Image c] '0'. The COLLATE BINARY case can find a row only if the column's own
    // collation treats differently spelled codes as equal.
    const Case cases[] = {
        {"cars", "SELECT 1 FROM Veicolo WHERE [Tipo Veicolo] = 'A'"},
        {"light commercial vehicles", "SELECT 1 FROM Veicolo WHERE [Tipo Veicolo] = 'VC'"},
        {"buses", "SELECT 1 FROM Veicolo WHERE [Tipo Veicolo] = 'AU'"},
        {"trucks", "SELECT 1 FROM Veicolo WHERE [Tipo Veicolo] = 'C'"},
        {"tractors", "SELECT 1 FROM Veicolo WHERE [Tipo Veicolo] = 'T'"},
        {"scooters", "SELECT 1 FROM Veicolo WHERE [Tipo Veicolo] = 'M'"},
        {"maker with an empty country and vehicles",
         "SELECT 1 FROM Casa c WHERE c.Nazione = '' AND EXISTS (SELECT 1 FROM Veicolo v WHERE v.Casa = c.Casa)"},
        {"maker with a NULL country", "SELECT 1 FROM Casa WHERE Nazione IS NULL"},
        {"maker without vehicles",
         "SELECT 1 FROM Casa c WHERE NOT EXISTS (SELECT 1 FROM Veicolo v WHERE v.Casa = c.Casa)"},
        {"maker whose name begins another maker's", "SELECT 1 FROM Casa a, Casa b WHERE b.Casa LIKE a.Casa || ' %'"},
        {"maker with a quote", "SELECT 1 FROM Veicolo WHERE Casa LIKE '%''%'"},
        {"model with a quote", "SELECT 1 FROM Veicolo WHERE Modello LIKE '%''%'"},
        {"country with a quote and makers", "SELECT 1 FROM Casa WHERE Nazione LIKE '%''%'"},
        {"Swedish makers", "SELECT 1 FROM Casa WHERE Nazione = 'Svezia'"},
        {"the empty country entry", "SELECT 1 FROM Nazione WHERE Italia = '' AND Inghilterra = '' AND Russia = ''"},
        {"vehicle without engine", "SELECT 1 FROM Veicolo WHERE Motore = '' AND Data <> ''"},
        {"vehicle without year", "SELECT 1 FROM Veicolo WHERE Data = '' AND Motore <> ''"},
        {"vehicle without engine and year", "SELECT 1 FROM Veicolo WHERE Motore = '' AND Data = ''"},
        {"engine-less row beside the same model with an engine",
         "SELECT 1 FROM Veicolo a, Veicolo b WHERE a.Casa = b.Casa AND a.Modello = b.Modello AND a.Data = b.Data AND "
         "a.Motore = '' AND b.Motore <> ''"},
        {"model longer than its label", "SELECT 1 FROM Veicolo WHERE length(Modello) > 45"},
        {"one model, engine and year twice",
         "SELECT 1 FROM Veicolo a, Veicolo b WHERE a.ID < b.ID AND a.Modello = b.Modello AND a.Motore = b.Motore AND "
         "a.Data = b.Data"},
        {"one full model and year in two categories",
         "SELECT 1 FROM Veicolo a, Veicolo b WHERE a.[Modello Completo] = b.[Modello Completo] AND a.Data = b.Data AND "
         "a.[Tipo Veicolo] <> b.[Tipo Veicolo]"},
        {"vehicle without parts",
         "SELECT 1 FROM Veicolo v WHERE NOT EXISTS (SELECT 1 FROM Componente c WHERE c.Veicolo = v.ID)"},
        {"vehicle with a long parts list", "SELECT 1 FROM Componente GROUP BY Veicolo HAVING COUNT(*) >= 100"},
        {"timing belts", "SELECT 1 FROM Componente WHERE [Tipo Componente] = 'TB'"},
        {"poly-V belts", "SELECT 1 FROM Componente WHERE [Tipo Componente] = 'PV'"},
        {"raw-edge belts", "SELECT 1 FROM Componente WHERE [Tipo Componente] = 'RE'"},
        {"components", "SELECT 1 FROM Componente WHERE [Tipo Componente] = 'CO'"},
        {"timing belts of one size with two profiles",
         "SELECT 1 FROM Componente WHERE [Tipo Componente] = 'TB' GROUP BY [Tooth or Rib], [Size Zelvo] HAVING "
         "COUNT(DISTINCT ProfiloZE) > 1"},
        {"kit row without drawing", "SELECT 1 FROM Componente WHERE Funzione LIKE '%KIT%' AND Disegno = '0'"},
        {"kit row with drawing", "SELECT 1 FROM Componente WHERE instr(Funzione, 'KIT') > 0 AND Disegno = '1'"},
        {"function with Kit in small letters, no drawing",
         "SELECT 1 FROM Componente WHERE instr(Funzione, 'Kit') > 0 AND instr(Funzione, 'KIT') = 0 AND Disegno = '0'"},
        {"component with drawing", "SELECT 1 FROM Componente WHERE [Tipo Componente] = 'CO' AND Disegno = '1'"},
        {"part with OE references", "SELECT 1 FROM Componente WHERE [Esiste OE Componente] = '1'"},
        {"part without OE references", "SELECT 1 FROM Componente WHERE [Esiste OE Componente] = '0'"},
        {"kit with OE references", "SELECT 1 FROM Componente WHERE [Kit] <> '' AND [Esiste OE Kit] = '1'"},
        {"kit without OE references", "SELECT 1 FROM Componente WHERE [Kit] <> '' AND [Esiste OE Kit] = '0'"},
        {"belt in a kit with water pump and a mini kit",
         "SELECT 1 FROM Componente WHERE [Kit] <> '' AND KZTWP <> '' AND TZWP <> ''"},
        {"barcode for one market only", "SELECT 1 FROM Componente WHERE BarcodeIS = '' AND BarcodeZE <> ''"},
        {"the two markets' barcodes differ",
         "SELECT 1 FROM Componente WHERE BarcodeIS <> '' AND BarcodeZE <> '' AND BarcodeIS <> BarcodeZE"},
        {"timing belt kits", "SELECT 1 FROM [Componente Kit] WHERE [Tipo Kit] = 'KZT'"},
        {"poly-V kits", "SELECT 1 FROM [Componente Kit] WHERE [Tipo Kit] = 'KZP'"},
        {"kits with water pump", "SELECT 1 FROM WaterPmp WHERE WPTYP = 'KZTWP'"},
        {"mini kits", "SELECT 1 FROM WaterPmp WHERE WPTYP = 'TZWP'"},
        {"kit with four pictures", "SELECT 1 FROM [Componente Kit] WHERE [Image c] <> '0'"},
        {"kit with pictures 1 and 3 only",
         "SELECT 1 FROM [Componente Kit] WHERE Image <> '0' AND [Image a] = '0' AND [Image b] <> '0' AND [Image c] = "
         "'0'"},
        {"kit with pictures 1, 2 and 4 only",
         "SELECT 1 FROM [Componente Kit] WHERE Image <> '0' AND [Image a] <> '0' AND [Image b] = '0' AND [Image c] <> "
         "'0'"},
        {"kit without pictures", "SELECT 1 FROM [Componente Kit] WHERE Image = '0' AND [Image a] = '0'"},
        {"kit with two belts", "SELECT 1 FROM [Componente Kit] WHERE [Cinghia 2] <> ''"},
        {"kit without barcode", "SELECT 1 FROM [Componente Kit] WHERE Barcode = ''"},
        {"kit with water pump on a kit with pictures 1 and 3",
         "SELECT 1 FROM WaterPmp w JOIN [Componente Kit] k ON k.[Codice Zelvo] = w.WPZEL WHERE k.[Image a] = '0' AND "
         "k.[Image b] <> '0'"},
        {"pump kit without barcode", "SELECT 1 FROM WaterPmp WHERE WPBAR = ''"},
        {"pump kit without pump picture", "SELECT 1 FROM WaterPmp WHERE WPPMP = '0'"},
        {"OE cross references", "SELECT 1 FROM [Corrispondenza Tutta] WHERE Tipo = 'OE'"},
        {"competitor references with a Tipo", "SELECT 1 FROM [Corrispondenza Tutta] WHERE Tipo <> 'OE'"},
        {"competitor references with a NULL Tipo", "SELECT 1 FROM [Corrispondenza Tutta] WHERE Tipo IS NULL"},
        {"competitor with a quote", "SELECT 1 FROM [Corrispondenza Tutta] WHERE Casa LIKE '%''%' AND Tipo <> 'OE'"},
        {"references of kits", "SELECT 1 FROM [Corrispondenza Tutta] WHERE [Tipo Componente] = 'KIT'"},
        {"references of kits with water pump",
         "SELECT 1 FROM [Corrispondenza Tutta] WHERE [Tipo Componente] = 'KITPUMP'"},
        {"references of mini kits", "SELECT 1 FROM [Corrispondenza Tutta] WHERE [Tipo Componente] = 'MINIKIT'"},
        {"one competitor code shared by two makers",
         "SELECT 1 FROM [Corrispondenza Tutta] GROUP BY Codice HAVING COUNT(DISTINCT Casa) > 1"},
        {"one competitor code for two of the maker's codes",
         "SELECT 1 FROM [Corrispondenza Tutta] GROUP BY Casa, Codice HAVING COUNT(DISTINCT [Codice Zelvo]) > 1"},
        {"reference to a code that no part has",
         "SELECT 1 FROM [Corrispondenza Tutta] r WHERE [Tipo Componente] = 'CO' AND NOT EXISTS (SELECT 1 FROM "
         "Componente c WHERE c.[Codice Zelvo] = r.[Codice Zelvo])"},
        {"belt whose rows disagree on OE references",
         "SELECT 1 FROM Componente WHERE [Tipo Componente] = 'TB' GROUP BY [Codice Zelvo] HAVING COUNT(DISTINCT "
         "[Esiste OE Componente]) > 1"},
        {"component whose rows disagree on OE references",
         "SELECT 1 FROM Componente WHERE [Tipo Componente] = 'CO' GROUP BY [Codice Zelvo] HAVING COUNT(DISTINCT "
         "[Esiste OE Componente]) > 1"},
        {"kit whose rows disagree on OE references",
         "SELECT 1 FROM Componente WHERE [Kit] <> '' GROUP BY [Kit] HAVING COUNT(DISTINCT [Esiste OE Kit]) > 1"},
        {"belt listed without a vehicle, its texts NULL",
         "SELECT 1 FROM Componente WHERE [Tipo Componente] = 'TB' AND Veicolo IS NULL AND Modello IS NULL AND Data IS "
         "NULL"},
        {"component listed without a vehicle, its texts empty",
         "SELECT 1 FROM Componente WHERE [Tipo Componente] = 'CO' AND Veicolo = '' AND Modello = '' AND Funzione = ''"},
        {"a vehicle's row spells a belt code in other letters than the code list",
         "SELECT 1 FROM Componente a, Componente b WHERE a.[Tipo Componente] = 'PV' AND a.[Codice Zelvo] = b.[Codice "
         "Zelvo] "
         "AND a.[Codice Zelvo] <> b.[Codice Zelvo] COLLATE BINARY AND a.Veicolo <> ''"},
        {"component whose drawing file is named in other letters",
         "SELECT 1 FROM Componente WHERE [Codice Zelvo] = 'ZT19901' AND Disegno = '1' AND Veicolo <> ''"},
        {"one competitor code of two makers for two belts",
         "SELECT 1 FROM [Corrispondenza Tutta] a, [Corrispondenza Tutta] b WHERE a.Codice = b.Codice AND a.Casa <> "
         "b.Casa "
         "AND a.[Tipo Componente] = 'TB' AND b.[Tipo Componente] = 'TB' AND a.[Codice Zelvo] < b.[Codice Zelvo]"},
        {"one competitor code for a belt and a component",
         "SELECT 1 FROM [Corrispondenza Tutta] a, [Corrispondenza Tutta] b WHERE a.Casa = b.Casa AND a.Codice = "
         "b.Codice "
         "AND a.[Tipo Componente] = 'PV' AND b.[Tipo Componente] = 'CO'"},
        {"one maker's code as OE and as competitor code",
         "SELECT 1 FROM [Corrispondenza Tutta] a, [Corrispondenza Tutta] b WHERE a.Casa = b.Casa AND a.Codice = "
         "b.Codice "
         "AND a.Tipo = 'OE' AND b.Tipo <> 'OE' AND a.[Codice Zelvo] <> b.[Codice Zelvo]"},
        {"competitor code with a quote",
         "SELECT 1 FROM [Corrispondenza Tutta] WHERE Codice LIKE '%''%' AND Casa LIKE '%''%'"},
        {"competitor code with a double quote", "SELECT 1 FROM [Corrispondenza Tutta] WHERE instr(Codice, '\"') > 0"},
        {"competitor maker and code in Cyrillic letters",
         "SELECT 1 FROM [Corrispondenza Tutta] WHERE Casa = '\u0420\u0435\u043c\u043a\u043e\u0440' AND Codice = "
         "'\u0420\u041a-300'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // EXPECT lets the loop go on after a failure, so one run lists all the situations without
        // data. The SQL is printed so that it can be run by hand.
        EXPECT_FALSE(db().rows(c.sql).empty()) << c.sql;
    }
}

// Works the opposite way to the test above: each query selects the rows that break a rule, so the
// label states the rule and any row returned is a violation. An empty table would satisfy these
// queries as well, and it is the test above that shows the data is there.
TEST(CatalogueData, RowsAgreeWithEachOther) {
    // A filter such as c.Veicolo <> '' is not true for NULL, so parts listed without a vehicle
    // stay out of the application checks whether their Veicolo is NULL or empty. The picture rule
    // joins each kit with the numbers 0 to 3 to turn its four picture columns into rows; a kit
    // with Image and [Image b] set is looked up for n = 0 and n = 2. The barcode rule merges both
    // markets' columns, so one barcode in both columns of the same part counts one code and
    // passes, while two parts sharing it count two. instr(...) <> 1 requires the code to begin
    // with its type.
    const Case cases[] = {
        {"a part claiming OE references has some",
         "SELECT 1 FROM Componente c WHERE [Esiste OE Componente] = '1' AND NOT EXISTS "
         "(SELECT 1 FROM [Corrispondenza Tutta] r WHERE r.[Codice Zelvo] = c.[Codice Zelvo] AND r.Tipo = 'OE')"},
        {"a kit claiming OE references has some",
         "SELECT 1 FROM Componente c WHERE [Esiste OE Kit] = '1' AND NOT EXISTS "
         "(SELECT 1 FROM [Corrispondenza Tutta] r WHERE r.[Codice Zelvo] = c.[Kit] AND r.Tipo = 'OE')"},
        {"an OE flag is 0 or 1",
         "SELECT 1 FROM Componente WHERE [Esiste OE Componente] NOT IN ('0', '1') OR [Esiste OE Kit] NOT IN ('0', '1') "
         "OR Disegno NOT IN ('0', '1')"},
        {"every application names a vehicle",
         "SELECT 1 FROM Componente c WHERE c.Veicolo <> '' AND NOT EXISTS (SELECT 1 FROM Veicolo v WHERE v.ID = "
         "c.Veicolo)"},
        {"every application leads back to its vehicle by full model and year",
         "SELECT 1 FROM Componente c WHERE c.Veicolo <> '' AND NOT EXISTS (SELECT 1 FROM Veicolo v WHERE v.[Modello "
         "Completo] = c.Modello AND v.Data = c.Data AND v.ID = c.Veicolo)"},
        {"a row without a vehicle has no model, year, function, note or kit",
         "SELECT 1 FROM Componente WHERE (Veicolo = '' OR Veicolo IS NULL) AND (Modello <> '' OR Data <> '' OR "
         "Funzione <> '' "
         "OR Note <> '' OR [Kit] <> '' OR TZWP <> '' OR KZTWP <> '')"},
        {"a part listed without a vehicle has no other row",
         "SELECT 1 FROM Componente a, Componente b WHERE (a.Veicolo = '' OR a.Veicolo IS NULL) "
         "AND a.[Codice Zelvo] = b.[Codice Zelvo] AND a.rowid <> b.rowid"},
        {"every vehicle maker is in Casa for its type",
         "SELECT 1 FROM Veicolo v WHERE NOT EXISTS (SELECT 1 FROM Casa c WHERE c.Casa = v.Casa AND c.[Tipo Veicolo] = "
         "v.[Tipo Veicolo])"},
        {"every maker country is a Nazione row",
         "SELECT 1 FROM Casa c WHERE c.Nazione <> '' AND NOT EXISTS (SELECT 1 FROM Nazione n WHERE n.Italia = "
         "c.Nazione)"},
        {"vehicle types are the six codes",
         "SELECT 1 FROM Veicolo WHERE [Tipo Veicolo] NOT IN ('A', 'VC', 'AU', 'C', 'T', 'M')"},
        {"vehicle ids are unique", "SELECT 1 FROM Veicolo GROUP BY ID HAVING COUNT(*) > 1"},
        {"grid 1 rows of a maker are distinct",
         "SELECT 1 FROM Veicolo GROUP BY Casa, [Tipo Veicolo], Modello, Motore, Data HAVING COUNT(*) > 1"},
        {"a kit column names a kit",
         "SELECT 1 FROM Componente c WHERE [Kit] <> '' AND NOT EXISTS (SELECT 1 FROM [Componente Kit] k WHERE "
         "k.[Codice Zelvo] = c.[Kit])"},
        {"a kit row is a kit",
         "SELECT 1 FROM Componente c WHERE instr(Funzione, 'KIT') > 0 AND NOT EXISTS (SELECT 1 FROM [Componente Kit] k "
         "WHERE k.[Codice Zelvo] = c.[Codice Zelvo])"},
        {"a mini-kit column names a mini kit",
         "SELECT 1 FROM Componente c WHERE TZWP <> '' AND NOT EXISTS (SELECT 1 FROM WaterPmp w WHERE w.WPCOD = c.TZWP "
         "AND w.WPTYP = 'TZWP')"},
        {"a pump-kit column names a kit with water pump",
         "SELECT 1 FROM Componente c WHERE KZTWP <> '' AND NOT EXISTS (SELECT 1 FROM WaterPmp w WHERE w.WPCOD = "
         "c.KZTWP AND w.WPTYP = 'KZTWP')"},
        {"a kit with water pump stands on a kit",
         "SELECT 1 FROM WaterPmp w WHERE WPTYP = 'KZTWP' AND NOT EXISTS (SELECT 1 FROM [Componente Kit] k WHERE "
         "k.[Codice Zelvo] = w.WPZEL)"},
        {"a kit's pictures are in its details",
         "SELECT 1 FROM [Componente Kit] k, (SELECT 0 AS n UNION SELECT 1 UNION SELECT 2 UNION SELECT 3) p "
         "WHERE CASE p.n WHEN 0 THEN k.Image WHEN 1 THEN k.[Image a] WHEN 2 THEN k.[Image b] ELSE k.[Image c] END <> "
         "'0' AND NOT EXISTS "
         "(SELECT 1 FROM ComponenteKitDettaglio d WHERE d.CodiceKit = k.[Codice Zelvo] AND d.Immagine = "
         "CASE p.n WHEN 0 THEN k.Image WHEN 1 THEN k.[Image a] WHEN 2 THEN k.[Image b] ELSE k.[Image c] END)"},
        {"a barcode names one part",
         "SELECT 1 FROM (SELECT BarcodeIS AS b, [Codice Zelvo] AS c FROM Componente UNION SELECT BarcodeZE, [Codice "
         "Zelvo] FROM Componente) "
         "WHERE b <> '' GROUP BY b HAVING COUNT(DISTINCT c) > 1"},
        {"kit types",
         "SELECT 1 FROM [Componente Kit] WHERE [Tipo Kit] NOT IN ('KZT', 'KZP') OR instr([Codice Zelvo], [Tipo Kit]) "
         "<> 1"},
        {"pump kit kinds", "SELECT 1 FROM WaterPmp WHERE WPTYP NOT IN ('KZTWP', 'TZWP') OR instr(WPCOD, WPTYP) <> 1"},
        {"cross-reference part types",
         "SELECT 1 FROM [Corrispondenza Tutta] WHERE [Tipo Componente] NOT IN ('TB', 'PV', 'RE', 'CO', 'KIT', "
         "'KITPUMP', 'MINIKIT')"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new rule belongs in this table only when its query returns the offending rows; a query
        // for the good rows would fail on correct data.
        EXPECT_TRUE(db().rows(c.sql).empty()) << c.sql;
    }
}

// Compares, for each kit, the picture names in its own columns with the distinct names in its
// detail rows, in number and in order. A kit without pictures must therefore have no detail rows,
// and a kit must not name the same picture twice, since DISTINCT would return it once.
TEST(CatalogueData, TheCompositionIconsFollowThePictureOrder) {
    // The kit screen ties icon i to picture i + 1 by the order the names come back.
    for (const auto& kit :
         db().rows("SELECT [Codice Zelvo], Image, [Image a], [Image b], [Image c] FROM [Componente Kit]")) {
        SCOPED_TRACE(kit[0]);
        std::vector<std::string> named;
        // Column 0 is the kit code, so the pictures start at 1 and are taken in the order Image,
        // [Image a], [Image b], [Image c].
        for (size_t i = 1; i < kit.size(); ++i) {
            // Gaps are closed here: columns p1, 0, p3, 0 give the list p1, p3, so the second icon
            // belongs to p3. The test is on the text "0", so an empty picture column would count
            // as a name.
            if (kit[i] != "0") named.push_back(kit[i]);
        }
        // The query below has no ORDER BY, so the comparison covers the order in which the rows
        // come back and not just the set of names. Sorting here would hide a wrong order in the
        // data.
        std::vector<std::string> icons;
        for (const auto& row :
             db().rows("SELECT DISTINCT CodiceKit, Immagine FROM ComponenteKitDettaglio WHERE CodiceKit = '" +
                       CatalogueDatabase::quoted(kit[0]) + "'"))
            icons.push_back(row[1]);
        EXPECT_EQ(icons, named);
    }
}

// Takes one code per type whose rows carry both flags and checks that the answer depends on the
// sorting: the plain query gives "0" and the descending one "1". Writing the rows of such a part
// in another order can change what the plain query returns.
TEST(CatalogueData, FirstRowsOfMixedOeFlagsSayNone) {
    // The belt screen orders the flag query and finds a reference; the component screen does not.
    for (const char* type : {"TB", "CO"}) {
        SCOPED_TRACE(type);
        // Grouping by code and asking for more than one distinct flag leaves the codes whose rows
        // disagree. value() then takes the first of them, so one code stands for its whole type.
        const std::string code = db().value(
            std::string("SELECT [Codice Zelvo] FROM Componente WHERE [Tipo Componente] = '") + type +
            "' GROUP BY [Codice Zelvo] HAVING COUNT(DISTINCT [Esiste OE Componente]) > 1");
        // value() answers "0" when there is no row, so this catches a type without any mixed code.
        // It is an ASSERT because the queries below would be pointless with "0" as the code; a
        // failure also skips the remaining type and the kit check.
        ASSERT_NE(code, "0");
        // The code goes in without quoted(), which works because the shapes checked for TB and CO
        // codes in CodesAndTextsHaveTheirShapes contain no quote.
        const std::string where = " From Componente WHERE [Codice Zelvo] = '" + code + "'";
        EXPECT_EQ(db().value("Select [Esiste OE Componente]" + where), "0");
        // The flags are the texts '0' and '1', so descending order puts '1' first. This also
        // proves that the code has rows, since value() would return "0" for an empty result.
        EXPECT_EQ(db().value("Select [Esiste OE Componente]" + where + " ORDER BY [Esiste OE Componente] DESC"), "1");
    }
    // The same check for kits, on the [Esiste OE Kit] flag of the rows that name the kit. That
    // such a kit exists is asserted in EveryBranchOfTheScreensHasData.
    const std::string kit = db().value(
        "SELECT [Kit] FROM Componente WHERE [Kit] <> '' GROUP BY [Kit] HAVING COUNT(DISTINCT [Esiste OE Kit]) > 1");
    EXPECT_EQ(db().value("Select [Esiste OE Kit] From Componente WHERE [Kit] = '" + kit + "'"), "0");
}

TEST(CatalogueData, CodesAndTextsHaveTheirShapes) {
    // Kit codes are allowed next to belt codes because a kit can have a Componente row of its own
    // with the belt's type. 100RP25 and KZT10001 pass, while 100RP5 fails for want of a second
    // digit at the end.
    EXPECT_TRUE(allMatch(db().column("SELECT DISTINCT [Codice Zelvo] FROM Componente WHERE [Tipo Componente] = 'TB'"),
                         "^([0-9]{2,3}R[PSTH][0-9]{2}|KZT[0-9]{5})$"));
    // Takes one or two digits before PK and three or four after it, as in 6PK1200, or a poly-V kit
    // code such as KZP10001.
    EXPECT_TRUE(allMatch(db().column("SELECT DISTINCT [Codice Zelvo] FROM Componente WHERE [Tipo Componente] = 'PV'"),
                         "^([0-9]{1,2}PK[0-9]{3,4}|KZP[0-9]{5})$"));
    // No kit alternative here, so a kit row with type RE would fail. Two digits are needed in
    // front: 13RX950 passes and 9RX950 does not.
    EXPECT_TRUE(allMatch(db().column("SELECT DISTINCT [Codice Zelvo] FROM Componente WHERE [Tipo Componente] = 'RE'"),
                         "^[0-9]{2}RX[0-9]{3,4}$"));
    // The second letter must be one of T, I, A, D or W, followed by exactly five digits; ZT19901,
    // which the first test looks up by name, passes.
    EXPECT_TRUE(allMatch(db().column("SELECT DISTINCT [Codice Zelvo] FROM Componente WHERE [Tipo Componente] = 'CO'"),
                         "^Z[TIADW][0-9]{5}$"));
    // The dash is required even when the period has no end: "03/1998 -" and "03/1998 - 05/2004"
    // pass, "03/1998" and "3/1998 -" do not. Months run from 01 to 12 and years from 1900 to 2099.
    // Whether the end comes after the start is not compared.
    EXPECT_TRUE(allMatch(db().column("SELECT DISTINCT Data FROM Veicolo WHERE Data <> ''"),
                         "^(0[1-9]|1[0-2])/(19|20)[0-9]{2} -( (0[1-9]|1[0-2])/(19|20)[0-9]{2})?$"));
    // With a fixed width of six digits, sorting the ids as text gives the same order as sorting
    // them as numbers.
    EXPECT_TRUE(allMatch(db().column("SELECT Veicolo FROM Componente WHERE Veicolo <> ''"), "^[0-9]{6}$"));
    // Only the parts listed without any vehicle lack one.
    EXPECT_EQ(db().count("SELECT 1 FROM Componente WHERE Veicolo = '' OR Veicolo IS NULL"), 2u);
}

// Goes through the barcodes of parts for both markets, of kits and of pump kits. Empty barcodes
// are filtered out in the SQL because the sample data contains them on purpose, as the first test
// requires.
TEST(CatalogueData, EveryBarcodeIsAValidEan13) {
    const char* queries[] = {
        "SELECT BarcodeIS FROM Componente WHERE BarcodeIS <> ''",
        "SELECT BarcodeZE FROM Componente WHERE BarcodeZE <> ''",
        "SELECT Barcode FROM [Componente Kit] WHERE Barcode <> ''",
        "SELECT WPBAR FROM WaterPmp WHERE WPBAR <> ''",
    };
    for (const char* sql : queries) {
        SCOPED_TRACE(sql);
        const auto barcodes = db().column(sql);
        // Without this check a query that finds nothing would skip the loop below and pass.
        ASSERT_FALSE(barcodes.empty());
        // The first invalid barcode ends the whole test, so later barcodes and the remaining
        // queries are not looked at until it is corrected.
        for (const std::string& barcode : barcodes) ASSERT_TRUE(Ean13::isValid(barcode)) << barcode;
    }
}

// Makes two kinds of check. Each text must be intact UTF-8 without a question mark, whereas the
// language's letters need to turn up in just one text per query, since a correct word may have
// none of the special ones.
TEST(CatalogueData, PolishAndRussianUseTheirOwnLetters) {
    const struct {
        const char* sql;
        // A pattern with ^ and $ asks for one text made up entirely of the listed characters, a
        // bare character class for one text that contains at least one of them.
        const char* letters;
    } cases[] = {
        {"SELECT Polonia FROM Nazione", "[ąćęłńóśźżŁŚŻ]"},
        {"SELECT Russia FROM Nazione WHERE Russia <> ''", "^[А-Яа-яЁё\\- '’]+$"},
        {"SELECT Polish FROM Legenda", "[ąćęłńóśźżŁŚŻ]"},
        {"SELECT Russian FROM [Legenda Icona]", "[А-Яа-я]"},
        {"SELECT Russian FROM Legenda", "[А-Яа-я]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        const QRegularExpression letters(QString::fromUtf8(c.letters));
        bool found = false;
        for (const std::string& text : db().column(c.sql)) {
            // Decoding replaces bytes that are not valid UTF-8 with U+FFFD, so encoding again
            // gives other bytes than the original. A lone byte B3, which is ł in Windows-1250,
            // would come back as EF BF BD and fail here.
            EXPECT_EQ(QString::fromStdString(text).toUtf8().toStdString(), text);
            // Conversion to a character set that lacks a letter often leaves a question mark,
            // which is valid UTF-8 and would pass the check above. It follows that these columns
            // cannot hold a text with a genuine question mark.
            EXPECT_EQ(text.find('?'), std::string::npos) << text;
            // Once a match is found the pattern is no longer run, but the two checks above still
            // see the remaining texts.
            found = found || letters.match(QString::fromStdString(text)).hasMatch();
        }
        // Also fails when the query returns no text at all.
        EXPECT_TRUE(found);
    }
}

// The query has no ORDER BY, so the rows are compared as they come back. Adding, renaming or
// moving a row of [Legenda Icona] means changing this list with it.
TEST(CatalogueData, TheIconRowsFollowTheIconStrip) {
    const auto icons = db().column("SELECT English FROM [Legenda Icona]");
    const std::vector<std::string> expected{"OE references", "Drawing",        "No OE references",
                                            "No drawing",    "Go to the part", "Kit composition"};
    EXPECT_EQ(icons, expected);
}

// Sorts each table by its reading keys and expects the rowids to come out ascending. If row 1
// holds B and row 2 holds A, the sorted list is 2, 1 against 1, 2 as written, and the case fails.
TEST(CatalogueData, RowsAreWrittenInTheOrderTheScreensRead) {
    // The closing rowid in each ORDER BY settles ties, so rows with equal keys may stand in any
    // order. SQLite sorts NULL before other values, so the Componente row whose Veicolo is NULL
    // has to be written ahead of the rows that have a value there.
    const Case cases[] = {
        {"Casa", "SELECT rowid FROM Casa ORDER BY Casa, [Tipo Veicolo], rowid"},
        {"Veicolo", "SELECT rowid FROM Veicolo ORDER BY Casa, [Tipo Veicolo], Modello, Motore, Data, rowid"},
        {"Nazione", "SELECT rowid FROM Nazione ORDER BY Italia, rowid"},
        {"Componente", "SELECT rowid FROM Componente ORDER BY Veicolo, rowid"},
        {"Corrispondenza Tutta",
         "SELECT rowid FROM [Corrispondenza Tutta] ORDER BY [Codice Zelvo], Casa, Codice, rowid"},
        {"Componente Kit", "SELECT rowid FROM [Componente Kit] ORDER BY [Codice Zelvo], rowid"},
        {"ComponenteKitDettaglio",
         "SELECT rowid FROM ComponenteKitDettaglio ORDER BY CodiceKit, Immagine, CodiceComponente, rowid"},
        {"WaterPmp", "SELECT rowid FROM WaterPmp ORDER BY WPCOD, rowid"},
        {"Legenda", "SELECT rowid FROM Legenda ORDER BY Simbologia, rowid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto sorted = db().column(c.sql);
        // The brackets are needed for names with a space, such as Componente Kit.
        const auto written = db().column(std::string("SELECT rowid FROM [") + c.what + "] ORDER BY rowid");
        EXPECT_EQ(sorted, written);
    }
}

// Searches each value of each table for the listed names as whole words. A value with an ordinary
// word that is spelled like an entry is refused too, in whichever letter case.
TEST(CatalogueData, NoRealBrandIsNamed) {
    // Accents are not folded in the match, so a name in use both with and without its accent is
    // listed in both spellings.
    static const char* const brands[] = {
        "Fiat",
        "Alfa Romeo",
        "Lancia",
        "Ferrari",
        "Maserati",
        "Lamborghini",
        "Volkswagen",
        "Audi",
        "BMW",
        "Mercedes",
        "Opel",
        "Porsche",
        "Renault",
        "Peugeot",
        "Citroen",
        "Citroën",
        "Toyota",
        "Honda",
        "Nissan",
        "Mazda",
        "Subaru",
        "Suzuki",
        "Mitsubishi",
        "Hyundai",
        "Kia",
        "Ford",
        "Chevrolet",
        "Volvo",
        "Saab",
        "Scania",
        "Iveco",
        "DAF",
        "Skoda",
        "Škoda",
        "Seat",
        "Dacia",
        "Lada",
        "Tata",
        "Piaggio",
        "Vespa",
        "Yamaha",
        "Kawasaki",
        "Ducati",
        "John Deere",
        "Massey Ferguson",
        "New Holland",
        "Fendt",
        "Claas",
        "Jaguar",
        "Land Rover",
        "Jeep",
        "Tesla",
        "Gates",
        "Dayco",
        "Contitech",
        "Continental",
        "Bosch",
        "SKF",
        "INA",
        "Schaeffler",
        "Optibelt",
        "Bando",
        "Mitsuboshi",
        "Hutchinson",
        "Valeo",
        "Febi",
        "Corteco",
        "Ruville",
        "Aisin",
        "NTN",
        "SNR",
        "Hepu",
        "Magneti Marelli",
        "Denso",
        "Delphi",
        "Mahle",
    };
    QStringList words;
    // Escaping makes each name match literally, so a space or special character in it cannot
    // change the pattern.
    for (const char* brand : brands) words << QRegularExpression::escape(QString::fromUtf8(brand));
    // Two names A and B become \b(A|B)\b. The boundaries keep a short name from matching inside a
    // longer word. With Unicode properties on, accented letters count as word characters;
    // otherwise a name beginning with Š would have no boundary before it at the start of a value
    // and would be missed.
    const QRegularExpression pattern(QStringLiteral("\\b(") + words.join(QLatin1Char('|')) + QStringLiteral(")\\b"),
                                     QRegularExpression::CaseInsensitiveOption |
                                         QRegularExpression::UseUnicodePropertiesOption);
    // The table names come from the schema, so a new table is searched without any change here.
    // SQLite's internal tables are left out by their prefix.
    for (const auto& table :
         db().column("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'")) {
        for (const auto& row : db().rows("SELECT * FROM [" + table + "]")) {
            for (const std::string& value : row) {
                const QRegularExpressionMatch match = pattern.match(QString::fromStdString(value));
                // Stops at the first hit, naming the table and the value, instead of repeating the
                // failure for each row that carries the same name.
                ASSERT_FALSE(match.hasMatch()) << table << ": " << value;
            }
        }
    }
}
