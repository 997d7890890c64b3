/*
 * Opens the search screen with the id of a vehicle and checks that its maker, grid row, labels and
 * parts come back as if the user had picked them. The row is also painted yellow, and it must be
 * marked again whenever the vehicle grid is refilled or sorted. ExpectMarked finds the row by its
 * texts and joins the checks of colour, focus and selection. Expected vehicles and parts are
 * mostly read from the catalogue by the same id.
 */
#include <QApplication>
#include <QLineEdit>

#include "VehicleScreenTest.h"
#include "framework/CGridCtrl.h"
#include "framework/CImageButton.h"
#include "framework/CLinkLabel.h"
#include "platform/ComboBox.h"

namespace {

const platform::GridRgb kYellow = 0xFFFF00;
const QStringList kAletta = {"Aletta", "1.4 (VL140)", "01/2001 - 12/2005"};

class RestoreTest : public VehicleScreenTest {
protected:
    // Reads the text in the edit field, which is what the user sees. The first test also checks
    // the selected entry, as the two are separate values.
    QString ShownMaker() const { return m_pScreen->GetMakerList()->lineEdit()->text(); }

    QStringList ValueLabels() const {
        return {m_pScreen->GetModelValue()->GetText(), m_pScreen->GetEngineValue()->GetText(),
                m_pScreen->GetYearValue()->GetText()};
    }

    // The rows painted yellow, and whether each is selected in all three cells.
    std::vector<int> YellowRows() const {
        // A row with one or two yellow cells fails the check inside the loop and is still
        // returned, so the caller sees it as well.
        std::vector<int> rows;
        const CGridCtrl* grid = m_pScreen->GetVehicleGrid();
        for (int row = 0; row < grid->RowCount(); ++row) {
            int yellow = 0;
            // Each comparison adds 0 or 1, so a fully painted row gives 3.
            for (int column = 0; column < 3; ++column) yellow += grid->CellBackground(row, column) == kYellow;
            if (yellow > 0) {
                EXPECT_EQ(yellow, 3) << row;
                rows.push_back(row);
            }
        }
        return rows;
    }

    // The handed-over row: yellow, selected and the focus cell.
    void ExpectMarked(const QStringList& vehicle) {
        const CGridCtrl* grid = m_pScreen->GetVehicleGrid();
        const int row = FindRow(grid, vehicle);
        ASSERT_GE(row, 0);
        // Comparing the whole list also rules out a second yellow row, such as one left behind
        // after a sort.
        EXPECT_EQ(YellowRows(), std::vector<int>{row});
        EXPECT_EQ(grid->FocusCell().row, row);
        EXPECT_EQ(grid->FocusCell().column, 0);
        for (int column = 0; column < 3; ++column) EXPECT_TRUE(grid->IsCellSelected(row, column)) << column;
    }

    // The codes keep the order of PartsOf, so comparing them with column 3 checks the order of the
    // parts grid as well as its content.
    QStringList PartCodes(const QString& id) const {
        QStringList codes;
        for (const QStringList& part : PartsOf(id)) codes << part[0];
        return codes;
    }
};

TEST_F(RestoreTest, AHandedOverVehicleComesBackWithItsMakerRowAndParts) {
    CVehicleSearchDlg* screen = Open(144, QStringLiteral("100363"));
    EXPECT_EQ(ShownMaker(), QStringLiteral("Vellani"));
    EXPECT_EQ(screen->GetMakerList()->GetText(screen->GetMakerList()->GetCurSel()), QStringLiteral("Vellani"));
    ExpectMarked(kAletta);
    // The keyboard focus must be in the grid too, which the grid's own focus cell does not show.
    EXPECT_EQ(QApplication::focusWidget(), screen->GetVehicleGrid());
    EXPECT_EQ(ValueLabels(), kAletta);
    const CGridCtrl* parts = screen->GetPartsGrid();
    EXPECT_EQ(ColumnTexts(parts, 3), PartCodes(QStringLiteral("100363")));
    // The three kit columns are underlined in all rows, even where the cell holds no code.
    for (int row = 0; row < parts->RowCount(); ++row)
        for (int column : {8, 9, 10}) EXPECT_TRUE(parts->CellFont(row, column).underline) << row << ", " << column;
    EXPECT_EQ(screen->GetVehicleHeaderLines(), QStringList{m_pApp->LoadString(2004) + QStringLiteral(": Vellani")});
    EXPECT_EQ(screen->GetPartsHeaderLines(),
              QStringList({m_pApp->LoadString(2010) + QStringLiteral(": Aletta"),
                           m_pApp->LoadString(2009) + QStringLiteral(": 1.4 (VL140)"),
                           m_pApp->LoadString(2008) + QStringLiteral(": 01/2001 - 12/2005")}));
}

TEST_F(RestoreTest, TheRowIsMarkedAgainWheneverTheGridShowsItAgain) {
    CVehicleSearchDlg* screen = Open(144, QStringLiteral("100363"));
    Choose(screen->GetMakerList(), QStringLiteral("Kessvar"));
    // The other maker's rows must stay unpainted: the mark belongs to the vehicle and not to a row
    // number.
    EXPECT_TRUE(YellowRows().empty());
    Choose(screen->GetMakerList(), QStringLiteral("Vellani"));
    ExpectMarked(kAletta);
    // Sorting can move the vehicle to another row. ExpectMarked looks it up afresh, so the mark
    // has to move with it.
    Click(screen->GetSortButton(2));
    ExpectMarked(kAletta);
    Click(screen->GetSortButton(0));
    ExpectMarked(kAletta);
}

TEST_F(RestoreTest, EachScreenRestoresAVehicleOfItsCategory) {
    struct Case {
        int screen;
        const char* id;
    };
    const Case cases[] = {{156, "100402"}, {160, "100088"}, {158, "100105"}, {162, "100348"}, {305, "100038"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const QString id = QString::fromLatin1(c.id);
        const std::vector<QStringList> vehicle = Rows(
            QStringLiteral("SELECT Casa, Modello, Motore, Data FROM Veicolo WHERE ID = '%1'").arg(id));
        // Exactly one vehicle must have this id; the checks below read vehicle[0].
        ASSERT_EQ(vehicle.size(), 1u);
        CVehicleSearchDlg* screen = Open(c.screen, id);
        EXPECT_EQ(ShownMaker(), vehicle[0][0]);
        // mid(1) drops the maker from the four values and leaves model, engine and date, the three
        // columns of the grid.
        ExpectMarked(vehicle[0].mid(1));
        EXPECT_EQ(ValueLabels(), vehicle[0].mid(1));
        EXPECT_EQ(ColumnTexts(screen->GetPartsGrid(), 3), PartCodes(id));
    }
}

TEST_F(RestoreTest, AMakerWhoseNameBeginsAnothersIsFoundByItsOwnName) {
    // "Vellani" is the beginning of "Vellani Industriale". Both are restored in turn, because a
    // search by the start of the name could stop at the wrong one.
    const QString industriale = Value(QStringLiteral(
        "SELECT ID FROM Veicolo WHERE Casa = 'Vellani Industriale' AND [Tipo Veicolo] = 'VC' ORDER BY ID"));
    ASSERT_FALSE(industriale.isEmpty());
    Open(156, industriale);
    EXPECT_EQ(ShownMaker(), QStringLiteral("Vellani Industriale"));
    Open(156, QStringLiteral("100402"));
    EXPECT_EQ(ShownMaker(), QStringLiteral("Vellani"));
}

TEST_F(RestoreTest, AnUnknownVehicleShowsNothing) {
    CVehicleSearchDlg* screen = Open(144, QStringLiteral("999999"));
    EXPECT_EQ(screen->GetVehicleGrid()->RowCount(), 0);
    EXPECT_EQ(screen->GetPartsGrid()->RowCount(), 0);
    // After a failed lookup the labels read "0", unlike the blank labels of a screen opened
    // without a vehicle.
    EXPECT_EQ(ValueLabels(), QStringList({"0", "0", "0"}));
    // The maker list keeps its first entry, and the user can go on from there.
    EXPECT_EQ(screen->GetMakerList()->GetCurSel(), 0);
    // The unknown id must not block the screen: choosing a maker fills the vehicle grid as usual.
    Choose(screen->GetMakerList(), QStringLiteral("Vellani"));
    EXPECT_GT(screen->GetVehicleGrid()->RowCount(), 0);
}

}  // namespace
