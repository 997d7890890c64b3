/*
 * Checks when the grid reports presses, focus moves and double clicks, and that it survives
 * handlers which change or delete it. Tables of cases list user actions, which Perform() turns
 * into calls on a fresh window, and the cells reported are compared with the expected ones in
 * order. The handler runs before the selection moves, so it may clear the grid, refill it or
 * delete its window while the grid is still working on the event. Tests that set their own handler
 * do so after the setup actions, so that only the last action reaches it.
 */
#include <gtest/gtest.h>
#include <QPointer>
#include <QTest>

#include "GridWindow.h"

using platform::GridCellRef;

namespace {

enum class Act { Click, RightClick, DoubleClick, Key, ClickBelowRows };

// One user action as data. Row and column matter for clicks on cells, key for key presses, and the
// remaining fields keep their defaults.
struct Action {
    Act act;
    int row = 0;
    int column = 0;
    int key = 0;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

Action Click(int row, int column, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return {Act::Click, row, column, 0, modifiers};
}
Action RightClick(int row, int column) { return {Act::RightClick, row, column}; }
Action DoubleClick(int row, int column) { return {Act::DoubleClick, row, column}; }
Action Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { return {Act::Key, 0, 0, key, modifiers}; }
Action ClickBelowRows() { return {Act::ClickBelowRows}; }

void Perform(GridWindow& window, const Action& action) {
    switch (action.act) {
    case Act::Click:
        window.Click(action.row, action.column, action.modifiers);
        break;
    case Act::RightClick:
        window.ClickAt(window.CellCentre(action.row, action.column), Qt::RightButton);
        break;
    case Act::DoubleClick:
        window.DoubleClick(action.row, action.column);
        break;
    case Act::Key:
        window.Key(action.key, action.modifiers);
        break;
    case Act::ClickBelowRows:
        // The point is 5 pixels above the viewport's lower edge, so it misses the rows only in a
        // short grid. Three rows of 20 end at 60, well above y 195, while 30 rows would put row 9
        // there.
        window.ClickAt(QPoint(10, window.Grid().viewport()->height() - 5));
        break;
    }
}

// Turns cells into text so that a failed comparison is readable: {2,1} and {3,1} become
// "(2,1)(3,1)", and no cells become an empty string.
std::string Describe(const std::vector<GridCellRef>& cells) {
    std::string text;
    for (const GridCellRef& cell : cells)
        text += "(" + std::to_string(cell.row) + "," + std::to_string(cell.column) + ")";
    return text;
}

struct TimingCase {
    const char* name;
    int rows;
    std::vector<Action> actions;
    // Every report in order, including those caused by the clicks that only set the scene.
    std::vector<GridCellRef> expected;
};

}  // namespace

// 30 rows of 20 pixels in a 200-pixel viewport: a page is 10 rows.
TEST(GridNotification, SelectionChangingArrivesOncePerPressAndPerFocusMove) {
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    // An empty list means that nothing may be reported. Page Down goes from row 0 to row 10, one
    // page of 200 / 20 rows. Moves that leave the focus where it is stay silent, and so do Left
    // and Right in list mode. Ctrl+A reports the last pressed cell, not the focus: after a press
    // on (5,2) and a step down to (6,2) it names (5,2) again.
    const TimingCase cases[] = {
        {"one click", 30, {Click(2, 1)}, {{2, 1}}},
        {"a click on the selected row again", 30, {Click(2, 1), Click(2, 1)}, {{2, 1}, {2, 1}}},
        {"a double click", 30, {DoubleClick(3, 1)}, {{3, 1}}},
        {"the right button", 30, {RightClick(3, 1)}, {}},
        {"below the last row", 3, {ClickBelowRows()}, {}},
        {"arrow keys without a focus cell", 30, {Key(Qt::Key_Down)}, {}},
        {"down twice", 30, {Click(0, 1), Key(Qt::Key_Down), Key(Qt::Key_Down)}, {{0, 1}, {1, 1}, {2, 1}}},
        {"up on the first row", 30, {Click(0, 1), Key(Qt::Key_Up)}, {{0, 1}}},
        {"down on the last row", 30, {Click(29, 1), Key(Qt::Key_Down)}, {{29, 1}}},
        {"left and right in list mode", 30, {Click(1, 1), Key(Qt::Key_Left), Key(Qt::Key_Right)}, {{1, 1}}},
        {"page down and up", 30, {Click(0, 2), Key(Qt::Key_PageDown), Key(Qt::Key_PageUp)}, {{0, 2}, {10, 2}, {0, 2}}},
        {"home and end", 30, {Click(4, 2), Key(Qt::Key_Home), Key(Qt::Key_End)}, {{4, 2}, {4, 0}, {4, 3}}},
        {"ctrl+end and ctrl+home",
         30,
         {Click(4, 2), Key(Qt::Key_End, ctrl), Key(Qt::Key_Home, ctrl)},
         {{4, 2}, {29, 3}, {0, 0}}},
        {"shift+down grows the selection silently", 30, {Click(1, 1), Key(Qt::Key_Down, shift)}, {{1, 1}}},
        {"ctrl+a before any press", 30, {Key(Qt::Key_A, ctrl)}, {}},
        {"ctrl+a after a press and a move",
         30,
         {Click(5, 2), Key(Qt::Key_Down), Key(Qt::Key_A, ctrl)},
         {{5, 2}, {6, 2}, {5, 2}}},
    };
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own window, so no focus, press or recorded cell carries over.
        GridWindow window(c.rows, 4);
        for (const Action& action : c.actions) Perform(window, action);
        EXPECT_EQ(Describe(window.selectionChanging), Describe(c.expected));
    }
}

TEST(GridNotification, DoubleClickIsReportedOnceBesideTheOnePress) {
    GridWindow window(30, 4);
    window.DoubleClick(3, 2);
    EXPECT_EQ(Describe(window.doubleClicks), "(3,2)");
    // A double click must not count as a second press, so each list holds a single cell.
    EXPECT_EQ(Describe(window.selectionChanging), "(3,2)");
}

TEST(GridNotification, NotificationComesBeforeTheSelectionMoves) {
    GridWindow window(30, 4);
    window.Click(1, 0);
    // Both flags start at the opposite of what is expected, so the test also fails if the handler
    // is not called.
    bool oldRowSelectedDuringNotification = false;
    bool newRowSelectedDuringNotification = true;
    window.Grid().SetSelectionChangingHandler([&](int row, int) {
        oldRowSelectedDuringNotification = window.Grid().IsCellSelected(1, 0);
        newRowSelectedDuringNotification = window.Grid().IsCellSelected(row, 0);
    });
    // The key is handled before this call returns, so the flags can be checked at once.
    window.Key(Qt::Key_Down);
    EXPECT_TRUE(oldRowSelectedDuringNotification);
    EXPECT_FALSE(newRowSelectedDuringNotification);
    // Afterwards the whole new row is selected and holds the focus.
    for (int column = 0; column < 4; ++column) EXPECT_TRUE(window.Grid().IsCellSelected(2, column));
    EXPECT_FALSE(window.Grid().IsCellSelected(1, 0));
    EXPECT_EQ(window.Grid().FocusCell(), (GridCellRef{2, 0}));
}

TEST(GridNotification, HandlerThatEmptiesTheGridLeavesItUsable) {
    struct Case {
        const char* name;
        std::vector<Action> actions;
    };
    const Case cases[] = {
        {"press", {Click(3, 1)}},
        {"key", {Click(3, 1), Key(Qt::Key_Down)}},
        {"select all", {Click(3, 1), Key(Qt::Key_A, Qt::ControlModifier)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridWindow window(30, 4);
        // Runs all actions but the last, before the handler is set. Writing i + 1 < size() also
        // avoids the unsigned wrap of size() - 1 for an empty list.
        for (size_t i = 0; i + 1 < c.actions.size(); ++i) Perform(window, c.actions[i]);
        int calls = 0;
        window.Grid().SetSelectionChangingHandler([&](int, int) {
            ++calls;
            // The grid is emptied in the middle of its own press or key handling. The row it was
            // about to select is gone when the handler returns.
            window.Grid().Clear();
        });
        Perform(window, c.actions.back());
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(window.Grid().RowCount(), 0);
        EXPECT_FALSE(window.Grid().FocusCell().IsSet());
        // repaint() paints at once, so drawing with no rows left is exercised here and not at some
        // later event.
        window.Grid().repaint();
        window.Key(Qt::Key_Down);  // nothing left to move to
        EXPECT_EQ(calls, 1);
    }
}

TEST(GridNotification, RefillWithFewerRowsDropsTheStalePress) {
    GridWindow window(30, 4);
    window.Grid().SetSelectionChangingHandler([&](int row, int column) {
        window.selectionChanging.push_back({row, column});
        // The press named row 5, but only rows 0 to 2 exist once the handler returns. The grid
        // must then select nothing and set no focus.
        window.Grid().SetRowCount(3);
    });
    window.Click(5, 2);
    EXPECT_EQ(window.Grid().RowCount(), 3);
    EXPECT_FALSE(window.Grid().FocusCell().IsSet());
    EXPECT_TRUE(window.Grid().SelectedRows().empty());
    // Select All names the last press, which lies outside the refilled grid: no delivery.
    window.Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Describe(window.selectionChanging), "(5,2)");
}

TEST(GridNotification, HandlerMayDeleteTheGridsWindow) {
    struct Case {
        const char* name;
        bool deleteAtOnce;
        std::vector<Action> before;
        std::function<void(GridWindow&)> trigger;
    };
    // Only the press is sent, because a release would need a viewport that the handler may just
    // have deleted. The key triggers below send no release either.
    auto press = [](GridWindow& w) {
        QTest::mousePress(w.Grid().viewport(), Qt::LeftButton, Qt::NoModifier, w.CellCentre(4, 1));
    };
    auto keyDown = [](GridWindow& w) { QTest::keyPress(&w.Grid(), Qt::Key_Down); };
    auto selectAll = [](GridWindow& w) { QTest::keyPress(&w.Grid(), Qt::Key_A, Qt::ControlModifier); };
    const Case cases[] = {
        {"press, deleteLater", false, {}, press},
        {"press, delete at once", true, {}, press},
        {"key, deleteLater", false, {Click(2, 1)}, keyDown},
        {"key, delete at once", true, {Click(2, 1)}, keyDown},
        {"select all, delete at once", true, {Click(2, 1)}, selectAll},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridWindow window(30, 4);
        for (const Action& action : c.before) Perform(window, action);
        // From here on the handler deletes the widget, so the helper must no longer do so when it
        // goes out of scope.
        QWidget* screen = window.ReleaseWindow();
        // QPointer turns null when the grid is destroyed, which allows the check below without
        // touching freed memory.
        const QPointer<platform::Grid> grid(&window.Grid());
        int calls = 0;
        window.Grid().SetSelectionChangingHandler([&calls, screen, deleteAtOnce = c.deleteAtOnce](int, int) {
            // Counting comes before deleting, since destroying the grid may destroy this lambda
            // and its captures with it.
            ++calls;
            if (deleteAtOnce)
                delete screen;
            else
                screen->deleteLater();
        });
        c.trigger(window);
        // deleteLater() only posts an event. Sending the deferred deletions here carries them out
        // without returning to an event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(grid.isNull());
    }
}
