/*
 * Drives in-place cell editing of the grid with simulated mouse and keyboard input. A first press
 * selects a cell, a second press on its text or a typed character opens a line editor, and Enter,
 * Escape, a press elsewhere or the owner's call ends it. The tests follow the typed text into the
 * cell and count the notifications sent on the way. The later ones let the notification handler
 * empty the grid or delete the window, so the grid must not rely on its own state after calling a
 * handler.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <functional>

#include "GridWindow.h"

namespace {

// A cart-like grid: code and barcode read-only, the quantity (column 2) editable.
void MakeCart(GridWindow& window) {
    // The quantity is the row number plus 2, so rows 0, 1 and 2 hold 2, 3 and 4. The tests below
    // rely on these start values.
    platform::Grid& grid = window.Grid();
    grid.SetEditable(true);
    for (int row = 0; row < grid.RowCount(); ++row) {
        grid.SetCellState(row, 0, platform::kCellReadOnly);
        grid.SetCellState(row, 1, platform::kCellReadOnly);
        grid.SetCellText(row, 2, QString::number(row + 2));
    }
}

// The open editor; an ended one may linger hidden until the event loop deletes it.
QLineEdit* EditorOf(platform::Grid& grid) {
    for (QLineEdit* editor : grid.viewport()->findChildren<QLineEdit*>()) {
        if (editor->isVisible()) return editor;
    }
    return nullptr;
}

// A point slightly inside the cell's top left corner, where the cell's text is drawn.
QPoint TextPoint(platform::Grid& grid, int row, int column) {
    return grid.CellRect(row, column).topLeft() + QPoint(6, 10);
}

// Clicks the cell twice: the first press selects it, the second, on its text, opens the editor.
QLineEdit* OpenEditor(GridWindow& window, int row, int column) {
    window.Click(row, column);
    QTest::mouseClick(window.Grid().viewport(), Qt::LeftButton, Qt::NoModifier, TextPoint(window.Grid(), row, column));
    // Asking the grid first keeps a leftover editor of an earlier edit from being taken for an
    // open one.
    return window.Grid().IsEditing() ? EditorOf(window.Grid()) : nullptr;
}

// Gives each test a fresh grid of three rows and three columns with cart content. The helpers that
// take a cell hide the free functions of the same name, so they have to call those with a leading
// "::".
class CartGrid : public ::testing::Test {
protected:
    void SetUp() override { MakeCart(window); }

    platform::Grid& grid() { return window.Grid(); }
    QLineEdit* Editor() { return EditorOf(grid()); }
    QLineEdit* OpenEditor(int row, int column) { return ::OpenEditor(window, row, column); }
    QPoint TextPoint(int row, int column) { return ::TextPoint(grid(), row, column); }

    GridWindow window{3, 3};
};

}  // namespace

TEST_F(CartGrid, SecondPressOnTheFocusCellsTextEditsWithoutSelectionNotification) {
    QLineEdit* editor = OpenEditor(1, 2);
    ASSERT_NE(editor, nullptr);
    // Row 1 starts with 1 + 2 = 3, so the editor opens with the cell's current text.
    EXPECT_EQ(editor->text(), "3");
    EXPECT_EQ(window.selectionChanging.size(), 1u);  // only the first press
    editor->selectAll();
    QTest::keyClicks(editor, "15");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(grid().IsEditing());
    EXPECT_EQ(grid().CellText(1, 2), "15");
    ASSERT_EQ(window.editsEnded.size(), 1u);
    EXPECT_EQ(window.editsEnded[0], (platform::GridCellRef{1, 2}));
    EXPECT_TRUE(grid().CellState(1, 2) & platform::kCellModified);
}

TEST_F(CartGrid, EditEndsWithNotificationOnlyWhenTheTextChanged) {
    struct Case {
        const char* name;
        const char* typed;
        Qt::Key endKey;
        const char* expectedText;
        size_t notifications;
    };
    // Retyping the same "2" counts as no change even though keys were pressed, because the texts
    // before and after are compared. Escape brings back the old text and tells nobody.
    const Case cases[] = {
        {"changed, Enter", "7", Qt::Key_Return, "7", 1},
        {"same text, Enter", "2", Qt::Key_Return, "2", 0},
        {"changed, Escape", "9", Qt::Key_Escape, "2", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid().SetCellText(0, 2, "2");
        window.editsEnded.clear();
        QLineEdit* editor = OpenEditor(0, 2);
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, c.typed);
        QTest::keyClick(editor, c.endKey);
        EXPECT_EQ(grid().CellText(0, 2), c.expectedText);
        EXPECT_EQ(window.editsEnded.size(), c.notifications);
        // Takes the focus off the cell, so that the first click of the next case selects again. If
        // the cell kept the focus, that click could already open the editor.
        grid().SetFocusCell(-1, -1);
    }
}

// The owner ends an edit (before it adds, removes or writes rows) as Enter or Escape would, but
// synchronously: the cell and the notification are settled when the call returns.
TEST_F(CartGrid, OwnerFinishesAnEditKeepingOrDroppingTheTypedText) {
    struct Case {
        const char* name;
        const char* typed;
        bool keepText;
        const char* expectedText;
        size_t notifications;
    };
    const Case cases[] = {
        {"kept, changed", "15", true, "15", 1},
        {"kept, same text", "2", true, "2", 0},
        {"dropped, changed", "9", false, "2", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid().SetCellText(0, 2, "2");
        // Clears the modified mark left by the case before. Otherwise the "same text" case would
        // find the mark set by the first one.
        grid().SetCellState(0, 2, 0);
        window.editsEnded.clear();
        QLineEdit* editor = OpenEditor(0, 2);
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, c.typed);
        grid().FinishEdit(c.keepText);
        EXPECT_FALSE(grid().IsEditing());
        // Checked without running the event loop: the editor has to be hidden or gone by the time
        // the call returns.
        EXPECT_EQ(Editor(), nullptr);
        EXPECT_EQ(grid().CellText(0, 2), c.expectedText);
        EXPECT_EQ(window.editsEnded.size(), c.notifications);
        EXPECT_EQ(static_cast<bool>(grid().CellState(0, 2) & platform::kCellModified), c.notifications == 1);
        // The keyboard is the grid's again: it moves the focus cell down.
        ASSERT_TRUE(grid().hasFocus());
        // The key goes to whichever widget has the focus, not straight to the grid, so this shows
        // where real typing would arrive.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(grid().FocusCell(), (platform::GridCellRef{1, 2}));
        // With no edit under way there is nothing to end and nothing to tell.
        grid().FinishEdit(true);
        EXPECT_EQ(window.editsEnded.size(), c.notifications);
        grid().SetFocusCell(-1, -1);
    }
}

TEST_F(CartGrid, DigitsOnlyEditorRefusesOtherCharacters) {
    grid().SetEditInput(platform::GridEditInput::DigitsOnly);
    QLineEdit* editor = OpenEditor(2, 2);
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    // The letters, the minus and the blank are dropped one by one while the digits stay, so "4a-5
    // x" leaves "45".
    QTest::keyClicks(editor, "4a-5 x");
    QTest::keyClick(editor, Qt::Key_Enter);
    EXPECT_EQ(grid().CellText(2, 2), "45");
}

TEST_F(CartGrid, TypingADigitOnTheFocusCellStartsTheEditWithIt) {
    grid().SetEditInput(platform::GridEditInput::DigitsOnly);
    window.Click(1, 2);
    // A refused character must not leave its mark on the edit that the next key starts.
    window.Key(Qt::Key_X);  // refused by the digits-only editor
    window.Key(Qt::Key_8);
    QLineEdit* editor = Editor();
    ASSERT_TRUE(grid().IsEditing());
    ASSERT_NE(editor, nullptr);
    // The digit replaces the old quantity 3 instead of being added to it.
    EXPECT_EQ(editor->text(), "8");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grid().CellText(1, 2), "8");
}

TEST_F(CartGrid, ReadOnlyCellsNeverEditAndEveryPressNotifies) {
    window.Click(1, 0);
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, Qt::NoModifier, TextPoint(1, 0));
    window.DoubleClick(1, 1);
    window.Key(Qt::Key_5);
    EXPECT_FALSE(grid().IsEditing());
    EXPECT_EQ(grid().CellText(1, 0), "r1c0");
    // The two single clicks and the double click make three notifications; the typed 5 makes none.
    EXPECT_EQ(window.selectionChanging.size(), 3u);
}

TEST_F(CartGrid, PressOnAnotherRowKeepsTheEditThenSelectsThatRow) {
    std::vector<std::string> events;
    // Both handlers write to one list, so the order between an ended edit and a new selection can
    // be compared.
    grid().SetEditEndedHandler([&](int row, int) { events.push_back("edit " + std::to_string(row)); });
    grid().SetSelectionChangingHandler([&](int row, int) { events.push_back("select " + std::to_string(row)); });
    QLineEdit* editor = OpenEditor(0, 2);
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "11");
    window.Click(2, 1);
    EXPECT_EQ(grid().CellText(0, 2), "11");
    // The first press selects row 0 and the second only opens the editor. The press on row 2 then
    // settles the edit before it announces its own selection, so an owner sees the new quantity
    // first.
    EXPECT_EQ(events, (std::vector<std::string>{"select 0", "edit 0", "select 2"}));
    EXPECT_FALSE(grid().IsEditing());
}

TEST_F(CartGrid, EditEndHandlerMayEmptyTheGrid) {
    // The handler removes the very row whose edit is being ended, so the grid cannot go on using
    // that cell after the call.
    grid().SetEditEndedHandler([&](int, int) { grid().Clear(); });
    QLineEdit* editor = OpenEditor(0, 2);
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "3");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grid().RowCount(), 0);
    // repaint() draws at once, so a remembered row or focus cell that no longer exists would be
    // used right here.
    grid().repaint();
}

TEST(GridEdit, EditEndHandlerMayDeleteTheWindow) {
    struct Case {
        const char* name;
        std::function<void(GridWindow&, QLineEdit*)> end;
    };
    // Each entry is a different way to end an edit and reaches the handler by another call path.
    // The window is deleted in the middle of that path. Enter is sent as a press without a
    // release, since the editor may be gone by then.
    const Case cases[] = {
        {"Enter in the editor", [](GridWindow&, QLineEdit* editor) { QTest::keyPress(editor, Qt::Key_Return); }},
        {"focus taken by another window",
         [](GridWindow&, QLineEdit*) {
             // Activating another window takes the focus from the editor. The wait lets the focus
             // change arrive before this local window is destroyed again.
             QLineEdit other;
             other.show();
             other.activateWindow();
             (void)QTest::qWaitForWindowActive(&other);
         }},
        {"a press on another row",
         [](GridWindow& window, QLineEdit*) {
             // A press alone, because the matching release would be sent to a viewport that the
             // handler has already deleted.
             QTest::mousePress(window.Grid().viewport(), Qt::LeftButton, Qt::NoModifier, window.CellCentre(2, 0));
         }},
        {"the owner finishing the edit", [](GridWindow& window, QLineEdit*) { window.Grid().FinishEdit(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridWindow window(3, 3);
        MakeCart(window);
        QLineEdit* editor = OpenEditor(window, 0, 2);
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, "6");
        // Takes the window out of the helper's ownership, so that the handler's delete is the one
        // that destroys it.
        QWidget* screen = window.ReleaseWindow();
        // A QPointer turns null when its object is destroyed, so it can be checked after the grid
        // is gone.
        const QPointer<platform::Grid> alive(&window.Grid());
        int calls = 0;
        // The count comes first and the delete last, so the lambda uses none of its captures after
        // the grid it was handed to is destroyed.
        window.Grid().SetEditEndedHandler([screen, &calls](int, int) {
            ++calls;
            delete screen;
        });
        c.end(window, editor);
        QCoreApplication::processEvents();
        // processEvents() does not carry out deleteLater() requests, so they are sent explicitly
        // to bring a late use of deleted objects to light.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Losing the focus while the window is being torn down must not end the same edit a second
        // time.
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(alive.isNull());
    }
}

TEST(GridEdit, WindowClosedDuringAnEditTakesTheEditorQuietly) {
    GridWindow window(3, 3);
    MakeCart(window);
    ASSERT_NE(OpenEditor(window, 1, 2), nullptr);
    int calls = 0;
    // Set after the editor is open, so the count covers just the closing of the window.
    window.Grid().SetEditEndedHandler([&calls](int, int) { ++calls; });
    // The unfinished edit is dropped: an owner being destroyed must not be called back.
    delete window.ReleaseWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0);
}

TEST(GridEdit, NotEditableGridOpensNoEditor) {
    // MakeCart is left out here, so the grid is never made editable.
    GridWindow window(3, 3);
    window.Click(0, 2);
    QTest::mouseClick(window.Grid().viewport(), Qt::LeftButton, Qt::NoModifier, window.CellCentre(0, 2));
    window.Key(Qt::Key_F2);
    EXPECT_FALSE(window.Grid().IsEditing());
    // Each of the two presses is reported as a selection, since no press is used up by opening an
    // editor.
    EXPECT_EQ(window.selectionChanging.size(), 2u);
}
