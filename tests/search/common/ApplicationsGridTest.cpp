// The applications grid of the part and kit screens, on a bare screen that holds only the grid,
// its buttons and arrows over the sample catalogue, driven with the mouse and the keyboard.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "framework/CAppContext.h"
#include "framework/CGridCtrl.h"
#include "framework/CImageButton.h"
#include "framework/CLinkLabel.h"
#include "framework/CScreenHelper.h"
#include "framework/CScrollDialog.h"
#include "platform/ChildControl.h"
#include "platform/DialogTemplate.h"
#include "platform/Label.h"
#include "platform/PictureView.h"
#include "search/common/CApplicationsGrid.h"
#include "search/queries/CApplicationsQuery.h"
#include "support/PaintCounter.h"
#include "vehicle/VehicleScreenTest.h"

namespace {

using Grid = CApplicationsGrid;
// Used both for the marked rows of this grid and for the row of the vehicle grid that a jump ends
// on, so a change of the highlight colour shows up in both groups of tests.
const platform::GridRgb kYellow = 0xFFFF00;
// Put into m_nNextScreen before a test acts, so that a jump can be told from none: a real jump
// leaves a screen id there, such as 144.
const int kNoScreen = -1;

// A screen with nothing but the applications grid; it counts how often its secondary windows
// were closed and what the next screen was at that moment.
class GridScreen : public CScrollDialog {
public:
    // The template carries a size and no controls; the arrows, the label and the grid are attached
    // later, in OnInitDialog.
    explicit GridScreen(const Grid::Profile& profile) : CScrollDialog(164, nullptr), m_profile(profile) {
        platform::DialogTemplate design;
        design.units = platform::Units::Pixels;
        design.size = kDesignClient;
        ApplyTemplate(design);
    }

    // Builds the screen in the order the grid needs. The grid is handed just the screen, the
    // helper and the profile, so the pictures are known to it by control id, and they are attached
    // before Create runs. The fourth id comes from the profile, because the note arrow is the one
    // whose id can differ between screens.
    bool OnInitDialog() override {
        CScrollDialog::OnInitDialog();
        const int arrows[] = {Grid::kModelArrow, Grid::kYearArrow, Grid::kFunctionArrow, m_profile.nNoteArrow};
        const int left[] = {387, 531, 645, 753};
        for (int i = 0; i < 4; ++i) {
            // Held by pointer because Attach is given the address of the picture: the vector moves
            // its elements when it grows, while the pictures themselves stay where they are.
            m_arrows.push_back(std::make_unique<platform::PictureView>());
            platform::ChildControl::Attach(m_arrows.back().get(), this, arrows[i], QRect(left[i], 145, 15, 13));
        }
        platform::ChildControl::Attach(&m_untouched, this, kUntouchedLabel, QRect(20, 20, 120, 20));
        m_untouched.SetLabelText(QStringLiteral("Applications"));
        m_pHelper = std::make_unique<CScreenHelper>(this, /*bNoBar=*/false, /*bOpenDb=*/true,
                                                    /*bArrowOnPrintHome=*/false);
        m_pGrid = std::make_unique<Grid>(this, *m_pHelper, m_profile);
        // Notes the next screen at the moment of the call, not afterwards; that is how
        // ExpectJumped can tell that the windows were closed before the jump was recorded.
        // Capturing this is fine, as the grid is a member and goes before the screen does.
        m_pGrid->SetCloseSecondaryWindows([this] {
            ++m_nClosed;
            m_nNextScreenWhenClosed = App().m_nNextScreen;
        });
        // Kept in a member instead of being checked here, so that OpenGrid can report a failure
        // within the running test.
        m_bCreated = m_pGrid->Create();
        return false;
    }

    // Columns count from 1 here: the model column is 1 and finds picture 0, the note column is 4
    // and finds picture 3. Column 0 has no sort arrow and must not be passed, since 0 - 1 turns
    // into a huge index.
    platform::PictureView* Arrow(int column) const { return m_arrows[static_cast<size_t>(column - 1)].get(); }

    static const int kUntouchedLabel = 1500;
    // A copy, because the profile is first needed in OnInitDialog, after the constructor has
    // returned and its argument may be gone.
    const Grid::Profile m_profile;
    std::vector<std::unique_ptr<platform::PictureView>> m_arrows;
    platform::Label m_untouched;  // far from the grid and its buttons; nothing changes it
    std::unique_ptr<CScreenHelper> m_pHelper;
    // Declared after the helper and the arrows, and so destroyed before them: the grid was built
    // with a reference to the helper.
    std::unique_ptr<Grid> m_pGrid;
    bool m_bCreated = false;
    int m_nClosed = 0;
    // Starts at the very value a correct jump leaves here, so it proves something only together
    // with m_nClosed being 1.
    int m_nNextScreenWhenClosed = kNoScreen;
};

// Keeps one GridScreen open at a time and offers two views of the same data: what the catalogue
// holds, read with the tests' own SQL, and what the grid shows, read cell by cell. The tests
// compare the two.
class ApplicationsGridTest : public VehicleScreenTest {
protected:
    // The screen is destroyed by hand, not left to the member's own destruction, so that
    // DeleteDeferred comes after it and while the base fixture is still whole.
    ~ApplicationsGridTest() override {
        m_pGridScreen.reset();
        DeleteDeferred();
    }

    // Opens a fresh screen with an unfilled grid and a clean jump state. The reference returned
    // belongs to that screen, so it is dead after the next OpenGrid; loops that open a screen per
    // case must take it anew.
    Grid& OpenGrid(const Grid::Profile& profile = Grid::PartScreen()) {
        // Without this the next line would build the new screen while the old one still exists, as
        // an assignment destroys the old object last.
        m_pGridScreen.reset();
        m_pGridScreen = std::make_unique<GridScreen>(profile);
        // OnInitDialog has to have run when this returns, for m_pGrid is null until then and is
        // dereferenced below.
        m_pGridScreen->CreateModeless(nullptr);
        Show(m_pGridScreen.get());
        EXPECT_TRUE(m_pGridScreen->m_bCreated);
        // Reset after the screen is up, so that nothing done while opening it can pass for a jump.
        App().m_nNextScreen = kNoScreen;
        App().m_strVehicleID.clear();
        return *m_pGridScreen->m_pGrid;
    }

    CGridCtrl* TheGrid() const { return m_pGridScreen->m_pGrid->GetGrid(); }

    // The applications of a code as the database lists them: model, year, function, note.
    std::vector<QStringList> ApplicationsOf(const QString& code) const {
        // DISTINCT folds several vehicles with the same four texts into one application. The
        // condition on Veicolo drops empty values and NULL alike, because comparing NULL with ''
        // is not true in SQL.
        return Rows(QStringLiteral("SELECT DISTINCT Modello, Data, Funzione, Note FROM Componente WHERE "
                                   "[Codice Zelvo] = '%1' AND Veicolo <> ''")
                        .arg(code));
    }

    // Drops the arrow column, which has no text, so that a row has the same four fields as one
    // from ApplicationsOf. The rows come in their present order on screen; sort both sides before
    // comparing contents.
    std::vector<QStringList> GridRows() const {
        std::vector<QStringList> rows;
        for (int row = 0; row < TheGrid()->RowCount(); ++row) rows.push_back(RowTexts(TheGrid(), row).mid(1));
        return rows;
    }

    // Gives the first match from the top, or -1. Rows that differ just in function or note share
    // model and year, so which of them is found depends on the present sort order.
    int FindApplication(const QString& model, const QString& year) const {
        for (int row = 0; row < TheGrid()->RowCount(); ++row)
            if (TheGrid()->GetItemText(row, Grid::kModelColumn) == model &&
                TheGrid()->GetItemText(row, Grid::kYearColumn) == year)
                return row;
        return -1;
    }

    // Row numbers come out ascending. A row counts as marked when all five cells are yellow; one
    // coloured in part fails the test and is still listed, so that the caller's comparison shows
    // it too.
    std::vector<int> YellowRows() const {
        std::vector<int> rows;
        for (int row = 0; row < TheGrid()->RowCount(); ++row) {
            int yellow = 0;
            for (int column = 0; column <= Grid::kNoteColumn; ++column)
                yellow += TheGrid()->CellBackground(row, column) == kYellow;
            if (yellow == 0) continue;
            EXPECT_EQ(yellow, 5) << row;
            rows.push_back(row);
        }
        return rows;
    }

    // The arrows the user sees under the four buttons, and what the grid says it shows.
    std::vector<int> Arrows() const {
        std::vector<int> arrows;
        for (int column = Grid::kModelColumn; column <= Grid::kNoteColumn; ++column) {
            const int arrow = m_pGridScreen->m_pGrid->GetSortArrow(column);
            // Ties the grid's own account to the screen: a picture must be there exactly when the
            // grid reports an arrow, so a state that changed without its picture fails here.
            EXPECT_EQ(m_pGridScreen->Arrow(column)->HasPicture(), arrow != 0) << column;
            arrows.push_back(arrow);
        }
        return arrows;
    }

    // The whole cell has to lie inside the viewport; a row cut off at the edge counts as out of
    // view.
    bool RowInView(int row) const {
        return TheGrid()->viewport()->rect().contains(TheGrid()->CellRect(row, Grid::kArrowColumn));
    }

    // A belt with many applications, sorted apart by every column.
    static QString ManyApplicationsBelt() { return QStringLiteral("3PK1805"); }

    std::unique_ptr<GridScreen> m_pGridScreen;
};

// Compares neighbours and lets equal ones pass in both directions, since many applications share a
// model or a year. A, B, B is ascending but not descending, while B, B is both; an empty list or a
// single text is sorted either way.
bool Sorted(const QStringList& texts, bool ascending) {
    for (int i = 1; i < texts.size(); ++i) {
        const int order = texts[i - 1].compare(texts[i]);
        if (ascending ? order > 0 : order < 0) return false;
    }
    return true;
}

// --- Filling ------------------------------------------------------------------------------------

TEST_F(ApplicationsGridTest, FillingListsEachApplicationOnceSortedByModelWithTheArrowInFront) {
    Grid& grid = OpenGrid();
    std::vector<QStringList> expected = ApplicationsOf(ManyApplicationsBelt());
    // Makes sure the sample still has enough rows for the order check below to mean something.
    ASSERT_GT(expected.size(), 20u);
    grid.Fill(CApplicationsQuery::ByCode(ManyApplicationsBelt()));
    std::vector<QStringList> shown = GridRows();
    // Has to come before the sorts below, which throw away the order on screen. After them just
    // the contents are compared.
    EXPECT_TRUE(Sorted(ColumnTexts(TheGrid(), Grid::kModelColumn), true));
    std::sort(expected.begin(), expected.end());
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, expected);
    const int widths[] = {35, 285, 110, 110, 110};
    ASSERT_EQ(TheGrid()->ColumnCount(), 5);
    for (int column = 0; column < 5; ++column) EXPECT_EQ(TheGrid()->ColumnWidth(column), widths[column]) << column;
    for (int row = 0; row < TheGrid()->RowCount(); ++row) {
        EXPECT_EQ(TheGrid()->GetItemImage(row, 0), 0) << row;
        EXPECT_EQ(TheGrid()->GetItemText(row, 0), QString()) << row;
    }
    EXPECT_EQ(Arrows(), (std::vector<int>{Grid::kAscendingBitmap, 0, 0, 0}));
    EXPECT_TRUE(grid.IsSortAscending());
}

// Runs different queries through one grid and checks that rows and arrows depend on the newest
// query alone, with nothing left over from the fill before.
TEST_F(ApplicationsGridTest, WhatTheQueryFindsDecidesTheRows) {
    const QString kit = Value(QStringLiteral("SELECT [Kit] FROM Componente WHERE [Kit] <> '' ORDER BY [Kit]"));
    struct Case {
        const char* what;
        QString sql;
        std::vector<QStringList> expected;  // in any order
    };
    const Case cases[] = {
        {"code in other letters", CApplicationsQuery::ByCode(QStringLiteral("3pk1805")),
         ApplicationsOf(ManyApplicationsBelt())},
        {"belt listed without a vehicle (NULL texts)", CApplicationsQuery::ByCode(QStringLiteral("84RH16")), {}},
        {"component listed without a vehicle (empty texts)", CApplicationsQuery::ByCode(QStringLiteral("ZW59901")), {}},
        {"code no part has", CApplicationsQuery::ByCode(QStringLiteral("ZT99999")), {}},
        {"kit", CApplicationsQuery::ByKit(QStringLiteral("[Kit]"), kit),
         Rows(QStringLiteral("SELECT DISTINCT Modello, Data, Funzione, Note FROM Componente WHERE [Kit] = '%1' "
                             "AND Veicolo <> ''")
                  .arg(kit))},
        {"barcode of the shown language's market",
         CApplicationsQuery::ByBarcode(QStringLiteral("ZE"),
                                       Value(QStringLiteral(
                                           "SELECT BarcodeZE FROM Componente WHERE [Codice Zelvo] = '3PK1805'"))),
         ApplicationsOf(ManyApplicationsBelt())},
    };
    Grid& grid = OpenGrid();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from a filled grid sorted by year, descending. Against that state, a
        // Fill that forgot to clear the rows or to reset the sort would show.
        grid.Fill(CApplicationsQuery::ByCode(ManyApplicationsBelt()));
        grid.OnSortByYear();
        grid.Fill(c.sql);
        std::vector<QStringList> shown = GridRows();
        std::vector<QStringList> expected = c.expected;
        std::sort(shown.begin(), shown.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected);
        // Without a single application the grid loses its columns as well, not just its rows.
        if (expected.empty()) {
            EXPECT_EQ(TheGrid()->ColumnCount(), 0);
        }
        EXPECT_EQ(Arrows(), (std::vector<int>{Grid::kAscendingBitmap, 0, 0, 0}));
    }
    // The code list changed: no rows, the arrows back to the start.
    grid.Fill(CApplicationsQuery::ByCode(ManyApplicationsBelt()));
    // Moves the arrow away from its starting place, so that the checks after Clear see a real
    // reset.
    grid.OnSortByNote();
    grid.Clear();
    EXPECT_EQ(TheGrid()->RowCount(), 0);
    EXPECT_EQ(Arrows(), (std::vector<int>{Grid::kAscendingBitmap, 0, 0, 0}));
    EXPECT_TRUE(grid.IsSortAscending());
}

// Opens the three profiles in turn and checks what differs, the rectangle, and what must stay the
// same: the control ids, the tooltips and the starting arrows.
TEST_F(ApplicationsGridTest, TheGridIsMadeAsTheScreensShowIt) {
    struct Case {
        const char* what;
        Grid::Profile profile;
        QRect rect;
    };
    const Case cases[] = {
        {"part screens", Grid::PartScreen(), QRect(161, 164, 675, 358)},
        {"kit screens", Grid::KitScreen(), QRect(162, 164, 675, 172)},
        {"belts by dimension", Grid::DimensionScreen(), QRect(161, 164, 675, 358)},
    };
    const int buttons[] = {Grid::kSortModelButton, Grid::kSortYearButton, Grid::kSortFunctionButton,
                           Grid::kSortNoteButton};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grid& grid = OpenGrid(c.profile);
        EXPECT_EQ(TheGrid()->geometry(), c.rect);
        EXPECT_EQ(m_pGridScreen->Control(Grid::kGridId), TheGrid());
        for (int column = Grid::kModelColumn; column <= Grid::kNoteColumn; ++column) {
            CImageButton* button = grid.GetSortButton(column);
            ASSERT_TRUE(button);
            // The ids are listed from the model column on, and that column is 1, hence the shift
            // by one.
            EXPECT_EQ(platform::Dialog::ControlId(button), buttons[column - 1]);
            EXPECT_EQ(button->toolTip(), m_pApp->LoadString(Grid::kSortTooltip));
            EXPECT_TRUE(button->isVisible());
        }
        EXPECT_EQ(Arrows(), (std::vector<int>{Grid::kAscendingBitmap, 0, 0, 0}));
    }
    // Checked once at the end, so it covers the opening of all three screens.
    EXPECT_EQ(m_fatalErrors, QStringList());
}

// --- Sorting ------------------------------------------------------------------------------------

TEST_F(ApplicationsGridTest, TheFourButtonsShareOneDirection) {
    struct Case {
        const char* what;
        std::vector<int> presses;  // columns whose button is pressed, in order
        int column;                // the column sorted last
        bool ascending;
    };
    // A press flips the one direction, whichever button it is, so the number of presses decides:
    // from ascending, one or three presses give descending and two give ascending. Function then
    // model is therefore ascending, although the model button was pressed just once.
    const Case cases[] = {
        {"year once", {Grid::kYearColumn}, Grid::kYearColumn, false},
        {"year twice", {Grid::kYearColumn, Grid::kYearColumn}, Grid::kYearColumn, true},
        {"year twice, then note", {Grid::kYearColumn, Grid::kYearColumn, Grid::kNoteColumn}, Grid::kNoteColumn, false},
        {"model once", {Grid::kModelColumn}, Grid::kModelColumn, false},
        {"function, then model", {Grid::kFunctionColumn, Grid::kModelColumn}, Grid::kModelColumn, true},
        {"note, function, year",
         {Grid::kNoteColumn, Grid::kFunctionColumn, Grid::kYearColumn},
         Grid::kYearColumn,
         false},
    };
    Grid& grid = OpenGrid();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new part: the direction starts again from the model column, ascending.
        grid.Fill(CApplicationsQuery::ByCode(ManyApplicationsBelt()));
        // Remembered to show that sorting merely reorders: the same rows, duplicates counted, must
        // be there afterwards.
        std::vector<QStringList> before = GridRows();
        for (const int column : c.presses) Click(grid.GetSortButton(column));
        EXPECT_TRUE(Sorted(ColumnTexts(TheGrid(), c.column), c.ascending));
        std::vector<QStringList> after = GridRows();
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, before);
        // One arrow in all: the three columns not sorted last must have lost theirs.
        std::vector<int> arrows(4, 0);
        arrows[static_cast<size_t>(c.column - 1)] = c.ascending ? Grid::kAscendingBitmap : Grid::kDescendingBitmap;
        EXPECT_EQ(Arrows(), arrows);
        EXPECT_EQ(grid.IsSortAscending(), c.ascending);
    }
}

// Guards against repainting too little and too much: the rows and both arrows must be painted in
// each step, while a label elsewhere on the screen must not be, as it would be if the whole screen
// were updated.
TEST_F(ApplicationsGridTest, ANewPartOrASortPaintsTheGridAndTheArrowsAgainNotTheScreen) {
    Grid& grid = OpenGrid();
    PaintCounter untouched(&m_pGridScreen->m_untouched);
    PaintCounter rows(TheGrid()->viewport());
    PaintCounter modelArrow(m_pGridScreen->Arrow(Grid::kModelColumn));
    PaintCounter yearArrow(m_pGridScreen->Arrow(Grid::kYearColumn));
    // Forces one paint of the label to prove that its counter works; otherwise the zero expected
    // in the steps below could just mean that nothing is counted.
    m_pGridScreen->m_untouched.update();
    untouched.LetPendingPaintsHappen(1);
    ASSERT_GT(untouched.Count(), 0) << "the label's paints are not seen";
    struct Step {
        const char* what;
        std::function<void()> act;
    };
    // The arrow moves from model to year in the second step and back to model in the third, so
    // both pictures have a change to show each time.
    const Step steps[] = {
        {"a part shown", [&] { grid.Fill(CApplicationsQuery::ByCode(ManyApplicationsBelt())); }},
        {"sorted by year", [&] { Click(grid.GetSortButton(Grid::kYearColumn)); }},
        {"another part shown", [&] { grid.Fill(CApplicationsQuery::ByCode(QStringLiteral("ZI20100"))); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Forgets the paints of opening the screen and of the step before, so that the counts
        // belong to this step alone.
        for (PaintCounter* counter : {&untouched, &rows, &modelArrow, &yearArrow}) counter->Reset();
        step.act();
        // The label is left out of the waiting, because no paint of it is expected; its count is
        // read after the others have been painted.
        for (PaintCounter* counter : {&rows, &modelArrow, &yearArrow}) counter->LetPendingPaintsHappen(1);
        EXPECT_GT(rows.Count(), 0);
        EXPECT_GT(modelArrow.Count(), 0);
        EXPECT_GT(yearArrow.Count(), 0);
        EXPECT_EQ(untouched.Count(), 0);
    }
}

// On a filled grid the first press of the model button would already turn the order to descending.
// With no rows the direction must not flip, or the next part would be sorted the wrong way round.
TEST_F(ApplicationsGridTest, AnEmptyGridChangesNeitherOrderNorArrows) {
    Grid& grid = OpenGrid();
    grid.Fill(CApplicationsQuery::ByCode(QStringLiteral("84RH16")));
    for (int column = Grid::kModelColumn; column <= Grid::kNoteColumn; ++column) {
        SCOPED_TRACE(column);
        Click(grid.GetSortButton(column));
        EXPECT_EQ(TheGrid()->RowCount(), 0);
        EXPECT_EQ(Arrows(), (std::vector<int>{Grid::kAscendingBitmap, 0, 0, 0}));
        EXPECT_TRUE(grid.IsSortAscending());
    }
}

// --- The handed-over vehicle row ----------------------------------------------------------------

class HighlightTest : public ApplicationsGridTest {
protected:
    // The truck that lists one belt with one function under several notes.
    static Grid::Vehicle Truck(const QString& note = QString()) {
        return {QStringLiteral("Hallenberg HLX 40.640 Service Chassis 16.0 D (HL1609)"), QStringLiteral("01/2015 -"),
                QStringLiteral("AIR CONDITIONING BELT"), note};
    }

    // Works out the expected rows from the texts alone, without looking at colours, so it can
    // serve as the yardstick for YellowRows. Index 0 of the texts is the arrow column. The
    // comparison is exact, letter case included, and the rows come out ascending, so back() is the
    // lowest one on screen.
    std::vector<int> RowsOf(const Grid::Vehicle& vehicle, bool withNote) const {
        std::vector<int> rows;
        for (int row = 0; row < TheGrid()->RowCount(); ++row) {
            const QStringList texts = RowTexts(TheGrid(), row);
            if (texts[1] == vehicle.strModel && texts[2] == vehicle.strYear && texts[3] == vehicle.strFunction &&
                (!withNote || texts[4] == vehicle.strNote))
                rows.push_back(row);
        }
        return rows;
    }

    // Checks the complete result of a highlight: exactly these rows yellow, and the last of them
    // focused, selected, scrolled into view and ready for the keyboard. An empty list is refused,
    // as there would be no last row; use YellowRows for that case.
    void ExpectMarked(const std::vector<int>& rows) {
        EXPECT_EQ(YellowRows(), rows);
        ASSERT_FALSE(rows.empty());
        const int last = rows.back();
        EXPECT_EQ(TheGrid()->FocusCell().row, last);
        EXPECT_EQ(TheGrid()->FocusCell().column, Grid::kYearColumn);
        for (int column = Grid::kModelColumn; column <= Grid::kNoteColumn; ++column)
            EXPECT_TRUE(TheGrid()->IsCellSelected(last, column)) << column;
        EXPECT_TRUE(RowInView(last));
        EXPECT_EQ(QApplication::focusWidget(), TheGrid());
    }
};

TEST_F(HighlightTest, EveryMatchingRowIsYellowAndTheLastHoldsTheFocusAfterEverySort) {
    Grid& grid = OpenGrid();
    grid.SetPreselection(Truck());
    grid.Fill(CApplicationsQuery::ByCode(ManyApplicationsBelt()));
    const std::vector<int> matching = RowsOf(Truck(), false);
    // Two matches at least, or the last matching row could not be told from the first.
    ASSERT_GE(matching.size(), 2u);
    ExpectMarked(matching);
    for (const int column : {Grid::kNoteColumn, Grid::kYearColumn, Grid::kModelColumn, Grid::kFunctionColumn}) {
        SCOPED_TRACE(column);
        // Away from the row first, so that the sort has to bring it back into view.
        const int last = RowsOf(Truck(), false).back();
        // Scrolls to the end farther from the row: with 40 rows, a row 5 sends the view to row 39
        // and a row 30 sends it to row 0.
        TheGrid()->EnsureVisible(last < TheGrid()->RowCount() / 2 ? TheGrid()->RowCount() - 1 : 0, 0);
        ASSERT_FALSE(RowInView(last));
        Click(grid.GetSortButton(column));
        // Looked up again because the sort has moved the rows; the numbers from before the press
        // no longer hold.
        ExpectMarked(RowsOf(Truck(), false));
    }
    // The fifth press since the fill. The loop's four went descending, ascending, descending,
    // ascending, so this one gives descending.
    Click(grid.GetSortButton(Grid::kYearColumn));
    EXPECT_EQ(Arrows(), (std::vector<int>{0, Grid::kDescendingBitmap, 0, 0}));
    Screenshot(m_pGridScreen.get(), QStringLiteral("applications-grid-year-descending"));
    // The row handed over stays the one to mark for every part shown afterwards.
    grid.Fill(CApplicationsQuery::ByCode(QStringLiteral("84RH16")));
    EXPECT_TRUE(YellowRows().empty());
    grid.Fill(CApplicationsQuery::ByCode(ManyApplicationsBelt()));
    ExpectMarked(RowsOf(Truck(), false));
}

TEST_F(HighlightTest, WhatIsComparedDependsOnTheScreen) {
    // Takes a note that the truck really has in the sample, so that the kit screen can narrow
    // several rows down to one.
    const QString note = Value(QStringLiteral(
        "SELECT Note FROM Componente WHERE [Codice Zelvo] = '3PK1805' AND Modello LIKE 'Hallenberg HLX%' "
        "AND Funzione = 'AIR CONDITIONING BELT' AND Note <> '' ORDER BY Note"));
    ASSERT_FALSE(note.isEmpty());
    struct Case {
        const char* what;
        Grid::Profile profile;
        Grid::Vehicle vehicle;
        bool preselected;
        int expectedRows;  // -1: every row of model, year and function
    };
    // Differs from the truck in letter case alone, so a comparison that ignored case would mark
    // rows here.
    Grid::Vehicle otherCase = Truck();
    otherCase.strFunction = otherCase.strFunction.toLower();
    Grid::Vehicle otherYear = Truck();
    otherYear.strYear = QStringLiteral("01/2016 -");
    const Case cases[] = {
        {"part screen: the note is not compared", Grid::PartScreen(), Truck(note), true, -1},
        {"kit screen: the note is compared too", Grid::KitScreen(), Truck(note), true, 1},
        {"belts by dimension: no highlight", Grid::DimensionScreen(), Truck(note), true, 0},
        {"nothing handed over", Grid::PartScreen(), Truck(note), false, 0},
        {"letter case counts", Grid::PartScreen(), otherCase, true, 0},
        {"another year", Grid::PartScreen(), otherYear, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grid& grid = OpenGrid(c.profile);
        if (c.preselected) grid.SetPreselection(c.vehicle);
        // A row handed over is remembered on each of the screens, even on the belts by dimension,
        // which then mark nothing.
        EXPECT_EQ(grid.IsPreselected(), c.preselected);
        grid.Fill(CApplicationsQuery::ByCode(ManyApplicationsBelt()));
        // Turns the three codes into rows: -1 takes all rows of model, year and function, 0 none,
        // and 1 the row that matches the note as well.
        const std::vector<int> expected = c.expectedRows < 0    ? RowsOf(Truck(), false)
                                          : c.expectedRows == 0 ? std::vector<int>{}
                                                                : RowsOf(Truck(note), true);
        ASSERT_EQ(expected.size(), static_cast<size_t>(c.expectedRows < 0 ? expected.size() : c.expectedRows));
        if (expected.empty()) {
            EXPECT_TRUE(YellowRows().empty());
        } else {
            ExpectMarked(expected);
        }
    }
}

// SelectFirstRow must put the focus in the grid and select row 0 without colouring it, and must
// cope with a grid that has no rows.
TEST_F(HighlightTest, WithoutAHandedOverRowTheFirstRowIsSelected) {
    struct Case {
        const char* what;
        QString code;
        int rows;  // -1: some
    };
    const Case cases[] = {{"applications", ManyApplicationsBelt(), -1}, {"none", QStringLiteral("84RH16"), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grid& grid = OpenGrid();
        grid.Fill(CApplicationsQuery::ByCode(c.code));
        grid.SelectFirstRow();
        EXPECT_EQ(QApplication::focusWidget(), TheGrid());
        EXPECT_TRUE(YellowRows().empty());
        if (c.rows == 0) {
            EXPECT_EQ(TheGrid()->RowCount(), 0);
            // With no rows there is no focus cell, which the grid reports as row -1; the checks
            // below need a real row and are skipped.
            EXPECT_EQ(TheGrid()->FocusCell().row, -1);
            continue;
        }
        EXPECT_EQ(TheGrid()->FocusCell().row, 0);
        EXPECT_EQ(TheGrid()->FocusCell().column, Grid::kYearColumn);
        for (int column = Grid::kModelColumn; column <= Grid::kNoteColumn; ++column)
            EXPECT_TRUE(TheGrid()->IsCellSelected(0, column)) << column;
        EXPECT_FALSE(TheGrid()->IsCellSelected(1, Grid::kModelColumn));
    }
}

// --- The jump to the vehicle --------------------------------------------------------------------

class JumpTest : public ApplicationsGridTest {
protected:
    // The id is empty when the catalogue has no such part, because FirstVehicleApplication then
    // returns a blank value.
    struct Application {
        QString code, id, model, year;
    };

    // A part fitted to a vehicle of the type that is the first vehicle of its model and year.
    Application FirstVehicleApplication(const QString& type) const {
        // The inner SELECT keeps a vehicle only if no other with the same full model and year has
        // a lower id. The jump goes to the first such vehicle, so without this filter the part
        // could belong to a later one and the expected id would be wrong.
        const std::vector<QStringList> rows = Rows(
            QStringLiteral("SELECT c.[Codice Zelvo], v.ID, v.[Modello Completo], v.Data FROM Componente c JOIN Veicolo "
                           "v ON v.ID = "
                           "c.Veicolo WHERE v.[Tipo Veicolo] = '%1' AND v.ID = (SELECT MIN(w.ID) FROM Veicolo w WHERE "
                           "w.[Modello Completo] = v.[Modello Completo] AND w.Data = v.Data) ORDER BY v.ID, c.[Codice "
                           "Zelvo] LIMIT 1")
                .arg(type));
        if (rows.empty()) return {};
        return {rows[0][0], rows[0][1], rows[0][2], rows[0][3]};
    }

    // Shows the code's applications and presses the arrow of the row of that model and year.
    void PressArrow(Grid& grid, const QString& code, const QString& model, const QString& year) {
        grid.Fill(CApplicationsQuery::ByCode(code));
        const int row = FindApplication(model, year);
        ASSERT_GE(row, 0) << model.toStdString();
        ClickCell(TheGrid(), row, Grid::kArrowColumn);
    }

    // A jump leaves three traces: the next screen and the vehicle id in the application, the
    // secondary windows closed once, and this screen hidden with the result Rejected.
    void ExpectJumped(int screen, const QString& id) {
        EXPECT_EQ(m_pApp->m_nNextScreen, screen);
        EXPECT_EQ(m_pApp->m_strVehicleID, id);
        EXPECT_EQ(m_pGridScreen->m_nClosed, 1);
        // The windows went before the next screen was set.
        EXPECT_EQ(m_pGridScreen->m_nNextScreenWhenClosed, kNoScreen);
        EXPECT_FALSE(m_pGridScreen->isVisible());
        EXPECT_EQ(m_pGridScreen->result(), int(QDialog::Rejected));
    }

    // Relies on OpenGrid having reset the next screen and the vehicle id; any value other than
    // those means that a jump was at least begun.
    void ExpectStayed() {
        EXPECT_EQ(m_pApp->m_nNextScreen, kNoScreen);
        EXPECT_EQ(m_pApp->m_strVehicleID, QString());
        EXPECT_EQ(m_pGridScreen->m_nClosed, 0);
        EXPECT_TRUE(m_pGridScreen->isVisible());
    }
};

// Follows the jump to its end for each kind of vehicle screen: from the arrow to the values left
// in the application, and from these to the screen that shows and marks the vehicle.
TEST_F(JumpTest, TheArrowOpensTheVehicleScreenOfTheRowsCategoryOnThatVehicle) {
    for (const ScreenKind& kind : kScreenKinds) {
        SCOPED_TRACE(kind.name);
        const Application application = FirstVehicleApplication(QString::fromLatin1(kind.vehicleType));
        ASSERT_FALSE(application.id.isEmpty());
        Grid& grid = OpenGrid();
        PressArrow(grid, application.code, application.model, application.year);
        ExpectJumped(kind.id, application.id);
        EXPECT_EQ(grid.GetModel(), application.model);
        EXPECT_EQ(grid.GetYear(), application.year);

        // The vehicle screen that the loop opens next shows that vehicle.
        const QStringList vehicle =
            Rows(QStringLiteral("SELECT Modello, Motore, Data FROM Veicolo WHERE ID = '%1'").arg(application.id)).at(0);
        // Opened with nothing but the two values the jump left behind, so the test fails if these
        // do not suffice to find the vehicle.
        CVehicleSearchDlg* screen = Open(m_pApp->m_nNextScreen, m_pApp->m_strVehicleID);
        ASSERT_TRUE(screen);
        EXPECT_EQ(QStringList({screen->GetModelValue()->GetText(), screen->GetEngineValue()->GetText(),
                               screen->GetYearValue()->GetText()}),
                  vehicle);
        const int row = FindRow(screen->GetVehicleGrid(), vehicle);
        ASSERT_GE(row, 0);
        EXPECT_EQ(screen->GetVehicleGrid()->CellBackground(row, 0), kYellow);
        Close();
    }
}

// Model and year can fit several vehicles, even of different categories; the one with the lowest
// id settles both the screen and the vehicle shown.
TEST_F(JumpTest, TheFirstVehicleOfTheModelAndYearDecides) {
    struct Case {
        const char* what;
        QString model;
        QString year;
        const char* expectedType;
        int expectedScreen;
    };
    const Case cases[] = {
        // The same full model and year as a car and as a light commercial vehicle: the car has the lower id.
        {"one model in two categories", QStringLiteral("Vellani Pavena 1.9 D (VL1902)"),
         QStringLiteral("06/1998 - 03/2004"), "A", 144},
        {"a model with a quote", QStringLiteral("Vellani Spider '78 2.0 (VL2003)"), QStringLiteral("01/1978 - 12/1985"),
         "A", 144},
        {"a vehicle without year", QStringLiteral("Vellani Brisca 1.6 16V (VL1604)"), QString(), "A", 144},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Doubles the quote for the test's own SQL, so that '78 becomes ''78. The grid is searched
        // with the plain text further down.
        const QString quotedModel = QString(c.model).replace(QStringLiteral("'"), QStringLiteral("''"));
        const std::vector<QStringList> vehicles = Rows(
            QStringLiteral(
                "SELECT ID, [Tipo Veicolo] FROM Veicolo WHERE [Modello Completo] = '%1' AND Data = '%2' ORDER BY ID")
                .arg(quotedModel, c.year));
        ASSERT_FALSE(vehicles.empty());
        EXPECT_EQ(vehicles[0][1], QString::fromLatin1(c.expectedType));
        // Takes a part of the last vehicle although the jump is expected to reach the first. Where
        // the two differ, this shows that the row's model and year decide and not the vehicle the
        // part is listed for.
        const QString code = Value(QStringLiteral("SELECT [Codice Zelvo] FROM Componente WHERE Veicolo = '%1' "
                                                  "ORDER BY [Codice Zelvo]")
                                       .arg(vehicles.back()[0]));
        Grid& grid = OpenGrid();
        PressArrow(grid, code, c.model, c.year);
        ExpectJumped(c.expectedScreen, vehicles[0][0]);
    }
}

TEST_F(JumpTest, ARowThatNamesNoVehicleOfACategoryLeadsNowhere) {
    // Rows the sample lacks: applications whose model and year name no vehicle, or a vehicle of
    // no known category.
    ChangeCatalogue(
        "INSERT INTO Componente (Veicolo, Funzione, Note, Modello, Data, [Codice Zelvo], [Tipo Componente]) "
        "VALUES ('999990', 'TIMING BELT', '', 'Nowhere 1.0', '01/2000 -', '3PK1805', 'PV'), "
        "('999991', 'TIMING BELT', '', 'Vellani Aletta 1.4 (VL140)', '01/1999 -', '3PK1805', 'PV'), "
        "('999992', 'TIMING BELT', '', 'Odd Category 2.0', '', '3PK1805', 'PV')");
    // Only the third added application gets a vehicle, and that one has the type X, which leads to
    // no screen. The other two find no vehicle with their model and year.
    ChangeCatalogue(
        "INSERT INTO Veicolo (ID, Casa, Modello, Motore, Data, [Tipo Veicolo], [Modello Completo]) "
        "VALUES ('999992', 'Vellani', 'Odd Category', '2.0', '', 'X', 'Odd Category 2.0')");
    struct Case {
        const char* what;
        const char* model;
        const char* year;
    };
    const Case cases[] = {
        {"unknown model", "Nowhere 1.0", "01/2000 -"},
        {"known model, unknown year", "Vellani Aletta 1.4 (VL140)", "01/1999 -"},
        {"vehicle of no known category", "Odd Category 2.0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grid& grid = OpenGrid();
        PressArrow(grid, ManyApplicationsBelt(), QString::fromUtf8(c.model), QString::fromUtf8(c.year));
        ExpectStayed();
        // The press still selected the row.
        const int row = FindApplication(QString::fromUtf8(c.model), QString::fromUtf8(c.year));
        // The row number was looked up after the press, in the same sort order, so it is the row
        // that was pressed.
        EXPECT_TRUE(TheGrid()->IsCellSelected(row, Grid::kModelColumn));
    }
}

// A press that leads nowhere still leaves the focus in the arrow column, so moving down one row
// counts as a press on the next arrow and makes the jump.
TEST_F(JumpTest, AfterAnArrowThatLedNowhereTheNextRowIsOneKeyAway) {
    ChangeCatalogue(
        "INSERT INTO Componente (Veicolo, Funzione, Note, Modello, Data, [Codice Zelvo], [Tipo Componente]) "
        "VALUES ('999990', 'ALTERNATOR BELT', '', 'Aaa Nowhere 1.0', '01/2000 -', '3PK1805', 'PV')");
    Grid& grid = OpenGrid();
    PressArrow(grid, ManyApplicationsBelt(), QStringLiteral("Aaa Nowhere 1.0"), QStringLiteral("01/2000 -"));
    ExpectStayed();
    // The added model starts with Aaa so that the ascending sort puts it on top; row 1 is then the
    // neighbour the Down key reaches.
    ASSERT_EQ(FindApplication(QStringLiteral("Aaa Nowhere 1.0"), QStringLiteral("01/2000 -")), 0);
    const QString model = TheGrid()->GetItemText(1, Grid::kModelColumn);
    const QString year = TheGrid()->GetItemText(1, Grid::kYearColumn);
    const std::vector<QStringList> vehicle = Rows(
        QStringLiteral(
            "SELECT ID, [Tipo Veicolo] FROM Veicolo WHERE [Modello Completo] = '%1' AND Data = '%2' ORDER BY ID")
            .arg(QString(model).replace(QStringLiteral("'"), QStringLiteral("''")), year));
    ASSERT_FALSE(vehicle.empty());
    // Translates the category of row 1 into its screen, because which vehicle stands there depends
    // on the sample.
    const auto* const kind = std::find_if(std::begin(kScreenKinds), std::end(kScreenKinds), [&](const ScreenKind& k) {
        return vehicle[0][1] == QLatin1String(k.vehicleType);
    });
    ASSERT_NE(kind, std::end(kScreenKinds));
    PressKey(TheGrid(), Qt::Key_Down);
    ExpectJumped(kind->id, vehicle[0][0]);
}

// Presses each text column in turn: the whole row gets selected, arrow cell included, but nothing
// opens until the focus reaches column 0.
TEST_F(JumpTest, OnlyTheArrowColumnLeads) {
    const Application application = FirstVehicleApplication(QStringLiteral("A"));
    for (int column = Grid::kModelColumn; column <= Grid::kNoteColumn; ++column) {
        SCOPED_TRACE(column);
        // A new screen for each column, since the Home key at the end of the round makes the jump
        // and hides the screen.
        Grid& grid = OpenGrid();
        grid.Fill(CApplicationsQuery::ByCode(application.code));
        const int row = FindApplication(application.model, application.year);
        ASSERT_GE(row, 0);
        ClickCell(TheGrid(), row, column);
        ExpectStayed();
        for (int cell = Grid::kArrowColumn; cell <= Grid::kNoteColumn; ++cell)
            EXPECT_TRUE(TheGrid()->IsCellSelected(row, cell)) << cell;
        // Left, Right and Tab keep the focus cell where it is; Ctrl+A repeats the press.
        for (const int key : {int(Qt::Key_Left), int(Qt::Key_Right)}) PressKey(TheGrid(), key);
        PressKey(TheGrid(), Qt::Key_A, Qt::ControlModifier);
        ExpectStayed();
        // Home takes the focus to column 0 of the row: that is the arrow.
        PressKey(TheGrid(), Qt::Key_Home);
        // Vehicles of type A open screen 144, as in the cases of the first vehicle above.
        ExpectJumped(144, application.id);
    }
}

// Filling without a row handed over sets no focus cell, so there is no row that a key could act
// on, even Home, which otherwise leads to the arrow.
TEST_F(JumpTest, KeysDoNothingBeforeTheGridHasAFocusCell) {
    const Application application = FirstVehicleApplication(QStringLiteral("A"));
    Grid& grid = OpenGrid();
    grid.Fill(CApplicationsQuery::ByCode(application.code));
    ASSERT_EQ(TheGrid()->FocusCell().row, -1);
    PressKey(TheGrid(), Qt::Key_Home);
    ExpectStayed();
    // Ctrl+A before any press of the mouse reaches no row either.
    PressKey(TheGrid(), Qt::Key_A, Qt::ControlModifier);
    ExpectStayed();
}

TEST_F(JumpTest, WithoutACategoryThePressChangesNothingElse) {
    // The windows of the screen are closed only for a jump; the grid stays filled and sortable.
    Grid& grid = OpenGrid();
    grid.Fill(CApplicationsQuery::ByCode(ManyApplicationsBelt()));
    const int rows = TheGrid()->RowCount();
    // The row count is one past the last row, and -1 is what the grid reports when no cell has the
    // focus. Both are passed directly to the handler, as no mouse press on a row would give them,
    // and both must be ignored.
    grid.OnApplicationsGridClick(rows, Grid::kArrowColumn);
    grid.OnApplicationsGridClick(-1, Grid::kArrowColumn);
    ExpectStayed();
    EXPECT_EQ(TheGrid()->RowCount(), rows);
}

}  // namespace
