// Editing the cart in its window: quantities, keys, removing lines and the total.
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QTest>

#include "CartWindowTest.h"
#include "framework/CGridCtrl.h"

namespace {

// Enter and Escape neither close the window nor press a button; while a quantity is being
// edited they keep or drop what was typed.
TEST_F(CartWindowTest, EnterAndEscapeActOnlyOnAQuantityBeingEdited) {
    WriteFile("carrello.dat", "1$A1$8001$3$");
    CCarrelloDlg& cart = OpenCart();
    CGridCtrl* grid = cart.GetGrid();
    ClickCell(0, CCarrelloDlg::kColQuantity);
    for (const int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        PressKey(key);
        EXPECT_TRUE(cart.isVisible());
        EXPECT_FALSE(grid->IsEditing());
    }

    TypeKeys("7");
    ASSERT_TRUE(grid->IsEditing());
    TypeKeys("5");
    PressKey(Qt::Key_Return);
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(grid->GetItemText(0, CCarrelloDlg::kColQuantity), "75");
    EXPECT_EQ(TotalShown(), "75");

    TypeKeys("9");
    ASSERT_TRUE(grid->IsEditing());
    PressKey(Qt::Key_Escape);
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(grid->GetItemText(0, CCarrelloDlg::kColQuantity), "75");
    EXPECT_TRUE(cart.isVisible());
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(CartWindowTest, TheQuantityTakesDigitsOnlyAndCodeAndBarcodeAreReadOnly) {
    WriteFile("carrello.dat", "1$A1$8001$3$");
    CCarrelloDlg& cart = OpenCart();
    CGridCtrl* grid = cart.GetGrid();
    ClickCell(0, CCarrelloDlg::kColQuantity);
    PressKey(Qt::Key_F2);
    ASSERT_TRUE(grid->IsEditing());
    // F2 opens the editor with the whole quantity selected; what is typed replaces it.
    TypeKeys("a1-b2 x");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(grid->GetItemText(0, CCarrelloDlg::kColQuantity), "12");
    EXPECT_EQ(TotalShown(), "12");

    for (const int column : {CCarrelloDlg::kColCode, CCarrelloDlg::kColBarcode}) {
        ClickCell(0, column);
        ClickCell(0, column);
        TypeKeys("9");
        PressKey(Qt::Key_F2);
        EXPECT_FALSE(grid->IsEditing());
    }
    const std::vector<CCartItem> expected = {{"A1", "8001", "12"}};
    EXPECT_EQ(cart.GetItems(), expected);
}

// The quantity is any run of digits, so the total is summed without a bound.
TEST_F(CartWindowTest, TheTotalOfHugeQuantitiesIsExact) {
    WriteFile("carrello.dat", "2$A1$8001$99999999999999999999$B2$8002$1$");
    OpenCart();
    EXPECT_EQ(TotalShown(), "100000000000000000000");
    TypeQuantity(1, "99999999999999999999");
    EXPECT_EQ(TotalShown(), "199999999999999999998");
    m_cart->AddItem("C3", "8003", "2");
    EXPECT_EQ(TotalShown(), "200000000000000000000");
    ClickCell(0, CCarrelloDlg::kColCode);
    ClickControl(*m_cart, CCarrelloDlg::kIdRemove);
    EXPECT_EQ(TotalShown(), "100000000000000000001");
}

TEST_F(CartWindowTest, RemoveTakesTheSelectedLineAndNothingWithoutOne) {
    WriteFile("carrello.dat", "3$A1$8001$3$B2$8002$4$C3$8003$5$");
    CCarrelloDlg& cart = OpenCart();
    ClickControl(cart, CCarrelloDlg::kIdRemove);
    EXPECT_EQ(cart.GetItems().size(), 3u);
    EXPECT_EQ(TotalShown(), "12");

    ClickCell(1, CCarrelloDlg::kColBarcode);
    ClickControl(cart, CCarrelloDlg::kIdRemove);
    const std::vector<CCartItem> left = {{"A1", "8001", "3"}, {"C3", "8003", "5"}};
    EXPECT_EQ(cart.GetItems(), left);
    EXPECT_EQ(TotalShown(), "8");
}

// A line that a search screen adds while the user is typing a quantity does not throw the
// typing away; a code that is already there gets a line of its own.
TEST_F(CartWindowTest, AddingALineKeepsAQuantityBeingTyped) {
    WriteFile("carrello.dat", "1$A1$8001$3$");
    CCarrelloDlg& cart = OpenCart();
    ClickCell(0, CCarrelloDlg::kColQuantity);
    TypeKeys("8");
    ASSERT_TRUE(cart.GetGrid()->IsEditing());
    cart.AddItem("A1", "8001", "2");
    const std::vector<CCartItem> expected = {{"A1", "8001", "8"}, {"A1", "8001", "2"}};
    EXPECT_EQ(cart.GetItems(), expected);
    EXPECT_EQ(TotalShown(), "10");
}

// Ctrl+A (or Shift+Home) while a quantity is being typed selects the typed text, as in any text
// field; the grid keeps its one selected line, and what is typed next replaces the quantity.
TEST_F(CartWindowTest, SelectingInTheQuantityEditorSelectsItsTextOnly) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifier modifier;
    };
    for (const Case c : {Case{Qt::Key_A, Qt::ControlModifier}, Case{Qt::Key_Home, Qt::ShiftModifier}}) {
        SCOPED_TRACE(QKeySequence(c.modifier | c.key).toString().toStdString());
        WriteFile("carrello.dat", "3$A1$8001$3$B2$8002$4$C3$8003$5$");
        CCarrelloDlg& cart = OpenCart();
        CGridCtrl* grid = cart.GetGrid();
        ClickCell(1, CCarrelloDlg::kColQuantity);
        TypeKeys("12");
        ASSERT_TRUE(grid->IsEditing());
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(editor);
        const auto selection = [grid] {
            QList<bool> cells;
            for (int row = 0; row < grid->RowCount(); ++row)
                for (int column = 0; column < grid->ColumnCount(); ++column) cells << grid->IsCellSelected(row, column);
            return cells;
        };
        const QList<bool> before = selection();
        ASSERT_LT(before.count(true), before.size());
        // As a keyboard sends it: the modifier goes down on its own first.
        QTest::keyClick(editor, c.key, c.modifier);

        ASSERT_TRUE(grid->IsEditing());
        EXPECT_EQ(QApplication::focusWidget(), editor);
        EXPECT_EQ(editor->selectedText(), "12");
        EXPECT_EQ(selection(), before);
        TypeKeys("7");
        PressKey(Qt::Key_Return);
        EXPECT_EQ(grid->GetItemText(1, CCarrelloDlg::kColQuantity), "7");
        EXPECT_EQ(TotalShown(), "15");
        CloseCartWindow();
    }
}

}  // namespace
