/*
 * Checks that choosing a row of the vehicle grid, by mouse or arrow key, fills the parts grid with
 * the parts of that vehicle. The tests choose a row and then name the vehicle id it should have
 * led to; ExpectParts reads that id's parts straight from the database through Expected and
 * compares them with the grid of m_pScreen cell by cell. Rows are matched by position, so the
 * screen has to keep the order in which the query returns them.
 */
#include <QTest>

#include "VehicleScreenTest.h"
#include "details/CCorrispondenzeDlg.h"
#include "framework/CGridCtrl.h"
#include "framework/CLinkLabel.h"
#include "platform/ComboBox.h"

namespace {

// Images of the parts grid's icons.
enum Image { kOe = 0, kDrawing = 1, kNoOe = 2, kNoDrawing = 3, kArrow = 4, kKit = 5 };

class VehicleRowTest : public VehicleScreenTest {
protected:
    // What the parts grid must show for a vehicle, in the database's order: the texts of
    // columns 1, 2, 3, 5, 6, 7, 8, 9 and 10, then the three flag columns.
    std::vector<QStringList> Expected(const QString& vehicleId) const {
        // The order of the fields is relied on by ExpectParts: 0 to 8 are texts, 9 to 11 are the
        // flags for the part's OE, the kit's OE and the drawing.
        return Rows(QStringLiteral("SELECT Funzione, Note, [Codice Zelvo], [Dimensioni Zelvo], ProfiloZE, BarcodeZE, "
                                   "Kit, TZWP, KZTWP, [Esiste OE Componente], [Esiste OE Kit], Disegno "
                                   "FROM Componente WHERE Veicolo = '%1'")
                        .arg(vehicleId));
    }

    // Compares every row of the parts grid with the database: texts, icons, links and the
    // underlined kit codes.
    void ExpectParts(const QString& vehicleId) {
        const std::vector<QStringList> expected = Expected(vehicleId);
        const CGridCtrl* grid = m_pScreen->GetPartsGrid();
        // The sizes must agree before the loop, which uses the grid's row number as an index into
        // the expected rows. A failure here leaves this helper, not the calling test.
        ASSERT_EQ(grid->RowCount(), int(expected.size())) << vehicleId.toStdString();
        // A vehicle without parts is done here; the column count is checked just for a filled
        // grid.
        if (expected.empty()) return;
        ASSERT_EQ(grid->ColumnCount(), 13);
        // Grid column for each text field of the query: field 3, [Dimensioni Zelvo], belongs in
        // column 5. The columns left out, 0, 4, 11 and 12, carry icons.
        const int textColumns[] = {1, 2, 3, 5, 6, 7, 8, 9, 10};
        for (int row = 0; row < grid->RowCount(); ++row) {
            SCOPED_TRACE(row);
            const QStringList& part = expected[size_t(row)];
            for (int i = 0; i < 9; ++i) EXPECT_EQ(grid->GetItemText(row, textColumns[i]), part[i]) << textColumns[i];
            EXPECT_EQ(grid->GetItemImage(row, 0), kArrow);
            EXPECT_TRUE(grid->IsCellLink(row, 0));
            // The flags arrive as text, and anything other than "0" counts as set.
            const bool partOe = part[9] != QLatin1String("0");
            EXPECT_EQ(grid->GetItemImage(row, 4), partOe ? kOe : kNoOe);
            EXPECT_EQ(grid->IsCellLink(row, 4), partOe);
            const bool kitOe = part[10] != QLatin1String("0");
            EXPECT_EQ(grid->GetItemImage(row, 11), kitOe ? kOe : kNoOe);
            const bool drawing = part[11] != QLatin1String("0");
            const bool kit = part[0].contains(QLatin1String("KIT"));
            // A drawing wins over a kit. A part with "KIT" in its function shows kDrawing if its
            // drawing flag is set and kKit if it is "0"; both are links, and just kNoDrawing is
            // not.
            EXPECT_EQ(grid->GetItemImage(row, 12), drawing ? kDrawing : kit ? kKit : kNoDrawing);
            EXPECT_EQ(grid->IsCellLink(row, 12), drawing || kit);
            // Columns 8 to 10 hold Kit, TZWP and KZTWP. The underline is expected whether or not
            // the cell has a text.
            for (int column = 0; column < 13; ++column)
                EXPECT_EQ(grid->CellFont(row, column).underline, column >= 8 && column <= 10) << column;
        }
    }

    QStringList ValueLabels() const {
        // Same order as the first three columns of a vehicle row, so the result can be compared
        // with the row that was clicked.
        return {m_pScreen->GetModelValue()->GetText(), m_pScreen->GetEngineValue()->GetText(),
                m_pScreen->GetYearValue()->GetText()};
    }
};

TEST_F(VehicleRowTest, ChoosingARowListsThePartsOfThatVehicleOnly) {
    struct Case {
        const char* name;
        QStringList row;
        const char* id;
    };
    // The cases run one after the other on the same screen, so parts or labels left over from the
    // previous vehicle would be noticed.
    const Case cases[] = {
        {"no engine", {"Aletta", "", "01/2001 - 12/2005"}, "100362"},
        {"the row beside it, with an engine", {"Aletta", "1.4 (VL140)", "01/2001 - 12/2005"}, "100363"},
        {"no year", {"Brisca", "1.6 16V (VL1604)", ""}, "100368"},
        {"a model with a quote", {"Spider '78", "2.0 (VL2003)", "01/1978 - 12/1985"}, "100393"},
        {"no parts at all", {"Aletta EV", "EV 60 kW", "05/2020 -"}, "100365"},
    };
    CVehicleSearchDlg* screen = OpenVellaniCars();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClickRow(screen->GetVehicleGrid(), c.row);
        EXPECT_EQ(ValueLabels(), c.row);
        ExpectParts(QString::fromLatin1(c.id));
        // An empty field keeps its line: for the first case the engine line is the label followed
        // by ": " and nothing more.
        EXPECT_EQ(screen->GetPartsHeaderLines(),
                  QStringList({m_pApp->LoadString(2010) + QStringLiteral(": ") + c.row[0],
                               m_pApp->LoadString(2009) + QStringLiteral(": ") + c.row[1],
                               m_pApp->LoadString(2008) + QStringLiteral(": ") + c.row[2]}));
    }
}

TEST_F(VehicleRowTest, ItalianAndSpanishShowTheirOwnProfileAndBarcodeColumns) {
    // Language 7 is the counter-check: it must show the ZE barcodes, while 16 and 10 show the IS
    // ones.
    for (const auto& [language, suffix] : {std::pair{16, "IS"}, std::pair{10, "IS"}, std::pair{7, "ZE"}}) {
        SCOPED_TRACE(language);
        UseLanguage(language);
        OpenVellaniCars();
        ClickRow(m_pScreen->GetVehicleGrid(), {"Aletta", "1.4 (VL140)", "01/2001 - 12/2005"});
        const QStringList barcodes = Column(
            QStringLiteral("SELECT Barcode%1 FROM Componente WHERE Veicolo = '100363'").arg(QLatin1String(suffix)));
        EXPECT_EQ(ColumnTexts(m_pScreen->GetPartsGrid(), 7), barcodes);
    }
}

TEST_F(VehicleRowTest, ARowOfAScooterWithoutEngineAndYearListsItsParts) {
    CVehicleSearchDlg* screen = Open(305);
    Choose(screen->GetMakerList(), QStringLiteral("Cortesa"));
    ClickRow(screen->GetVehicleGrid(), {"Zefiro", "", ""});
    ExpectParts(QStringLiteral("100038"));
    // ExpectParts is also content when grid and database are both empty, so this makes sure that
    // there were parts to compare.
    ASSERT_GT(screen->GetPartsGrid()->RowCount(), 0);
}

TEST_F(VehicleRowTest, TheArrowKeysListThePartsOfEachRowReached) {
    CVehicleSearchDlg* screen = OpenVellaniCars();
    CGridCtrl* vehicles = screen->GetVehicleGrid();
    const int first = FindRow(vehicles, {"Aletta", "", "01/2001 - 12/2005"});
    // The click sets the row from which the arrow keys move.
    ClickCell(vehicles, first, 0);
    ExpectParts(QStringLiteral("100362"));
    QTest::keyClick(vehicles, Qt::Key_Down);
    // Confirms that the next row is the one whose id is expected below; the neighbours differ in
    // the engine alone.
    EXPECT_EQ(RowTexts(vehicles, first + 1), QStringList({"Aletta", "1.4 (VL140)", "01/2001 - 12/2005"}));
    ExpectParts(QStringLiteral("100363"));
    QTest::keyClick(vehicles, Qt::Key_Up);
    ExpectParts(QStringLiteral("100362"));
}

TEST_F(VehicleRowTest, ClickingTheRowShownAgainListsItsPartsAfresh) {
    CVehicleSearchDlg* screen = OpenVellaniCars();
    ClickRow(screen->GetVehicleGrid(), {"Aletta", "1.4 (VL140)", "01/2001 - 12/2005"});
    CGridCtrl* parts = screen->GetPartsGrid();
    // The selected cell serves as a mark: it would still be selected after the second click if the
    // list had not been filled again.
    ClickCell(parts, 2, 1);
    ASSERT_TRUE(parts->IsCellSelected(2, 1));
    ClickRow(screen->GetVehicleGrid(), {"Aletta", "1.4 (VL140)", "01/2001 - 12/2005"});
    EXPECT_FALSE(parts->IsCellSelected(2, 1));
    ExpectParts(QStringLiteral("100363"));
}

TEST_F(VehicleRowTest, TheSameVehicleOnTwoScreensListsTheVehicleOfEachScreen) {
    // Vellani Pavena 1.9 D of the same years is a car (100390) and a light commercial vehicle
    // (100402); each screen lists the parts of its own.
    for (const auto& [screenId, id] : {std::pair{144, "100390"}, std::pair{156, "100402"}}) {
        SCOPED_TRACE(id);
        CVehicleSearchDlg* screen = Open(screenId);
        Choose(screen->GetMakerList(), QStringLiteral("Vellani"));
        ClickRow(screen->GetVehicleGrid(), {"Pavena", "1.9 D (VL1902)", "06/1998 - 03/2004"});
        ExpectParts(QString::fromLatin1(id));
        // The part's cross references are those of this screen's vehicle.
        CGridCtrl* parts = screen->GetPartsGrid();
        // Column 4 is a link just where the part has the kOe icon, so the first such row is the
        // one to click. Without one, the loop stops at RowCount and the check below fails.
        int row = 0;
        while (row < parts->RowCount() && parts->GetItemImage(row, 4) != kOe) ++row;
        ASSERT_LT(row, parts->RowCount());
        ClickCell(parts, row, 4);
        ASSERT_TRUE(screen->GetCrossReferences());
        EXPECT_EQ(screen->GetCrossReferences()->GetVehicle(), QString::fromLatin1(id));
    }
}

}  // namespace
