/*
 * Checks the look of the vehicle screens and how their windows behave: labels, pictures, positions
 * and scroll bars, and the response to Home, Escape, Close and maximising. Each test opens a
 * screen through the shared fixture, works it as a user would and reads the state of its widgets,
 * in some cases taking a named screenshot on the way. Language and resolution are set before a
 * screen is opened, so a test that changes one of them opens the screen anew.
 */
#include <QCoreApplication>
#include <QImage>
#include <QScrollBar>
#include <map>

#include "VehicleScreenTest.h"
#include "details/CCorrispondenzeDlg.h"
#include "details/CDisegnoDlg.h"
#include "framework/CGridCtrl.h"
#include "framework/CLinkLabel.h"
#include "framework/CScreenHelper.h"
#include "framework/CSearchCommands.h"
#include "platform/ComboBox.h"
#include "platform/PictureView.h"

namespace {

// Adds nothing to its base; its own name keeps these tests together as one suite.
class ScreenLookTest : public VehicleScreenTest {};

TEST_F(ScreenLookTest, CarScreenWithAVehicleChosenInEnglishAndRussian) {
    for (const int language : {9, 25}) {
        SCOPED_TRACE(language);
        UseLanguage(language);
        CVehicleSearchDlg* screen = Open(144);
        ASSERT_TRUE(screen);
        Choose(screen->GetMakerList(), QStringLiteral("Vellani"));
        ClickRow(screen->GetVehicleGrid(), {"Aletta", "1.4 (VL140)", "01/2001 - 12/2005"});
        const QImage shot = Screenshot(screen, QStringLiteral("cars-%1").arg(language));
        // The same size is expected in both languages, so longer texts must not stretch the
        // screen.
        EXPECT_EQ(shot.size(), QSize(850, 605));
        EXPECT_GT(screen->GetPartsGrid()->RowCount(), 0);
    }
}

TEST_F(ScreenLookTest, ALongModelIsShortenedInItsLabelAndShownWholeAsTooltip) {
    CVehicleSearchDlg* screen = Open(144);
    Choose(screen->GetMakerList(), QStringLiteral("Vellani"));
    const QString model = QStringLiteral("Pavena Grand Tourer Panorama Executive Long Wheelbase");
    ClickRow(screen->GetVehicleGrid(), {model, "2.4 D (VL2401)", "02/2009 - 11/2015"});
    Screenshot(screen, QStringLiteral("cars-long-model"));
    // The label keeps the whole model as its text and shortens only what it shows, so code that
    // reads the text still gets the full name.
    EXPECT_EQ(screen->GetModelValue()->GetText(), model);
    EXPECT_TRUE(screen->GetModelValue()->ShownText().endsWith(QStringLiteral("...")));
    EXPECT_EQ(screen->GetModelValue()->toolTip().contains(QStringLiteral("Wheelbase")), true);
    // An engine that fits must be shown without shortening.
    EXPECT_EQ(screen->GetEngineValue()->ShownText(), QStringLiteral("2.4 D (VL2401)"));
}

TEST_F(ScreenLookTest, EachScreenShowsItsTitleAndItsVehicleOverThePartsPanel) {
    struct Case {
        int screen;
        int picture;  // 0: none
    };
    const Case cases[] = {{144, 0}, {156, 1051}, {160, 1048}, {158, 1049}, {162, 1050}, {305, 1076}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        CVehicleSearchDlg* screen = Open(c.screen);
        ClickCell(screen->GetVehicleGrid(), 0, 0);
        Screenshot(screen, QStringLiteral("screen-%1").arg(c.screen));
        EXPECT_EQ(screen->GetTitle()->GetText(), m_pApp->LoadString(screen->GetProfile().nTitleString));
        EXPECT_FALSE(screen->GetTitle()->GetText().isEmpty());
        // These pictures are expected on every screen, whatever its category.
        for (const int id : {1016, 1017, 1018, 1038, 1039, 1040, 1041, 1042, 1043, 1045, 1046, 1047, 1072, 1005, 1006})
            EXPECT_TRUE(screen->ControlAs<platform::PictureView>(id)) << id;
        // The cars screen has no such picture: its 0 must find no control, while the other ids
        // must find one.
        const auto* vehicle = screen->ControlAs<platform::PictureView>(c.picture);
        EXPECT_EQ(vehicle != nullptr, c.picture != 0);
        if (vehicle) {
            EXPECT_TRUE(vehicle->HasPicture());
            // All categories use the same place, 103 by 47 pixels with the top left corner at (7,
            // 289).
            EXPECT_EQ(vehicle->geometry(), QRect(7, 289, 103, 47));
        }
    }
}

TEST_F(ScreenLookTest, AtAnotherResolutionTheTemplatePicturesAndListsMoveWithTheirOffsets) {
    const int ids[] = {1008, 1009, 1006, 1016, 1041, 1040, 1039, 1038, 1051};
    std::map<int, QPoint> design;
    CVehicleSearchDlg* screen = Open(156);
    // Positions are copied as points, so they stay usable after the screen they came from is
    // replaced.
    for (const int id : ids) design[id] = screen->Control(id)->pos();
    const QPoint gridAt = screen->GetPartsGrid()->pos();

    // Set between the two openings, so the first screen gives the design positions and the second
    // the moved ones.
    m_metrics.SetLogicalDpi(120);
    screen = Open(156);
    std::map<int, QPoint> moved;
    for (const int id : ids) moved[id] = screen->Control(id)->pos() - design[id];
    // Every listed control moves alike, then some get their own offset; the background and
    // what is placed in client pixels stay.
    const QPoint common = moved[1006];
    // Without a real shift the comparisons below could pass on a layout that never moved.
    EXPECT_NE(common, QPoint());
    EXPECT_EQ(moved[1008], common);
    EXPECT_EQ(moved[1009], common);
    EXPECT_EQ(moved[1016], common);
    // The own offset is added to the common one: were the common shift (10, 6), this control would
    // move by (8, 6) and the next by (9, 10).
    EXPECT_EQ(moved[1041], common + QPoint(-2, 0));
    EXPECT_EQ(moved[1040], common + QPoint(-1, 4));
    EXPECT_EQ(moved[1039], common + QPoint(0, 2));
    EXPECT_EQ(moved[1051], common + QPoint(-2, 0));
    EXPECT_EQ(moved[1038], QPoint());
    EXPECT_EQ(screen->GetPartsGrid()->pos(), gridAt);
}

TEST_F(ScreenLookTest, HomeClosesTheDetailWindowsAndEscapeDoesNothing) {
    // Opening with a vehicle's id brings up its parts directly, with no maker or row to choose
    // first.
    CVehicleSearchDlg* screen = Open(144, QStringLiteral("100363"));
    CGridCtrl* parts = screen->GetPartsGrid();
    const int row = static_cast<int>(ColumnTexts(parts, 3).indexOf(QStringLiteral("ZT10100")));
    ClickCell(parts, row, 4);
    ClickCell(parts, row, 12);
    ASSERT_TRUE(screen->GetCrossReferences() && screen->GetDrawing());
    // The detail windows are passed as functions that ask the screen each time, since a stored
    // pointer would be stale once Home has closed them.
    ExpectEscapeKeepsAndHomeCloses(
        screen, screen->GetVehicleGrid(), screen->GetHelper()->m_pBtnHome,
        [screen]() -> QWidget* { return screen->GetCrossReferences(); },
        [screen]() -> QWidget* { return screen->GetDrawing(); });
}

TEST_F(ScreenLookTest, CloseEndsTheScreenWithoutANextScreen) {
    CVehicleSearchDlg* screen = Open(162);
    // Cleared beforehand, so the 0 after closing shows that Close names no screen to go to.
    m_pApp->m_nNextScreen = 0;
    Click(screen->GetHelper()->m_pBtnClose);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(m_pApp->m_nNextScreen, 0);
}

TEST_F(ScreenLookTest, AMaximiseAttemptLeavesTheScreenAtItsSize) {
    CVehicleSearchDlg* screen = Open(144);
    Choose(screen->GetMakerList(), QStringLiteral("Vellani"));
    const QSize placed = screen->size();
    EXPECT_FALSE(screen->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(screen->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    // Leaving out the button does not stop a call from code, so the attempt is made directly.
    screen->showMaximized();
    // Lets the change of window state and any resizing it causes arrive before the size is
    // compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(screen->size(), placed);
    EXPECT_FALSE(screen->isMaximized());
    // A plain resize must be refused as well, not only maximising.
    screen->resize(placed + QSize(300, 200));
    EXPECT_EQ(screen->size(), placed);
}

// Every maker's vehicles on every screen, the first as the screen opens and each as chosen after
// another: where the columns fit the list shows no horizontal scroll bar, where the rows fit no
// vertical one, and scrolled to its end it shows the whole of its last row.
TEST_F(ScreenLookTest, TheVehicleListHasNoSpareScrollBarAndShowsItsLastRowWhole) {
    const auto check = [](CGridCtrl* grid) {
        // An empty list has no last row: the index below would be -1.
        if (grid->RowCount() == 0) return;
        int columns = 0;
        for (int column = 0; column < grid->ColumnCount(); ++column) columns += grid->ColumnWidth(column);
        int rows = 0;
        for (int row = 0; row < grid->RowCount(); ++row) rows += grid->RowHeight(row);
        // The viewport's width already leaves out a vertical scroll bar, so the columns must fit
        // beside it too.
        EXPECT_LE(columns, grid->viewport()->width());
        EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
        // Measured against the space inside the frame, which does not shrink when a scroll bar
        // appears. Rows that fill it exactly need no bar.
        EXPECT_EQ(grid->verticalScrollBar()->isVisible(), rows > grid->contentsRect().height());
        const int last = grid->RowCount() - 1;
        // Scrolls first, because the cell's rectangle is taken from where the row stands now.
        grid->EnsureVisible(last, 0);
        const QRect shown = grid->CellRect(last, 0);
        ASSERT_FALSE(shown.isEmpty());
        // Both bottoms are the last pixel inside their rectangle, so equal values mean the row
        // just fits.
        EXPECT_LE(shown.bottom(), grid->viewport()->rect().bottom());
    };
    for (const ScreenKind& kind : kScreenKinds) {
        CVehicleSearchDlg* screen = Open(kind.id);
        ASSERT_TRUE(screen);
        {
            SCOPED_TRACE(std::string(kind.name) + " as opened");
            check(screen->GetVehicleGrid());
            if (kind.id == 162) Screenshot(screen, QStringLiteral("tractors-vehicle-list"));
        }
        // The makers follow one another on the same screen, so a scroll bar or scroll position
        // left over from a longer list would be noticed in a shorter one.
        for (const QString& maker : ListEntries(screen->GetMakerList())) {
            SCOPED_TRACE(std::string(kind.name) + " / " + maker.toStdString());
            Choose(screen->GetMakerList(), maker);
            check(screen->GetVehicleGrid());
        }
    }
}

}  // namespace
