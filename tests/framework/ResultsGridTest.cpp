/*
 * Fills a grid from small databases through FillResultsGrid and checks its columns, texts,
 * pictures, links and returned flags. With two queries, the first finds a vehicle id, and the
 * second ends in an open quote and is completed with that id; with an empty second query, the
 * first gives the rows itself. kPartCases serves twice, as the rows written to the database and as
 * the result expected from them, so row r of the grid must be case r. Each test sets up its
 * database before it makes the helper.
 */
#include <gtest/gtest.h>

#include <QRect>
#include <QString>

#include "framework/CGridCtrl.h"
#include "support/FillersTest.h"

namespace {

// The parts query of the vehicle screens, which the filler completes with the vehicle id.
const QString kPartsQuery = QStringLiteral(
    "SELECT [Funzione], [Note], [Codice Zelvo], [Dimensioni Zelvo], ProfiloZE, BarcodeZE, [Kit], TZWP, KZTWP, "
    "[Esiste OE Componente], [Esiste OE Kit], Disegno FROM Componente WHERE Veicolo = '");

// One part row of vehicle 1 and what the parts grid shows for it in its three flag columns.
struct PartCase {
    bool kit;      // the function names a kit
    bool drawing;  // Disegno
    bool oePart;   // [Esiste OE Componente]
    bool oeKit;    // [Esiste OE Kit]
    // Column 4 follows oePart alone: picture 0 with a link when set, the grey 2 without one when
    // not. Column 11 follows oeKit in the same way.
    int image4;
    bool link4;
    int image11;
    bool link11;
    // In column 12 a drawing outranks a kit: 1 for a drawing, else 5 for a kit, both links, else
    // the grey 3 without a link.
    int image12;
    bool link12;
};

// Images: 0 magnifier, 1 window, 2 grey magnifier, 3 grey window, 5 stacked windows.
const PartCase kPartCases[] = {
    {false, false, false, false, 2, false, 2, false, 3, false},
    {false, false, false, true, 2, false, 0, true, 3, false},
    {false, false, true, false, 0, true, 2, false, 3, false},
    {false, false, true, true, 0, true, 0, true, 3, false},
    {false, true, false, false, 2, false, 2, false, 1, true},
    {false, true, false, true, 2, false, 0, true, 1, true},
    {false, true, true, false, 0, true, 2, false, 1, true},
    {false, true, true, true, 0, true, 0, true, 1, true},
    {true, false, false, false, 2, false, 2, false, 5, true},
    {true, false, false, true, 2, false, 0, true, 5, true},
    {true, false, true, false, 0, true, 2, false, 5, true},
    {true, false, true, true, 0, true, 0, true, 5, true},
    {true, true, false, false, 2, false, 2, false, 1, true},
    {true, true, false, true, 2, false, 0, true, 1, true},
    {true, true, true, false, 0, true, 2, false, 1, true},
    {true, true, true, true, 0, true, 0, true, 1, true},
};

// Gives a quoted SQL text, as the flags are inserted as '1' and '0' and not as numbers.
QString Flag(bool on) { return on ? QStringLiteral("'1'") : QStringLiteral("'0'"); }

class ResultsGridTest : public FillersTest {
protected:
    ResultsGridTest() { m_grid.Create(QRect(0, 0, 700, 300), &m_window, 1012); }

    // Vehicle 1 carries one part per case; vehicle 2 none; vehicle O'7 one part.
    void UsePartsDatabase() {
        // The ids are text, which allows O'7; its quote is doubled inside the SQL literals.
        QString sql = QString::fromLatin1(kComponenteTable) +
                      "CREATE TABLE Veicolo (ID TEXT COLLATE NOCASE);"
                      "INSERT INTO Veicolo VALUES ('1'), ('2'), ('O''7');";
        int i = 0;
        for (const PartCase& c : kPartCases) {
            // Each arg call fills the lowest markers left, so the calls must keep this order: %1
            // the function, %2 the case number in all eight places, then %3 to %5 the flags. Case
            // 3 becomes N3, C3, D3 and so on, which lets a test work out the expected text from
            // the row number. The flags follow the column list here, with Disegno last, not the
            // field order of PartCase.
            sql += QStringLiteral(
                       "INSERT INTO Componente (Veicolo, Funzione, Note, [Codice Zelvo], "
                       "[Dimensioni Zelvo], ProfiloZE, BarcodeZE, [Kit], TZWP, KZTWP, "
                       "[Esiste OE Componente], [Esiste OE Kit], Disegno) "
                       "VALUES ('1', '%1', 'N%2', 'C%2', 'D%2', 'P%2', 'B%2', 'K%2', 'T%2', 'W%2', "
                       "%3, %4, %5);")
                       .arg(c.kit ? "TIMING BELT KIT" : "TIMING BELT")
                       .arg(i++)
                       .arg(Flag(c.oePart), Flag(c.oeKit), Flag(c.drawing));
        }
        sql +=
            "INSERT INTO Componente (Veicolo, Funzione, [Esiste OE Componente], [Esiste OE Kit], Disegno) "
            "VALUES ('O''7', 'WATER PUMP', '1', '0', '0');";
        UseDatabase(sql);
    }

    // Runs the two-stage fill with the sizes of the parts grid, where 35 is the width of the
    // picture columns. The result has no value when no vehicle or no part is found. partsQuery can
    // be replaced to test rows with fewer values.
    std::optional<std::vector<unsigned char>> FillPartsGrid(CScreenHelper& helper, const QString& vehicleQuery,
                                                            const QString& partsQuery = kPartsQuery) {
        return helper.FillResultsGrid(vehicleQuery, &m_grid, 116, 2, 35, partsQuery, 2, true, 1, false);
    }

    // Picture and link are checked together because a grey picture stands in a cell that is no
    // link.
    void ExpectImage(int row, int column, int image, bool link) {
        SCOPED_TRACE("column " + std::to_string(column));
        EXPECT_EQ(m_grid.GetItemImage(row, column), image);
        EXPECT_EQ(m_grid.IsCellLink(row, column), link);
    }

    CGridCtrl m_grid;
};

TEST_F(ResultsGridTest, PartsGridShowsIconsLinksAndFlagsForEveryKindOfRow) {
    UsePartsDatabase();
    auto helper = NewHelper();
    // The query gives twelve values for thirteen columns: column 0 is the arrow, the first three
    // values fill 1 to 3, the next six fill 5 to 10, and the last three turn into the pictures of
    // columns 4, 11 and 12.
    const auto flags = FillPartsGrid(*helper, "SELECT ID FROM Veicolo WHERE ID = '1'");

    const int rows = static_cast<int>(std::size(kPartCases));
    ASSERT_TRUE(flags.has_value());
    ASSERT_EQ(flags->size(), static_cast<size_t>(3 * rows));
    ASSERT_EQ(m_grid.RowCount(), rows);
    ASSERT_EQ(m_grid.ColumnCount(), 13);
    const int widths[] = {35, 86, 101, 61, 35, 96, 46, 91, 46, 71, 71, 35, 35};
    for (int column = 0; column < 13; ++column) EXPECT_EQ(m_grid.ColumnWidth(column), widths[column]) << column;

    // The query asks for no order, so this relies on the parts coming back as they were inserted.
    for (int r = 0; r < rows; ++r) {
        const PartCase& c = kPartCases[r];
        SCOPED_TRACE("row " + std::to_string(r));
        const QString n = QString::number(r);
        ExpectImage(r, 0, 4, true);  // the arrow to the part's own screen
        ExpectImage(r, 4, c.image4, c.link4);
        ExpectImage(r, 11, c.image11, c.link11);
        ExpectImage(r, 12, c.image12, c.link12);
        // The flags lie row after row, three to a row, for columns 4, 11 and 12. Row 5 has a
        // drawing and an OE kit but no OE part, so entries 15 to 17 are 0, 1, 1.
        EXPECT_EQ((*flags)[size_t{3} * r], c.link4 ? 1 : 0);
        EXPECT_EQ((*flags)[3 * r + 1], c.link11 ? 1 : 0);
        EXPECT_EQ((*flags)[3 * r + 2], c.link12 ? 1 : 0);
        EXPECT_EQ(m_grid.GetItemText(r, 1), c.kit ? "TIMING BELT KIT" : "TIMING BELT");
        // Starts at column 2; the empty third entry is column 4, which shows a picture and no
        // text.
        const QStringList texts = {"N" + n, "C" + n, "", "D" + n, "P" + n, "B" + n, "K" + n, "T" + n, "W" + n};
        for (int column = 2; column <= 10; ++column) EXPECT_EQ(m_grid.GetItemText(r, column), texts[column - 2]);
        for (int column : {0, 4, 11, 12}) EXPECT_TRUE(m_grid.GetItemText(r, column).isEmpty());
    }
}

TEST_F(ResultsGridTest, PartsGridListsOnlyThePartsOfTheFirstVehicleFound) {
    UsePartsDatabase();
    auto helper = NewHelper();
    // O'7 sorts first, and its quote must reach the parts query doubled.
    const auto flags = FillPartsGrid(*helper, "SELECT ID FROM Veicolo ORDER BY ID DESC");
    ASSERT_TRUE(flags.has_value());
    ASSERT_EQ(m_grid.RowCount(), 1);
    EXPECT_EQ(m_grid.GetItemText(0, 1), "WATER PUMP");
    EXPECT_EQ(*flags, (std::vector<unsigned char>{1, 0, 0}));
    // Without the doubling, the literal would end after the O and leave a malformed query.
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(ResultsGridTest, NoVehicleOrNoPartsLeavesTheGridEmptyWithoutFlags) {
    UsePartsDatabase();
    auto helper = NewHelper();
    FillPartsGrid(*helper, "SELECT ID FROM Veicolo WHERE ID = '1'");
    ASSERT_GT(m_grid.RowCount(), 0);

    struct Case {
        const char* vehicleQuery;
    };
    // The first finds no vehicle; the second finds one that has no parts.
    const Case cases[] = {{"SELECT ID FROM Veicolo WHERE ID = 'none'"}, {"SELECT ID FROM Veicolo WHERE ID = '2'"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vehicleQuery);
        // Filled again for each case, or the second would start from a grid that is already empty.
        FillPartsGrid(*helper, "SELECT ID FROM Veicolo WHERE ID = '1'");
        EXPECT_FALSE(FillPartsGrid(*helper, c.vehicleQuery).has_value());
        EXPECT_EQ(m_grid.RowCount(), 0);
        EXPECT_EQ(m_grid.ColumnCount(), 0);
    }
}

TEST_F(ResultsGridTest, ShortRowsReadMissingValuesAsEmptyAndOff) {
    UsePartsDatabase();
    auto helper = NewHelper();
    // Five values: the layout of the parts grid, but every flag value is missing.
    const auto flags = FillPartsGrid(*helper, "SELECT ID FROM Veicolo WHERE ID = '1'",
                                     "SELECT Funzione, Note, [Codice Zelvo], [Dimensioni Zelvo], ProfiloZE "
                                     "FROM Componente WHERE Veicolo = '");
    ASSERT_TRUE(flags.has_value());
    // Five values still give thirteen columns: they fill 1, 2, 3, 5 and 6, and the other texts
    // stay blank.
    ASSERT_EQ(m_grid.ColumnCount(), 13);
    for (const int r : {0, 8}) {  // a plain part and a kit
        SCOPED_TRACE(r);
        const bool kit = kPartCases[r].kit;
        ExpectImage(r, 4, 2, false);
        ExpectImage(r, 11, 2, false);
        // The kit picture comes from the function's text, so it shows although the value of
        // Disegno is missing.
        ExpectImage(r, 12, kit ? 5 : 3, kit);
        EXPECT_EQ(m_grid.GetItemText(r, 5), "D" + QString::number(r));
        EXPECT_EQ(m_grid.GetItemText(r, 6), "P" + QString::number(r));
        for (int column = 7; column <= 10; ++column) EXPECT_TRUE(m_grid.GetItemText(r, column).isEmpty());
        EXPECT_EQ((*flags)[size_t{3} * r], 0);
        EXPECT_EQ((*flags)[3 * r + 1], 0);
        EXPECT_EQ((*flags)[3 * r + 2], kit ? 1 : 0);
    }
}

TEST_F(ResultsGridTest, TwoStageListOfTextsWithAndWithoutFlags) {
    UsePartsDatabase();
    auto helper = NewHelper();
    // The cross-reference window's shape: two texts, no flags, no icons.
    auto flags = helper->FillResultsGrid("SELECT ID FROM Veicolo WHERE ID = '1'", &m_grid, 110, 0, 20,
                                         "SELECT [Codice Zelvo], Note FROM Componente WHERE Veicolo = '", 0, false, 0,
                                         false);
    // A list without flags returns an empty vector, which differs from no value, the answer of a
    // two-stage fill that finds nothing.
    ASSERT_TRUE(flags.has_value());
    EXPECT_TRUE(flags->empty());
    ASSERT_EQ(m_grid.ColumnCount(), 2);
    EXPECT_EQ(m_grid.ColumnWidth(0), 110);
    EXPECT_EQ(m_grid.ColumnWidth(1), 110);
    EXPECT_EQ(m_grid.GetItemText(3, 0), "C3");
    EXPECT_EQ(m_grid.GetItemText(3, 1), "N3");
    EXPECT_EQ(m_grid.GetItemImage(3, 0), -1);

    // Two texts and two flags behind an arrow column: two flags per row.
    flags = helper->FillResultsGrid("SELECT ID FROM Veicolo WHERE ID = '1'", &m_grid, 100, 2, 30,
                                    "SELECT Funzione, [Codice Zelvo], [Esiste OE Componente], Disegno FROM Componente "
                                    "WHERE Veicolo = '",
                                    2, true, 0, false);
    ASSERT_TRUE(flags.has_value());
    const int rows = static_cast<int>(std::size(kPartCases));
    ASSERT_EQ(flags->size(), static_cast<size_t>(2 * rows));
    ASSERT_EQ(m_grid.ColumnCount(), 5);
    const int widths[] = {30, 100, 100, 30, 30};
    for (int column = 0; column < 5; ++column) EXPECT_EQ(m_grid.ColumnWidth(column), widths[column]) << column;
    for (int r = 0; r < rows; ++r) {
        const PartCase& c = kPartCases[r];
        SCOPED_TRACE("row " + std::to_string(r));
        ExpectImage(r, 0, 4, true);
        EXPECT_EQ(m_grid.GetItemText(r, 2), "C" + QString::number(r));
        // The flags keep the pictures of columns 4 and 12 in the parts grid, now side by side at
        // the end.
        ExpectImage(r, 3, c.oePart ? 0 : 2, c.oePart);
        ExpectImage(r, 4, c.drawing ? 1 : (c.kit ? 5 : 3), c.drawing || c.kit);
        // Two to a row now: row 9, a kit with neither drawing nor OE part, has 0 and 1 at entries
        // 18 and 19.
        EXPECT_EQ((*flags)[size_t{2} * r], c.oePart ? 1 : 0);
        EXPECT_EQ((*flags)[2 * r + 1], c.drawing || c.kit ? 1 : 0);
    }
}

TEST_F(ResultsGridTest, SingleStageListWithIconColumnShowsImageRInRowR) {
    UseDatabase(
        "CREATE TABLE [Legenda Icona] (English TEXT);"
        "INSERT INTO [Legenda Icona] VALUES ('Cross references'), ('Drawing'), ('No cross references'),"
        " ('No drawing'), ('Part screen'), ('Kit screen');"
        "CREATE TABLE Legenda (Simbologia TEXT, English TEXT);"
        "INSERT INTO Legenda VALUES ('TB', 'Timing belt'), ('PV', 'Poly-V belt');");
    auto helper = NewHelper();
    CGridCtrl icons;
    icons.Create(QRect(343, 35, 191, 228), &m_window, 1015);
    // A single-stage fill returns no value even though it fills the grid.
    EXPECT_FALSE(
        helper->FillResultsGrid("SELECT English FROM [Legenda Icona]", &icons, 95, 1, 95, QString(), 0, true, 0, false)
            .has_value());
    ASSERT_EQ(icons.RowCount(), 6);
    ASSERT_EQ(icons.ColumnCount(), 2);
    const QStringList texts = {"Cross references", "Drawing",     "No cross references",
                               "No drawing",       "Part screen", "Kit screen"};
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(icons.GetItemImage(r, 0), r);
        EXPECT_TRUE(icons.IsCellLink(r, 0));
        EXPECT_EQ(icons.GetItemText(r, 1), texts[r]);
    }

    // Without an icon column the values start in column 0, and the columns fill the grid's width.
    CGridCtrl symbols;
    symbols.Create(QRect(0, 35, 344, 228), &m_window, 1015);
    helper->FillResultsGrid("SELECT Simbologia, English FROM Legenda", &symbols, 160, 0, 20, QString(), 0, false, 0,
                            false);
    ASSERT_EQ(symbols.ColumnCount(), 2);
    EXPECT_EQ(symbols.GetItemText(1, 0), "PV");
    EXPECT_EQ(symbols.GetItemText(1, 1), "Poly-V belt");
    EXPECT_EQ(symbols.GetItemImage(1, 0), -1);
    // Two columns of the requested 160 make 320, so reaching 330 of the grid's 344 proves that
    // they were widened; the difference of 1 below allows for an odd width to share.
    EXPECT_GE(symbols.ColumnWidth(0) + symbols.ColumnWidth(1), 330);
    EXPECT_NEAR(symbols.ColumnWidth(0), symbols.ColumnWidth(1), 1);
}

TEST_F(ResultsGridTest, SampleCatalogueVehicleGridHasThreeFlagsPerRowMatchingItsIcons) {
    UseSampleCatalogue();
    auto helper = NewHelper();
    const QString vehicle = helper->QueryValue("SELECT Veicolo FROM Componente WHERE Funzione LIKE '%KIT%'", false);
    // The checks below need a kit, and a result of "0" is taken as none found.
    ASSERT_NE(vehicle, "0");
    const auto flags = FillPartsGrid(*helper, "SELECT ID FROM Veicolo WHERE ID = '" + vehicle + "'");
    ASSERT_TRUE(flags.has_value());
    const QString count = helper->QueryValue("SELECT COUNT(*) FROM Componente WHERE Veicolo = '" + vehicle + "'",
                                             false);
    ASSERT_EQ(m_grid.RowCount(), count.toInt());
    ASSERT_EQ(flags->size(), static_cast<size_t>(3 * m_grid.RowCount()));
    bool sawKit = false;
    for (int r = 0; r < m_grid.RowCount(); ++r) {
        SCOPED_TRACE(r);
        sawKit = sawKit || m_grid.GetItemText(r, 1).contains("KIT");
        EXPECT_EQ((*flags)[size_t{3} * r], m_grid.GetItemImage(r, 4) == 0 ? 1 : 0);
        EXPECT_EQ((*flags)[3 * r + 1], m_grid.GetItemImage(r, 11) == 0 ? 1 : 0);
        // Here two pictures count as set, 1 for a drawing and 5 for a kit, while 0 is the one for
        // the other two columns.
        const int last = m_grid.GetItemImage(r, 12);
        EXPECT_EQ((*flags)[3 * r + 2], last == 1 || last == 5 ? 1 : 0);
        EXPECT_EQ(m_grid.IsCellLink(r, 12), (*flags)[3 * r + 2] == 1);
    }
    // Without a kit in the sample, the rule for kit rows would go unchecked.
    EXPECT_TRUE(sawKit);
}

}  // namespace
