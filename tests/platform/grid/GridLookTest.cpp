#include <gtest/gtest.h>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

#include "GridWindow.h"
#include "platform/FontFit.h"
#include "platform/grid/ImageList.h"
#include "support/PaintCounter.h"

namespace {

// RGB32 gives each pixel an alpha of 255, so the values compare directly with Rgb() and qRgb().
QImage Shot(platform::Grid& grid) { return grid.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Grid colours carry no alpha, while QImage::pixel() reports it as 255. The grid's 0x003366
// therefore has to be compared as 0xFF003366.
QRgb Rgb(platform::GridRgb rgb) { return 0xFF000000u | rgb; }

// A strip of three 10 x 8 images: red, green, blue squares on white, with a white border.
QImage Strip() {
    // RGB32 holds no transparency, so a transparent pixel in a cut image can come only from the
    // key colour.
    QImage strip(30, 8, QImage::Format_RGB32);
    strip.fill(Qt::white);
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    for (int i = 0; i < 3; ++i) {
        // Each square covers x 2 to 7 and y 2 to 5 of its own image. Pixel (0, 0) is thus border
        // and (4, 4) is colour.
        for (int y = 2; y < 6; ++y)
            for (int x = 2; x < 8; ++x) strip.setPixel(i * 10 + x, y, colours[i]);
    }
    return strip;
}

// The tooltip text the grid shows for a pause of the pointer at `point`, or empty for none.
QString TitleTipAt(platform::Grid& grid, const QPoint& point) {
    QToolTip::hideText();
    // The event goes to the viewport with the same spot in local and global coordinates, since
    // cells are drawn and hit there.
    QHelpEvent event(QEvent::ToolTip, point, grid.viewport()->mapToGlobal(point));
    QCoreApplication::sendEvent(grid.viewport(), &event);
    // An ignored event or a hidden tip counts as no tip. The text is read only when both checks
    // pass.
    if (!event.isAccepted() || !QToolTip::isVisible()) return QString();
    return QToolTip::text();
}

Qt::CursorShape CursorAt(platform::Grid& grid, const QPoint& point) {
    // No button is held, so this is a plain hover. sendEvent delivers it before returning, which
    // lets the cursor be read straight after.
    QMouseEvent move(QEvent::MouseMove, point, grid.viewport()->mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(grid.viewport(), &move);
    return grid.viewport()->cursor().shape();
}

}  // namespace

TEST(GridLook, ImageListCutsTheStripAndDropsTheKeyColour) {
    // White is the key colour, so the border becomes transparent. A strip 30 pixels wide gives
    // three images at width 10. At width 12 it gives two, with 6 pixels left over.
    const platform::ImageList list = platform::ImageList::FromStrip(Strip(), 10, 0xFFFFFF);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.ImageSize(), QSize(10, 8));
    const QImage blue = list.Image(2).toImage();
    EXPECT_EQ(qAlpha(blue.pixel(0, 0)), 0);
    EXPECT_EQ(blue.pixel(4, 4), qRgb(0, 0, 255));
    // Valid indexes run from 0 to Count() - 1. One past either end yields a null image.
    EXPECT_TRUE(list.Image(3).isNull());
    EXPECT_TRUE(list.Image(-1).isNull());
    // A strip that does not divide evenly keeps only whole images.
    EXPECT_EQ(platform::ImageList::FromStrip(Strip(), 12, std::nullopt).Count(), 2);
    // A file that cannot be loaded yields an empty list and no exception, so callers can test
    // IsEmpty().
    EXPECT_TRUE(platform::ImageList::FromFile("no such file.bmp", 10, 0xFFFFFF).IsEmpty());
}

TEST(GridLook, UserSeesSelectionColoursImagesAndGridLines) {
    GridWindow window(5, 3);
    platform::Grid& grid = window.Grid();
    grid.SetImageList(platform::ImageList::FromStrip(Strip(), 10, 0xFFFFFF));
    // The text is emptied because the centring checked below applies to an icon that is alone in
    // its cell.
    grid.SetCellText(1, 0, QString());
    grid.SetCellImage(1, 0, 1);
    grid.SetCellBackground(3, 1, 0xFFFF00);
    grid.SetGridLines(platform::GridLines::Horizontal);
    grid.SetGridLineColour(0xDCDCDC);
    grid.SetFocusFrame(false);
    // The click lands in column 1 while the colour is probed in column 2, which shows that the
    // whole row is selected.
    window.Click(2, 1);

    const QImage shot = Shot(grid);
    const QRect selected = grid.CellRect(2, 2);
    EXPECT_EQ(shot.pixel(selected.center()), Rgb(0x003366));
    const QRect yellow = grid.CellRect(3, 1);
    // The probe sits near the corner, one pixel in and two down, where the background shows beside
    // the cell's text.
    EXPECT_EQ(shot.pixel(yellow.left() + 1, yellow.top() + 2), Rgb(0xFFFF00));
    // The icon alone is centred in its cell, its key colour showing the cell's background.
    const QPoint iconCentre = grid.CellRect(1, 0).center();
    EXPECT_EQ(shot.pixel(iconCentre), qRgb(0, 255, 0));
    const QRect icon = grid.CellRect(1, 0);
    EXPECT_EQ(shot.pixel(icon.left() + 2, icon.center().y()), Rgb(0xFFFFFF));
    // Horizontal lines only: the last pixel row of a cell is the line, the last column is not.
    const QRect plain = grid.CellRect(4, 1);
    // bottom() is the last pixel row inside the rectangle, so the line belongs to the cell's own
    // height and adds nothing to it.
    EXPECT_EQ(shot.pixel(plain.left() + 5, plain.bottom()), Rgb(0xDCDCDC));
    EXPECT_EQ(shot.pixel(plain.right(), plain.top() + 3), Rgb(0xFFFFFF));
    // Text is drawn: some dark pixels inside an unselected text cell.
    int dark = 0;
    // The loops stop short of right() and bottom(), which leaves the grid line out. Each
    // comparison adds 1 for a dark pixel and 0 otherwise.
    for (int x = plain.left(); x < plain.right(); ++x)
        for (int y = plain.top(); y < plain.bottom(); ++y) dark += qGray(shot.pixel(x, y)) < 100;
    // A loose lower bound keeps the check independent of the font that the platform picks.
    EXPECT_GT(dark, 10);
}

TEST(GridLook, FixedHeaderRowIsGreyStaysOnTopAndTakesNoClicks) {
    GridWindow window(30, 3);
    platform::Grid& grid = window.Grid();
    grid.SetFixedRowCount(1);
    // The scroll bar counts pixels, not rows. With rows 20 pixels high, 100 moves the scrolling
    // part up by five rows.
    grid.verticalScrollBar()->setValue(100);
    EXPECT_EQ(grid.CellRect(0, 0).top(), 0);
    EXPECT_EQ(Shot(grid).pixel(grid.CellRect(0, 1).center() + QPoint(30, 0)), Rgb(0xDCDCDC));
    window.Click(0, 1);
    EXPECT_TRUE(window.selectionChanging.empty());
    // The first scrolled row under the header is the one clicked there.
    const QPoint underHeader(10, grid.RowHeight(0) + 2);
    // With 20-pixel rows this point is y 22, and adding the 100 scrolled gives 122, which falls in
    // row 6. Row 1 would be reported if the scroll offset were ignored.
    window.ClickAt(underHeader);
    ASSERT_EQ(window.selectionChanging.size(), 1u);
    EXPECT_EQ(window.selectionChanging[0].row, grid.CellAt(underHeader).row);
    EXPECT_GT(window.selectionChanging[0].row, 1);
}

TEST(GridLook, HiddenColumnCannotBeReached) {
    GridWindow window(3, 6, 0);
    platform::Grid& grid = window.Grid();
    // Column 0 covers x 0 to 34, column 2 covers 35 to 134 and column 3 covers 135 to 194. The
    // hidden column 1 has its zero-width place at x 35, between two shown ones.
    const int widths[] = {35, 0, 100, 60, 0, 0};
    for (int column = 0; column < 6; ++column) grid.SetColumnWidth(column, widths[column]);
    for (int x = 0; x < 200; ++x) {
        window.ClickAt(QPoint(x, 5));
        // This must stop the test, because back() on an empty vector is undefined. The very first
        // click at x 0 has to be reported.
        ASSERT_FALSE(window.selectionChanging.empty());
        EXPECT_NE(window.selectionChanging.back().column, 1) << "x = " << x;
    }
    EXPECT_EQ(window.selectionChanging.front().column, 0);
    // The last five clicks, x 195 to 199, lie to the right of every column. Whatever they do, the
    // last reported column must still be 3.
    EXPECT_EQ(window.selectionChanging.back().column, 3);
    EXPECT_TRUE(grid.CellRect(0, 1).isEmpty());
    // End goes to the last column that can be seen, Home to the first.
    window.selectionChanging.clear();
    window.Key(Qt::Key_Home);
    window.Key(Qt::Key_End);
    ASSERT_EQ(window.selectionChanging.size(), 2u);
    // Two reports are expected because the sweep left the focus in column 3: Home moves it to 0
    // and End moves it back.
    EXPECT_EQ(window.selectionChanging[0].column, 0);
    EXPECT_EQ(window.selectionChanging[1].column, 3);
}

TEST(GridLook, TitleTipShowsTheWholeTextOnlyWhenItIsCut) {
    GridWindow window(3, 2, 60);
    platform::Grid& grid = window.Grid();
    const QString longText = "A belt description far too long for sixty pixels";
    grid.SetCellText(0, 0, longText);
    grid.SetCellText(1, 0, "Short");
    struct Case {
        const char* name;
        int row;
        bool tipsOn;
        QString expected;
    };
    const Case cases[] = {
        {"text that fits", 1, true, QString()},
        {"text that is cut", 0, true, longText},
        {"title tips off", 0, false, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one grid, so the switch is set anew each time. The last case uses the
        // same cut text as the second, leaving the switch as the only difference.
        grid.SetTitleTips(c.tipsOn);
        EXPECT_EQ(TitleTipAt(grid, window.CellCentre(c.row, 0)), c.expected);
    }
    QToolTip::hideText();
}

// A text wider than its column steps its font down a pixel at a time, as captions do, and is
// drawn whole; only a text that no size down to the smallest holds is cut short, at its own
// size, and only that one shows its whole text as a title tip.
TEST(GridLook, ACellTooWideForItsColumnStepsItsFontDownBeforeItIsCut) {
    GridWindow window(4, 1, 91);
    platform::Grid& grid = window.Grid();
    struct Case {
        const char* text;
        bool smaller;
        bool cut;
    };
    const Case cases[] = {
        {"2900000", false, false},
        {"2900000001275", true, false},
        {"TENSIONER PULLEY", true, false},
        {"A belt description far too long for any size of the font", false, true},
    };
    const int asked = QFontInfo(grid.ShownText(0, 0).font).pixelSize();
    // Both margins of three pixels and the grid line.
    const int room = grid.ColumnWidth(0) - 7;
    for (int row = 0; row < 4; ++row) {
        const Case& c = cases[row];
        SCOPED_TRACE(c.text);
        grid.SetCellText(row, 0, QString::fromUtf8(c.text));
        const platform::GridShownText shown = grid.ShownText(row, 0);
        EXPECT_EQ(shown.font.pixelSize() < asked, c.smaller) << shown.font.pixelSize() << " of " << asked;
        EXPECT_GE(shown.font.pixelSize(), platform::FontFit::kSmallestPixels);
        EXPECT_EQ(shown.text != grid.CellText(row, 0), c.cut) << shown.text.toStdString();
        EXPECT_LE(QFontMetrics(shown.font).horizontalAdvance(shown.text), room);
        EXPECT_EQ(TitleTipAt(grid, window.CellCentre(row, 0)), c.cut ? grid.CellText(row, 0) : QString());
    }
    QToolTip::hideText();
    // What the grid tells is what it draws: the stepped barcode leaves more white at the right
    // of its cell than a cut one, which fills the cell to its ellipsis.
    const QImage shot = Shot(grid);
    const auto lastInk = [&shot, &grid](int row) {
        const QRect cell = grid.CellRect(row, 0);
        int last = -1;
        for (int x = cell.left(); x < cell.right(); ++x)
            for (int y = cell.top(); y < cell.bottom(); ++y)
                if (qGray(shot.pixel(x, y)) < 128) last = x;
        return last - cell.left();
    };
    const QFontMetrics stepped(grid.ShownText(1, 0).font);
    EXPECT_NEAR(lastInk(1), 3 + stepped.horizontalAdvance(grid.CellText(1, 0)), 2);
}

TEST(GridLook, HandCursorOverLinksAndMarkedTexts) {
    GridWindow window(5, 2);
    platform::Grid& grid = window.Grid();
    grid.SetImageList(platform::ImageList::FromStrip(Strip(), 10, 0xFFFFFF));
    // A marker matches anywhere in the text but only in the same case: "AB-KZT123" counts as a
    // link and "ab-kzt123" does not.
    grid.SetLinkTextMarkers({"KZT", "KZP", "TZWP"});
    grid.SetCellImage(0, 0, 0);
    grid.SetCellLink(0, 0, true);
    grid.SetCellImage(1, 0, 0);  // an image without the link flag
    grid.SetCellText(2, 0, "AB-KZT123");
    grid.SetCellText(3, 0, "ab-kzt123");
    struct Case {
        const char* name;
        int row;
        bool linkCursorOn;
        Qt::CursorShape expected;
    };
    const Case cases[] = {
        {"link image", 0, true, Qt::PointingHandCursor},
        {"image without link", 1, true, Qt::ArrowCursor},
        {"kit code after other text", 2, true, Qt::PointingHandCursor},
        {"kit code in lower case", 3, true, Qt::ArrowCursor},
        {"plain text", 4, true, Qt::ArrowCursor},
        {"link cursor off", 0, false, Qt::ArrowCursor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid.SetLinkCursor(c.linkCursorOn);
        // The cursor shape stays on the shared viewport between cases. Going from row 0 to row 1
        // therefore also checks that the hand turns back into an arrow.
        EXPECT_EQ(CursorAt(grid, window.CellCentre(c.row, 0)), c.expected);
    }
}

TEST(GridLook, ExpandColumnsToFitSpreadsSpareWidthOverShownColumns) {
    struct Case {
        const char* name;
        int rows;
    };
    // Forty rows bring up a vertical scroll bar, which narrows the viewport. The columns have to
    // fill what is left, not the full width of the grid.
    for (const Case& c : {Case{"no scroll bar", 3}, Case{"with a vertical scroll bar", 40}}) {
        SCOPED_TRACE(c.name);
        GridWindow window(c.rows, 4);
        platform::Grid& grid = window.Grid();
        const int widths[] = {101, 0, 100, 0};
        for (int column = 0; column < 4; ++column) grid.SetColumnWidth(column, widths[column]);
        grid.ExpandColumnsToFit();
        EXPECT_EQ(grid.ColumnWidth(1), 0);
        EXPECT_EQ(grid.ColumnWidth(3), 0);
        // The sum must match to the pixel, so a remainder from dividing the spare width has to go
        // to some column.
        EXPECT_EQ(grid.ColumnWidth(0) + grid.ColumnWidth(2), grid.viewport()->width());
        // The widths start 1 apart and rounding can add 1 more. With 199 spare, shares of 99 and
        // 100 give either 200 and 200 or 201 and 199.
        EXPECT_LE(std::abs(grid.ColumnWidth(0) - grid.ColumnWidth(2)), 2);
        EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
    }
}

// A grid told to show no scroll bars gives their room to its cells, however much it holds, and
// takes them back when told to show them again.
TEST(GridLook, GridWithoutScrollBarsGivesTheirRoomToItsCells) {
    GridWindow window(40, 10);
    platform::Grid& grid = window.Grid();
    ASSERT_TRUE(grid.horizontalScrollBar()->isVisible());
    ASSERT_TRUE(grid.verticalScrollBar()->isVisible());
    const QSize withBars = grid.viewport()->size();

    grid.SetScrollBarsShown(false);
    // Showing or hiding a scroll bar can change the layout through posted events, so these run
    // before sizes are read.
    QCoreApplication::processEvents();
    EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
    EXPECT_FALSE(grid.verticalScrollBar()->isVisible());
    // contentsRect() is the area inside the frame. Equality means that no strip is still reserved
    // for a scroll bar.
    EXPECT_EQ(grid.viewport()->size(), grid.contentsRect().size());
    EXPECT_GT(grid.viewport()->width(), withBars.width());
    EXPECT_GT(grid.viewport()->height(), withBars.height());
    grid.SetColumnCount(2);
    grid.ExpandColumnsToFit();
    EXPECT_EQ(grid.ColumnWidth(0) + grid.ColumnWidth(1), grid.viewport()->width());

    grid.SetScrollBarsShown(true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(grid.verticalScrollBar()->isVisible());
    // Only the width is compared. The two remaining columns now fit, so the horizontal bar need
    // not return and the height may differ from the first measurement.
    EXPECT_EQ(grid.viewport()->width(), withBars.width());
}

TEST(GridLook, RowsInsertedAndDeletedKeepTheFocusOnItsCell) {
    GridWindow window(4, 2);
    platform::Grid& grid = window.Grid();
    window.Click(2, 1);
    EXPECT_EQ(grid.InsertRow("new", 0), 0);
    EXPECT_EQ(grid.CellText(0, 0), "new");
    EXPECT_EQ(grid.CellText(3, 0), "r2c0");
    // The focus belongs to the cell, not to a position, so a row inserted above moves it from row
    // 2 to row 3.
    EXPECT_EQ(grid.FocusCell(), (platform::GridCellRef{3, 1}));
    // Without arguments the row is appended. The grid holds 5 rows by then, so the new index is 5.
    EXPECT_EQ(grid.InsertRow(), 5);
    EXPECT_TRUE(grid.DeleteRow(0));
    EXPECT_EQ(grid.FocusCell(), (platform::GridCellRef{2, 1}));
    // Deleting the focused row itself clears the focus instead of passing it to a neighbour.
    EXPECT_TRUE(grid.DeleteRow(2));
    EXPECT_FALSE(grid.FocusCell().IsSet());
    EXPECT_FALSE(grid.DeleteRow(10));
    EXPECT_EQ(grid.RowCount(), 4);
    // The count went 4, 5, 6, 5, 4, so row 4 is the first one out of range. Setters report such an
    // index by returning false, and CellText() returns an empty string.
    EXPECT_FALSE(grid.SetCellText(4, 0, "x"));
    EXPECT_FALSE(grid.SetColumnWidth(2, 10));
    EXPECT_EQ(grid.CellText(-1, 0), QString());
}

TEST(GridLook, RowsInsertedInBulkShiftTheRowsAfterThemAndTheFocus) {
    struct Case {
        const char* name;
        int count;
        // The new rows go in front of this row. Both -1 and an index past the end mean append.
        int before;
        int firstNew;       // what InsertRows returns
        int focusRowAfter;  // the focus was on row 2
        int oldRow2At;      // where the text of row 2 ends up
    };
    const Case cases[] = {
        {"three in the middle", 3, 1, 1, 5, 5},
        {"two before the first", 2, 0, 0, 4, 4},
        {"appended with -1", 4, -1, 4, 2, 2},
        {"past the end appends", 2, 99, 4, 2, 2},
        {"none", 0, 1, 1, 2, 2},
        {"negative count is none", -5, 1, 1, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridWindow window(4, 2);
        platform::Grid& grid = window.Grid();
        window.Click(2, 1);
        EXPECT_EQ(grid.InsertRows(c.count, c.before), c.firstNew);
        // A negative count adds nothing, so it is clamped here in the same way as the grid treats
        // it.
        EXPECT_EQ(grid.RowCount(), 4 + std::max(c.count, 0));
        EXPECT_EQ(grid.CellText(c.oldRow2At, 0), "r2c0");
        EXPECT_EQ(grid.FocusCell(), (platform::GridCellRef{c.focusRowAfter, 1}));
        for (int row = c.firstNew; row < c.firstNew + std::max(c.count, 0); ++row) EXPECT_EQ(grid.CellText(row, 0), "");
        const int last = grid.RowCount() - 1;
        // bottom() is inclusive, hence the + 1. Three rows added to four must span seven default
        // heights, or 140 pixels at 20 each.
        EXPECT_EQ(grid.CellRect(last, 0).bottom() - grid.CellRect(0, 0).top() + 1,
                  grid.RowCount() * grid.DefaultRowHeight())
            << "positions follow the new rows";
    }
}

// A cart of a hundred thousand lines: every row is there, in place, and the last one can be scrolled to.
TEST(GridLook, AHundredThousandRowsInsertedInBulkAreAllReachable) {
    GridWindow window(0, 3);
    platform::Grid& grid = window.Grid();
    const int rows = 100000;
    ASSERT_EQ(grid.InsertRows(rows), 0);
    for (int row = 0; row < rows; ++row) grid.SetCellText(row, 0, QString::number(row));
    ASSERT_EQ(grid.RowCount(), rows);
    EXPECT_EQ(grid.CellText(rows - 1, 0), QString::number(rows - 1));
    // The range is in pixels, with the last row resting on the viewport's lower edge. For rows of
    // 20 and a viewport of 200 that is 2,000,000 - 200 = 1,999,800.
    EXPECT_EQ(grid.verticalScrollBar()->maximum(), rows * grid.DefaultRowHeight() - grid.viewport()->height());
    grid.EnsureVisible(rows - 1, 0);
    EXPECT_TRUE(grid.viewport()->rect().contains(grid.CellRect(rows - 1, 0)));
}

TEST(GridLook, RowScrolledIntoViewBeforeTheFirstShowIsInViewOnceShown) {
    QWidget window;
    window.resize(420, 240);
    // The window is the parent and deletes the grid when it goes out of scope.
    auto* grid = new platform::Grid(&window);
    grid->setGeometry(0, 0, 402, 202);
    grid->SetColumnCount(2);
    grid->SetRowCount(60);
    // The widget has not been shown yet, so the request has to survive the layout done by the
    // first show.
    grid->EnsureVisible(45, 0);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect rect = grid->CellRect(45, 0);
    ASSERT_FALSE(rect.isEmpty());
    EXPECT_EQ(rect.height(), grid->RowHeight(45));  // wholly in view
}

TEST(GridLook, ChangesWhileUpdatesAreSuspendedArePaintedOnceAfterwards) {
    GridWindow window(40, 4);
    platform::Grid& grid = window.Grid();
    PaintCounter paints(grid.viewport());
    paints.LetPendingPaintsHappen(0);
    paints.Reset();
    {
        const platform::Grid::UpdateSuspension batch(grid);
        {
            const platform::Grid::UpdateSuspension nested(grid);
            for (int row = 0; row < grid.RowCount(); ++row)
                for (int column = 0; column < grid.ColumnCount(); ++column) grid.SetCellText(row, column, "new");
        }
        grid.SetCellState(0, 0, platform::kCellSelected);
        grid.Refresh();
        // A filler's slow query or wait cursor may let the event loop run part way.
        paints.LetPendingPaintsHappen(0);
        EXPECT_EQ(paints.Count(), 0) << "a half-filled grid was painted";
    }
    paints.LetPendingPaintsHappen(1);
    EXPECT_EQ(paints.Count(), 1);

    paints.Reset();
    { const platform::Grid::UpdateSuspension unchanged(grid); }
    paints.LetPendingPaintsHappen(0);
    EXPECT_EQ(paints.Count(), 0) << "a batch without changes asked for a repaint";
}
