/*
 * Checks that a row of the vehicle grid leads back to the right vehicle, and that the country
 * queries work in each listed language. A Row holds maker, vehicle type, model, engine and year;
 * VehicleId and FullModel turn it into SQL, which runs on this test's catalogue copy. Expected
 * values come from plain SELECTs, from fixed sample ids or from rows a test inserts. Some tests
 * look at the query text or its plan instead of the result.
 */
#include <QStringList>
#include <algorithm>

#include "CatalogueQueriesTest.h"
#include "search/queries/CVehicleQueries.h"

namespace {

using Row = CVehicleQueries::VehicleRow;

class VehicleQueriesTest : public CatalogueQueriesTest {};

TEST_F(VehicleQueriesTest, EveryVehicleRowFindsItsOwnVehicleAndTheLowestIdOfTwins) {
    // Each distinct row the vehicle grid can show, with the lowest id among the vehicles of that
    // maker and category that have exactly this model, engine and year.
    const std::vector<QStringList> expected = Rows(QStringLiteral(
        "SELECT Casa, [Tipo Veicolo], Modello, IFNULL(Motore, ''), IFNULL(Data, ''), MIN(ID), "
        "MIN([Modello Completo]) FROM Veicolo GROUP BY Casa, [Tipo Veicolo], Modello, IFNULL(Motore, ''), "
        "IFNULL(Data, '')"));
    // Guards against a nearly empty result, with which the loop would prove little.
    ASSERT_GT(expected.size(), 100u);
    for (const QStringList& vehicle : expected) {
        // The first five columns are the key of the grid row; vehicle[5] is the lowest id of the
        // group. A NULL engine or year has already become an empty text through IFNULL, as the Row
        // expects.
        const Row row{vehicle[0], vehicle[1], vehicle[2], vehicle[3], vehicle[4]};
        SCOPED_TRACE((vehicle.mid(0, 5).join(QStringLiteral(" | "))).toStdString());
        EXPECT_EQ(Value(CVehicleQueries::VehicleId(row)), vehicle[5]);
        // The full model must belong to the vehicle with the lowest id, which need not be the
        // alphabetically first name among twins.
        EXPECT_EQ(Value(CVehicleQueries::FullModel(row)),
                  Value(QStringLiteral("SELECT [Modello Completo] FROM Veicolo WHERE ID = '%1'").arg(vehicle[5])));
    }
}

TEST_F(VehicleQueriesTest, RowsThatDifferOnlyByMissingValuesOrByScreenAreDifferentVehicles) {
    struct Case {
        const char* name;
        Row row;
        const char* id;
    };
    // Neighbouring cases differ in one field where they can: Aletta with an empty engine is
    // 100362, with 1.4 (VL140) it is 100363; Pavena is 100390 under A and 100402 under VC. In the
    // last case no vehicle matches, and Value turns the missing row into the empty id expected
    // there.
    const Case cases[] = {
        {"no engine, beside the same model with one", {"Vellani", "A", "Aletta", "", "01/2001 - 12/2005"}, "100362"},
        {"the same model with its engine", {"Vellani", "A", "Aletta", "1.4 (VL140)", "01/2001 - 12/2005"}, "100363"},
        {"no year", {"Vellani", "A", "Brisca", "1.6 16V (VL1604)", ""}, "100368"},
        {"neither engine nor year", {"Cortesa", "M", "Zefiro", "", ""}, "100038"},
        {"a car", {"Vellani", "A", "Pavena", "1.9 D (VL1902)", "06/1998 - 03/2004"}, "100390"},
        {"the same as a light commercial vehicle",
         {"Vellani", "VC", "Pavena", "1.9 D (VL1902)", "06/1998 - 03/2004"},
         "100402"},
        {"a model with a quote", {"Vellani", "A", "Spider '78", "2.0 (VL2003)", "01/1978 - 12/1985"}, "100393"},
        {"another maker's model", {"Cortesa", "M", "Zefiro", "", "01/2008 - 10/2015"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Value(CVehicleQueries::VehicleId(c.row)), QString::fromLatin1(c.id));
    }
}

TEST_F(VehicleQueriesTest, MakerRowsAndVehicleIdAreReadInIndexOrderWithoutASort) {
    const Row row{"Vellani", "A", "Aletta", "1.4 (VL140)", "01/2001 - 12/2005"};
    // Both statements take their maker and type from the same row, so the plans describe one
    // typical use: listing the grid, then finding the chosen vehicle.
    const QString queries[] = {CVehicleQueries::VehicleRows(row.strMaker, row.strVehicleType),
                               CVehicleQueries::VehicleId(row)};
    for (const QString& sql : queries) {
        QStringList plan;
        for (const QStringList& step : Rows(QStringLiteral("EXPLAIN QUERY PLAN ") + sql)) plan << step.value(3);
        const QString text = plan.join(QStringLiteral("; "));
        SCOPED_TRACE((sql + QStringLiteral(" -> ") + text).toStdString());
        // The plan must contain no sorting step of SQLite's own and must read from an index that
        // holds all the needed columns.
        EXPECT_FALSE(text.contains(QLatin1String("TEMP B-TREE")));
        EXPECT_TRUE(text.contains(QLatin1String("COVERING INDEX")));
    }
}

// Rows the sample catalogue lacks, added to this test's working copy: a twin of a vehicle under a
// lower id, and a vehicle whose engine and year are NULL rather than empty.
TEST_F(VehicleQueriesTest, TwinsTakeTheLowestIdAndNullEngineOrYearMatchesAnEmptyOne) {
    // The values follow the table's column order: id, maker, model, engine, year, type, full
    // model. The sample's own Aletta 1.4 is 100363, so one twin lies below it and one above, and
    // 099999 has to win. Ids are texts of six digits, so the leading zero keeps text order equal
    // to number order.
    ChangeCatalogue(
        "INSERT INTO Veicolo VALUES ('099999', 'Vellani', 'Aletta', '1.4 (VL140)', '01/2001 - 12/2005', 'A', "
        "'Vellani Aletta 1.4 twin');"
        "INSERT INTO Veicolo VALUES ('100997', 'Vellani', 'Aletta', '1.4 (VL140)', '01/2001 - 12/2005', 'A', "
        "'Vellani Aletta 1.4 later twin');"
        "INSERT INTO Veicolo VALUES ('100998', 'Vellani', 'Nullo', NULL, NULL, 'A', 'Vellani Nullo');");

    const Row twin{"Vellani", "A", "Aletta", "1.4 (VL140)", "01/2001 - 12/2005"};
    EXPECT_EQ(Value(CVehicleQueries::VehicleId(twin)), QStringLiteral("099999"));
    EXPECT_EQ(Value(CVehicleQueries::FullModel(twin)), QStringLiteral("Vellani Aletta 1.4 twin"));
    // The vehicle grid shows the NULLs as empty texts, and the row finds its vehicle.
    const std::vector<QStringList> shown = Rows(
        CVehicleQueries::VehicleRows(QStringLiteral("Vellani"), QStringLiteral("A")));
    // A grid row has three columns, model, engine and year; both NULLs must arrive as empty texts.
    EXPECT_NE(std::find(shown.begin(), shown.end(), QStringList{"Nullo", "", ""}), shown.end());
    // Built from what the grid shows, so the empty texts here have to match the NULLs in the
    // table.
    const Row nulls{"Vellani", "A", "Nullo", "", ""};
    EXPECT_EQ(Value(CVehicleQueries::VehicleId(nulls)), QStringLiteral("100998"));
}

// The first three checks read the text only, so this maker need not exist in the sample. An empty
// engine must give a condition that accepts both an empty text and NULL, since the grid shows them
// alike. The country query is also run, to show that the doubled quote finds the stored name.
TEST_F(VehicleQueriesTest, ValuesWithQuotesAreDoubledInTheText) {
    const Row row{"Officine D'Arzano", "AU", "Spider '78", "", ""};
    const QString sql = CVehicleQueries::VehicleId(row);
    EXPECT_TRUE(sql.contains(QStringLiteral("Casa = 'Officine D''Arzano'"))) << sql.toStdString();
    EXPECT_TRUE(sql.contains(QStringLiteral("Modello = 'Spider ''78'"))) << sql.toStdString();
    EXPECT_TRUE(sql.contains(QStringLiteral("(Motore = '' OR Motore IS NULL)"))) << sql.toStdString();
    EXPECT_EQ(CVehicleQueries::MakersOfCountry(QStringLiteral("Costa d'Avorio"), QStringLiteral("VC")),
              QStringLiteral("SELECT DISTINCT Casa FROM Casa WHERE Nazione = 'Costa d''Avorio' "
                             "AND [Tipo Veicolo] = 'VC'"));
    EXPECT_EQ(Column(CVehicleQueries::MakersOfCountry(QStringLiteral("Costa d'Avorio"), QStringLiteral("VC"))),
              QStringList{QStringLiteral("Lagunaire")});
}

TEST_F(VehicleQueriesTest, CountryColumnFollowsTheInterfaceLanguage) {
    // Each language number is paired with the column of country names it selects; 0 gives the same
    // column as 9.
    const struct {
        int language;
        const char* column;
    } cases[] = {{7, "Germania"}, {9, "Inghilterra"}, {10, "Spagna"}, {12, "Francia"},   {16, "Italia"},
                 {21, "Polonia"}, {22, "Portogallo"}, {25, "Russia"}, {0, "Inghilterra"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const QString column = CVehicleQueries::CountryColumn(c.language);
        EXPECT_EQ(column, QString::fromLatin1(c.column));
        // A round trip: the inner query reads the name of Svezia in the chosen column, and
        // ItalianCountryName must lead from that name back to Svezia. The text from Countries has
        // to end where a WHERE can still follow.
        EXPECT_EQ(Value(CVehicleQueries::ItalianCountryName(column, Value(CVehicleQueries::Countries(column, false) +
                                                                          QStringLiteral(" WHERE Italia = 'Svezia'")))),
                  QStringLiteral("Svezia"));
    }
}

}  // namespace
