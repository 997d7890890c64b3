/*
 * Clicks cells of the parts grid on the vehicle screens and checks what follows: a jump to another
 * screen, a cross-reference or drawing window, or nothing at all. A test opens a screen through
 * the fixture, finds a part's row by its code and clicks one of its columns. A jump is then read
 * from m_pApp, as the next screen and the request handed over; a detail window is read from the
 * screen that holds it. Closing a window and destroying it are separate steps, so tests that
 * follow its life hold it in a QPointer and run DeleteDeferred between the two checks.
 */
#include <QPointer>
#include <QTest>

#include "VehicleScreenTest.h"
#include "details/CCorrispondenzeDlg.h"
#include "details/CDisegnoDlg.h"
#include "framework/CGridCtrl.h"
#include "framework/CSearchCommands.h"
#include "platform/ComboBox.h"

namespace {

// Model, engine and year in the order of the vehicle grid's columns; entry 2, the year, is also
// what a jump must hand over.
const QStringList kAletta = {"Aletta", "1.4 (VL140)", "01/2001 - 12/2005"};

// The helpers work on m_pScreen, so a screen must be open before a part is looked up or clicked.
class PartsGridClickTest : public VehicleScreenTest {
protected:
    // The cars screen with Vellani Aletta 1.4 (VL140), vehicle 100363, whose parts hold every
    // kind of kit, parts with and without references and drawings, and two kit rows.
    CVehicleSearchDlg* OpenAletta(const QStringList& vehicle = kAletta) { return OpenVellaniCars(vehicle); }

    // Finds the row by the code in column 3 at the moment of the call, so it stays right after the
    // grid is refilled. Gives -1 when no row has the code, and the first row when several do.
    int PartRow(const QString& code) const {
        const QStringList codes = ColumnTexts(m_pScreen->GetPartsGrid(), 3);
        return static_cast<int>(codes.indexOf(code));
    }

    // A code that is not in the grid fails the test, but the assertion leaves only this helper:
    // the calling test runs on without the click.
    void ClickPart(const QString& code, int column) {
        const int row = PartRow(code);
        ASSERT_GE(row, 0) << code.toStdString();
        ClickCell(m_pScreen->GetPartsGrid(), row, column);
    }

    // The id goes into the SQL text as it stands, between quotes, so callers pass plain digits
    // such as 100363.
    QString FullModelOf(const QString& id) const {
        return Value(QStringLiteral("SELECT [Modello Completo] FROM Veicolo WHERE ID = '%1'").arg(id));
    }
};

TEST_F(PartsGridClickTest, EveryJumpSetsTheNextScreenAndHandsOverThePartRowAndTheVehicle) {
    // Column and row together decide the target. For 113RT27, column 0 hands over its own code to
    // screen 164, column 8 hands over KZT01183 to 217, column 9 TZWP00116 to 303 and column 10
    // KZTWP01183 to 304. In a kit row the last column leads to 217 with the row's own code,
    // whether or not the kit has a drawing.
    struct Case {
        const char* name;
        const char* code;  // the part row clicked
        int column;
        int nextScreen;
        const char* handedCode;
        bool withNote;
    };
    const Case cases[] = {
        {"arrow of a component", "ZT10100", 0, 167, "ZT10100", false},
        {"arrow of a timing belt", "113RT27", 0, 164, "113RT27", false},
        {"arrow of a poly-V belt", "3PK1125", 0, 164, "3PK1125", false},
        {"kit code", "113RT27", 8, 217, "KZT01183", true},
        {"kit code of a row with a note", "3PK1125", 8, 217, "KZP03115", true},
        {"mini-kit code", "113RT27", 9, 303, "TZWP00116", true},
        {"kit-with-pump code", "113RT27", 10, 304, "KZTWP01183", true},
        {"last icon of a kit row with a drawing", "KZT01183", 12, 217, "KZT01183", true},
        {"last icon of a kit row without one", "KZP03115", 12, 217, "KZP03115", true},
    };
    // The expected model is read from the catalogue and then pinned to its text, so a query that
    // finds nothing fails here instead of comparing empty with empty below.
    const QString model = FullModelOf(QStringLiteral("100363"));
    ASSERT_EQ(model, QStringLiteral("Vellani Aletta 1.4 (VL140)"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both are reset for each case, because neighbouring cases share targets: two arrows lead
        // to 164, and a jump that never happened would otherwise pass on what the case before left
        // behind.
        m_pApp->m_nNextScreen = 102;
        m_pApp->m_searchRequest = CSearchRequest();
        CVehicleSearchDlg* screen = OpenAletta();
        // Read before the click, since the click ends the screen. Entry 1 is the part's function
        // and entry 2 its note.
        const QStringList row = RowTexts(screen->GetPartsGrid(), PartRow(QString::fromLatin1(c.code)));
        ClickPart(QString::fromLatin1(c.code), c.column);
        EXPECT_EQ(m_pApp->m_nNextScreen, c.nextScreen);
        const CSearchRequest& request = m_pApp->m_searchRequest;
        EXPECT_EQ(request.m_strMode, QStringLiteral("codice"));
        EXPECT_EQ(request.m_strCode, QString::fromLatin1(c.handedCode));
        EXPECT_EQ(request.m_strModel, model);
        EXPECT_EQ(request.m_strYear, kAletta[2]);
        EXPECT_EQ(request.m_strFunction, row[1]);
        // Kit jumps carry the note of the clicked row, while the arrows in column 0 must leave it
        // empty.
        EXPECT_EQ(request.m_strNote, c.withNote ? row[2] : QString());
        // The screen has ended, for the screen loop to open the next one.
        EXPECT_FALSE(screen->isVisible());
        // The target travels in m_nNextScreen alone; the dialog's result is 0 whichever jump was
        // made.
        EXPECT_EQ(screen->result(), 0);
    }
}

// This row differs from kAletta only in its blank engine, so the jump must tell vehicle 100362
// from 100363. Its full model has no engine part, which the second expectation on the model pins
// down.
TEST_F(PartsGridClickTest, AJumpFromARowWithoutEngineHandsOverThatVehiclesFullModel) {
    OpenAletta({"Aletta", "", "01/2001 - 12/2005"});
    ClickPart(QStringLiteral("ZT10101"), 0);
    EXPECT_EQ(m_pApp->m_nNextScreen, 167);
    EXPECT_EQ(m_pApp->m_searchRequest.m_strModel, FullModelOf(QStringLiteral("100362")));
    EXPECT_EQ(m_pApp->m_searchRequest.m_strModel, QStringLiteral("Vellani Aletta"));
}

TEST_F(PartsGridClickTest, IconsWithoutTheirFlagAndPlainCellsDoNothing) {
    struct Case {
        const char* name;
        const char* code;
        int column;
    };
    // Columns that act in other rows must do nothing where the icon is greyed or the cell is
    // empty: column 8 of 113RT27 jumps to 217, column 8 of 5PK2450 goes nowhere. The remaining
    // columns are plain text.
    const Case cases[] = {
        {"greyed OE of the part", "113RT27", 4},
        {"greyed OE of the kit", "113RT27", 11},
        {"greyed drawing", "ZI20113", 12},
        {"empty kit code", "5PK2450", 8},
        {"empty mini-kit code", "ZT10100", 9},
        {"empty kit-with-pump code", "ZT10100", 10},
        {"function", "ZT10100", 1},
        {"note", "ZT10100", 2},
        {"code", "ZT10100", 3},
        {"size", "ZT10100", 5},
        {"profile", "3PK1125", 6},
        {"barcode", "ZT10100", 7},
    };
    // One screen serves all cases, which works only because none of the clicks may end it.
    CVehicleSearchDlg* screen = OpenAletta();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClickPart(QString::fromLatin1(c.code), c.column);
        EXPECT_EQ(m_pApp->m_nNextScreen, 102);
        EXPECT_TRUE(screen->isVisible());
        EXPECT_FALSE(screen->GetCrossReferences());
        EXPECT_FALSE(screen->GetDrawing());
    }
}

TEST_F(PartsGridClickTest, AKitSpelledInSmallLettersIsNoKitRow) {
    CVehicleSearchDlg* screen = OpenAletta({"Brisca", "1.6 16V (VL1604)", ""});
    const int row = PartRow(QStringLiteral("ZT10116"));
    ASSERT_GE(row, 0);
    ASSERT_EQ(screen->GetPartsGrid()->GetItemText(row, 1), QStringLiteral("Tensioner Kit"));
    // A real kit row jumps to 217 from this column even without a drawing. This row is treated as
    // an ordinary part instead, and its image is 3, not the 1 that goes with a drawing that can be
    // opened, so the click below has nothing to do.
    EXPECT_EQ(screen->GetPartsGrid()->GetItemImage(row, 12), 3);
    ClickPart(QStringLiteral("ZT10116"), 12);
    EXPECT_EQ(m_pApp->m_nNextScreen, 102);
    EXPECT_FALSE(screen->GetDrawing());
    EXPECT_TRUE(screen->isVisible());
}

TEST_F(PartsGridClickTest, OneCrossReferenceWindowFollowsThePartAndTheKitClicked) {
    CVehicleSearchDlg* screen = OpenAletta();
    ClickPart(QStringLiteral("ZT10100"), 4);
    // The QPointer turns null once the window is destroyed, so the same variable serves to prove
    // first that the window is reused and later that it is gone.
    const QPointer<CCorrispondenzeDlg> window = screen->GetCrossReferences();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->GetOwnerKind(), 0);
    EXPECT_EQ(window->GetPartCode(), QStringLiteral("ZT10100"));
    EXPECT_EQ(window->GetVehicle(), QStringLiteral("100363"));
    EXPECT_GT(window->GetGrid()->RowCount(), 0);

    // The same window switches to the kit of another row, and back to a part.
    ClickPart(QStringLiteral("3PK1125"), 11);
    EXPECT_EQ(screen->GetCrossReferences(), window.data());
    EXPECT_EQ(window->GetKitCode(), QStringLiteral("KZP03115"));
    ClickPart(QStringLiteral("ZI20112"), 4);
    EXPECT_EQ(screen->GetCrossReferences(), window.data());
    // Going back to a part must clear the kit code, or the window would name a kit and a part at
    // once.
    EXPECT_EQ(window->GetKitCode(), QString());
    EXPECT_EQ(window->GetPartCode(), QStringLiteral("ZI20112"));

    // Ctrl+A in the grid runs the action of the cell last pressed once more.
    window->SetPartCode(QStringLiteral("none"));
    // The window's code was just overwritten with "none", so finding ZI20112 again shows that the
    // action really ran and the old value did not merely stay.
    QTest::keyClick(screen->GetPartsGrid(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(window->GetPartCode(), QStringLiteral("ZI20112"));

    // A new vehicle row leaves the window as it is; the user's close ends it.
    ClickRow(screen->GetVehicleGrid(), {"Aletta", "", "01/2001 - 12/2005"});
    EXPECT_EQ(window->GetPartCode(), QStringLiteral("ZI20112"));
    window->close();
    EXPECT_FALSE(screen->GetCrossReferences());
    // The screen lets go of the window as soon as it closes, but the object lives on until the
    // deferred deletion is carried out.
    DeleteDeferred();
    EXPECT_FALSE(window);
    ClickPart(QStringLiteral("ZT10101"), 4);
    ASSERT_TRUE(screen->GetCrossReferences());
    // The vehicle row was changed while the old window was open; a new window takes the vehicle
    // chosen now, 100362, and not the 100363 of the first one.
    EXPECT_EQ(screen->GetCrossReferences()->GetVehicle(), QStringLiteral("100362"));
}

TEST_F(PartsGridClickTest, SelectAllAfterTheGridWasRefilledWithFewerRowsDoesNothing) {
    CVehicleSearchDlg* screen = OpenAletta();
    CGridCtrl* parts = screen->GetPartsGrid();
    const int last = parts->RowCount() - 1;
    // Image 0 in column 4 is the active icon. Without it the click would open no window and leave
    // no action for Ctrl+A to repeat.
    ASSERT_EQ(parts->GetItemImage(last, 4), 0);
    ClickCell(parts, last, 4);
    ASSERT_TRUE(screen->GetCrossReferences());
    // Closed first, so that a repeated action would show itself as a new window.
    screen->GetCrossReferences()->close();
    ClickRow(screen->GetVehicleGrid(), {"Aletta", "", "01/2001 - 12/2005"});
    // The remembered cell must lie outside the new list for the test to mean anything: with 10
    // rows before, last is 9, and at most 9 rows may remain, numbered 0 to 8.
    ASSERT_LT(parts->RowCount(), last + 1);
    QTest::keyClick(parts, Qt::Key_A, Qt::ControlModifier);
    EXPECT_FALSE(screen->GetCrossReferences());
    EXPECT_EQ(m_pApp->m_nNextScreen, 102);
}

TEST_F(PartsGridClickTest, TheDrawingWindowShowsTheComponentAndIsRefreshedForTheNext) {
    CVehicleSearchDlg* screen = OpenAletta();
    ClickPart(QStringLiteral("ZT10100"), 12);
    // Column 12 of an ordinary part opens its drawing over the running screen, unlike a kit row,
    // where the same column ends the screen.
    const QPointer<CDisegnoDlg> window = screen->GetDrawing();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->GetCode(), QStringLiteral("ZT10100"));
    EXPECT_EQ(window->GetOwnerKind(), 0);
    EXPECT_FALSE(window->IsKitMode());
    ClickPart(QStringLiteral("ZI20112"), 12);
    EXPECT_EQ(screen->GetDrawing(), window.data());
    EXPECT_EQ(window->GetCode(), QStringLiteral("ZI20112"));
    window->close();
    EXPECT_FALSE(screen->GetDrawing());
}

TEST_F(PartsGridClickTest, EachScreenGivesItsDetailWindowsItsOwnOwnerKind) {
    struct Case {
        int screen;
        int crossReference;
        int drawing;
    };
    // The two windows number their owners separately: the kinds agree up to screen 162 and part
    // ways at 305, with 9 for the references and 7 for the drawing.
    const Case cases[] = {{144, 0, 0}, {156, 4, 4}, {160, 1, 1}, {158, 2, 2}, {162, 3, 3}, {305, 9, 7}};
    // The sample has no drawing of a scooter part: one of them gets one here.
    ChangeCatalogue(
        "UPDATE Componente SET Disegno = '1' WHERE [Esiste OE Componente] <> '0' AND Veicolo IN "
        "(SELECT ID FROM Veicolo WHERE [Tipo Veicolo] = 'M')");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        CVehicleSearchDlg* screen = Open(c.screen);
        CGridCtrl* vehicles = screen->GetVehicleGrid();
        CGridCtrl* parts = screen->GetPartsGrid();
        // The first vehicle with a part that has references and a drawing.
        bool found = false;
        const QStringList makers = ListEntries(screen->GetMakerList());
        for (int maker = 0; maker < makers.size() && !found; ++maker) {
            // The first maker is already chosen when the screen opens, so only the later ones need
            // choosing.
            if (maker > 0) Choose(screen->GetMakerList(), makers[maker]);
            for (int row = 0; row < vehicles->RowCount() && !found; ++row) {
                // Clicking a vehicle refills the parts grid, so the loop below must read its row
                // count after this click.
                ClickCell(vehicles, row, 0);
                for (int part = 0; part < parts->RowCount() && !found; ++part) {
                    // Both icons have to be active in one row: image 0 for the references and
                    // image 1 for the drawing.
                    if (parts->GetItemImage(part, 4) != 0 || parts->GetItemImage(part, 12) != 1) continue;
                    ClickCell(parts, part, 4);
                    ClickCell(parts, part, 12);
                    // Ends all three loops at once, leaving the vehicle and both windows as they
                    // are for the checks.
                    found = true;
                }
            }
        }
        ASSERT_TRUE(found);
        ASSERT_TRUE(screen->GetCrossReferences() && screen->GetDrawing());
        EXPECT_EQ(screen->GetCrossReferences()->GetOwnerKind(), c.crossReference);
        EXPECT_EQ(screen->GetDrawing()->GetOwnerKind(), c.drawing);
        // The windows report their closing to this screen, which ends them.
        screen->GetCrossReferences()->close();
        screen->GetDrawing()->close();
        EXPECT_FALSE(screen->GetCrossReferences());
        EXPECT_FALSE(screen->GetDrawing());
    }
}

TEST_F(PartsGridClickTest, AJumpClosesTheDetailWindowsFirst) {
    CVehicleSearchDlg* screen = OpenAletta();
    ClickPart(QStringLiteral("ZT10100"), 4);
    ClickPart(QStringLiteral("ZT10100"), 12);
    // The legend belongs to the commands object and not to the screen itself, yet a jump has to
    // close it too.
    screen->GetCommands()->OnLegend();
    const QPointer<CCorrispondenzeDlg> references = screen->GetCrossReferences();
    const QPointer<CDisegnoDlg> drawing = screen->GetDrawing();
    ASSERT_TRUE(references && drawing && screen->GetCommands()->GetLegend());
    ClickPart(QStringLiteral("ZT10100"), 0);
    EXPECT_EQ(m_pApp->m_nNextScreen, 167);
    EXPECT_FALSE(screen->GetCrossReferences());
    EXPECT_FALSE(screen->GetDrawing());
    EXPECT_FALSE(screen->GetCommands()->GetLegend());
    // Right after the jump the window may be hidden or already destroyed, and either will do; once
    // the deferred deletions have run it must be gone.
    EXPECT_FALSE(references && references->isVisible());
    DeleteDeferred();
    EXPECT_FALSE(references);
    EXPECT_FALSE(drawing);
}

TEST_F(PartsGridClickTest, AKeyThatMovesTheFocusInThePartsGridActsAsAClick) {
    CVehicleSearchDlg* screen = OpenAletta();
    CGridCtrl* parts = screen->GetPartsGrid();
    // From the function of the timing belt, Home reaches its arrow: the belt screen opens.
    ClickPart(QStringLiteral("113RT27"), 1);
    // The click on the function must only place the focus. If it jumped by itself, the 164 below
    // would say nothing about the key.
    ASSERT_EQ(m_pApp->m_nNextScreen, 102);
    QTest::keyClick(parts, Qt::Key_Home);
    EXPECT_EQ(m_pApp->m_nNextScreen, 164);
    EXPECT_EQ(m_pApp->m_searchRequest.m_strCode, QStringLiteral("113RT27"));
}

// The cross-reference window opens beside the parts grid when the desktop has room for it,
// else beside the column clicked, always on the work area, so the O.E. icons of the other rows
// stay free to click; an open window stays where it is while it is not in the way.
TEST_F(PartsGridClickTest, TheCrossReferenceWindowLeavesTheOeColumnsFree) {
    struct Desktop {
        QSize size;
        bool roomBesideTheGrid;
    };
    struct Case {
        const char* code;
        int column;
        bool fresh;  // the window closed before the click
    };
    // The order matters, as each case starts from the window the one before left. The second and
    // third reuse the window of the first, and the last clicks the same cell as the second but
    // with no window open.
    const Case cases[] = {{"ZT10100", 4, true}, {"3PK1125", 11, false}, {"ZI20112", 4, false}, {"3PK1125", 11, true}};
    // The flag is what is expected of each width, not a setting passed to the screen.
    for (const Desktop desktop : {Desktop{QSize(1920, 1080), true}, Desktop{QSize(1280, 1024), false}}) {
        // The screen in the middle of the desktop, as the window system places it; a window
        // centred on the desktop then stands over the middle of the parts grid.
        const QRect work(QPoint(0, 0), desktop.size - QSize(0, 30));
        m_metrics.SetScreenSize(desktop.size);
        m_metrics.SetWorkArea(work);
        CVehicleSearchDlg* screen = OpenAletta();
        // Centre minus centre gives the top left corner. For a screen of 850 by 605 on the 1280 by
        // 994 work area that is (639, 496) - (424, 302) = (215, 194).
        screen->move(work.center() - screen->rect().center());
        CGridCtrl* parts = screen->GetPartsGrid();
        for (const Case& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1 wide, %2 in %3 window")
                             .arg(desktop.size.width())
                             .arg(QLatin1String(c.code), c.fresh ? "a new" : "the open")
                             .toStdString());
            if (c.fresh && screen->GetCrossReferences()) {
                screen->GetCrossReferences()->close();
                DeleteDeferred();
            }
            const QPointer<CCorrispondenzeDlg> before = screen->GetCrossReferences();
            const QRect placed = before ? before->frameGeometry() : QRect();
            const int row = PartRow(QString::fromLatin1(c.code));
            ASSERT_GE(row, 0);
            ClickCell(parts, row, c.column);
            CCorrispondenzeDlg* window = screen->GetCrossReferences();
            ASSERT_TRUE(window && window->isVisible());
            // In a fresh case before is null and so differs from the new window; otherwise the
            // very same window must still be there.
            EXPECT_EQ(window == before.data(), !c.fresh);
            const QRect frame = window->frameGeometry();
            // Both columns are checked whichever was clicked, because a window placed for column 4
            // has to leave column 11 free as well.
            for (const int oe : {4, 11}) {
                const QRect strip = parts->ColumnScreenRect(row, oe);
                // An empty strip would meet no frame, and the next check would pass without
                // testing anything.
                ASSERT_FALSE(strip.isEmpty());
                EXPECT_FALSE(frame.intersects(strip)) << oe;
            }
            if (desktop.roomBesideTheGrid) {
                EXPECT_FALSE(frame.intersects(parts->ViewScreenRect()));
            }
            EXPECT_TRUE(work.contains(frame));
            // Together with the strip checks this means that the place found for the first click
            // must already suit the later ones.
            if (!c.fresh) {
                EXPECT_EQ(frame, placed);
            }
        }
        Close();
    }
}

}  // namespace
