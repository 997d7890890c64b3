// The cart window and the cart file: what is loaded is what the user had, and what the user
// leaves in the window is what the next window shows.
#include <QDir>
#include <QTest>

#include "CartWindowTest.h"
#include "cart/CCartFile.h"
#include "cart/CCartTotal.h"
#include "framework/CGridCtrl.h"

namespace {

struct RoundTripCase {
    const char* name;
    QByteArray file;
    std::vector<CCartItem> items;
};

std::vector<RoundTripCase> RoundTripCases() {
    return {
        {"empty file", "", {}},
        {"no lines", "0$", {}},
        {"one line", "1$A1$8001$3$", {{"A1", "8001", "3"}}},
        {"a dollar inside values", "2$A\\$1$80\\$01$3$B2$0$4$", {{"A$1", "80$01", "3"}, {"B2", "", "4"}}},
        {"300 lines", CartFileText(NumberedItems(300)), NumberedItems(300)},
        {"100,000 lines", CartFileText(NumberedItems(100000)), NumberedItems(100000)},
    };
}

// Loading shows the file's lines and their total; the user then changes the first quantity and
// removes the last line, closes the window, and the next window shows exactly that.
TEST_F(CartWindowTest, WhatTheUserLeavesInTheCartComesBackWhole) {
    for (const RoundTripCase& c : RoundTripCases()) {
        SCOPED_TRACE(c.name);
        WriteFile("carrello.dat", c.file);
        CCarrelloDlg& cart = OpenCart();
        EXPECT_EQ(cart.GetItems(), c.items);
        EXPECT_EQ(TotalShown(), CCartTotal::Of(c.items).ToString());

        std::vector<CCartItem> left = c.items;
        if (!left.empty()) {
            TypeQuantity(0, "42");
            left.front().m_strQuantity = "42";
        }
        if (left.size() > 1) {
            ClickCell(static_cast<int>(left.size()) - 1, CCarrelloDlg::kColCode);
            ClickControl(cart, CCarrelloDlg::kIdRemove);
            left.pop_back();
        }
        EXPECT_EQ(cart.GetItems(), left);
        EXPECT_EQ(TotalShown(), CCartTotal::Of(left).ToString());

        ClickControl(cart, CCarrelloDlg::kIdClose);
        EXPECT_FALSE(cart.isVisible());
        EXPECT_EQ(ReadFile("carrello.dat"), CartFileText(left));

        CCarrelloDlg& again = OpenCart();
        EXPECT_EQ(again.GetItems(), left);
        EXPECT_EQ(TotalShown(), CCartTotal::Of(left).ToString());
        CloseCartWindow();
        EXPECT_TRUE(m_boxes.Boxes().empty()) << m_boxes.Texts().join("; ").toStdString();
    }
}

TEST_F(CartWindowTest, ADamagedCartFileShowsTheLinesReadAfterOneWarning) {
    WriteFile("carrello.dat", "3$A1$8001$3$B2$8002$4$");
    CCarrelloDlg& cart = OpenCart();
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].text, "Errore nel file carrello.dat");
    EXPECT_EQ(m_boxes.Boxes()[0].caption, "Warning");
    const std::vector<CCartItem> read = {{"A1", "8001", "3"}, {"B2", "8002", "4"}};
    EXPECT_EQ(cart.GetItems(), read);
    EXPECT_EQ(TotalShown(), "7");
}

// Files that are no cart the user keyed in: one warning, and only whole lines that were read.
TEST_F(CartWindowTest, ACartFileOfRandomBytesOrOverTheSizeCapIsReportedAsDamaged) {
    QByteArray oversized = CartFileText(NumberedItems(10));
    const std::vector<CCartItem> filler = NumberedItems(1);
    const QByteArray line = CartFileText(filler).mid(2);  // "P001$80...$1$" without the count
    while (oversized.size() <= CCartFile::kMaxBytes) oversized += line;
    struct Case {
        const char* name;
        QByteArray file;
        size_t firstLinesShown;  // lines that must be the first ten numbered ones
    };
    const Case cases[] = {
        {"random bytes", QByteArray("\x93\xfe\x11Zq\x8a\xc3(\x7f\x02\xe9", 11), 0},
        {"random bytes with separators", QByteArray("\xb1$\x9c\x04$$\xf0\x9f$", 9), 0},
        {"over the size cap", oversized, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes.Clear();
        WriteFile("carrello.dat", c.file);
        CCarrelloDlg& cart = OpenCart();
        ASSERT_EQ(m_boxes.Texts(), QStringList{"Errore nel file carrello.dat"});
        EXPECT_EQ(m_boxes.Boxes()[0].caption, "Warning");
        const std::vector<CCartItem> items = cart.GetItems();
        ASSERT_GE(items.size(), c.firstLinesShown);
        const std::vector<CCartItem> numbered = NumberedItems(static_cast<int>(c.firstLinesShown));
        EXPECT_EQ(std::vector<CCartItem>(items.begin(), items.begin() + c.firstLinesShown), numbered);
        if (c.firstLinesShown == 0) {
            EXPECT_TRUE(items.empty());
        } else {
            EXPECT_LT(CartFileText(items).size(), CCartFile::kMaxBytes + 1);
            for (size_t i = c.firstLinesShown; i < items.size(); ++i) ASSERT_EQ(items[i], filler[0]) << i;
        }
        EXPECT_EQ(TotalShown(), CCartTotal::Of(items).ToString());
        CloseCartWindow();
    }
}

// The start could not empty the file (a read-only catalogue folder) and has said so: the last
// run's lines are not this order, and once the window has saved, the file is this run's cart.
TEST_F(CartWindowTest, ACartFileTheStartCouldNotEmptyOpensAnEmptyCart) {
    WriteFile("carrello.dat", "2$A1$8001$3$B2$8002$4$");
    m_app.SetCartFileStale(true);
    CCarrelloDlg& cart = OpenCart();
    EXPECT_TRUE(cart.GetItems().empty());
    EXPECT_EQ(TotalShown(), "0");
    EXPECT_TRUE(m_boxes.Boxes().empty());

    cart.AddItem("C3", "8003", "5");
    ClickControl(cart, CCarrelloDlg::kIdClose);
    EXPECT_EQ(ReadFile("carrello.dat"), "1$C3$8003$5$");
    EXPECT_FALSE(m_app.IsCartFileStale());
    CCarrelloDlg& again = OpenCart();
    EXPECT_EQ(again.GetItems(), (std::vector<CCartItem>{{"C3", "8003", "5"}}));
}

TEST_F(CartWindowTest, AMissingCartFileOpensAnEmptyCartSilently) {
    QFile::remove(Path("carrello.dat"));
    CCarrelloDlg& cart = OpenCart();
    EXPECT_TRUE(cart.GetItems().empty());
    EXPECT_EQ(TotalShown(), "0");
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

// A quantity emptied or edited to 0 is kept as an empty cell and counts nothing.
TEST_F(CartWindowTest, AQuantityOfZeroComesBackEmptyAndCountsNothing) {
    WriteFile("carrello.dat", "2$A1$8001$3$B2$8002$4$");
    CCarrelloDlg& cart = OpenCart();
    TypeQuantity(1, "0");
    EXPECT_EQ(TotalShown(), "3");
    ASSERT_TRUE(cart.OnClose());
    EXPECT_EQ(ReadFile("carrello.dat"), "2$A1$8001$3$B2$8002$0$");
    CCarrelloDlg& again = OpenCart();
    const std::vector<CCartItem> expected = {{"A1", "8001", "3"}, {"B2", "8002", ""}};
    EXPECT_EQ(again.GetItems(), expected);
    EXPECT_EQ(TotalShown(), "3");
}

// While the window is hidden the file is the cart (add-to-cart writes there): closing a hidden
// window, as a screen does before deleting it, leaves the file alone.
TEST_F(CartWindowTest, OnlyAShownWindowWritesTheCartFile) {
    WriteFile("carrello.dat", "1$A1$8001$3$");
    CCarrelloDlg& hidden = OpenCart(false);
    WriteFile("carrello.dat", "2$A1$8001$3$B2$8002$4$");
    EXPECT_TRUE(hidden.OnClose());
    EXPECT_EQ(ReadFile("carrello.dat"), "2$A1$8001$3$B2$8002$4$");

    CCarrelloDlg& shown = OpenCart();
    shown.AddItem("C3", "8003", "5");
    EXPECT_EQ(ReadFile("carrello.dat"), "2$A1$8001$3$B2$8002$4$");  // the window is the cart now
    EXPECT_TRUE(shown.OnClose());
    EXPECT_EQ(ReadFile("carrello.dat"), "3$A1$8001$3$B2$8002$4$C3$8003$5$");
    WriteFile("carrello.dat", "0$");
    EXPECT_TRUE(shown.OnClose());  // hidden now: no second write
    EXPECT_EQ(ReadFile("carrello.dat"), "0$");
}

// A cart file that cannot be replaced (here a folder stands in its place) keeps the window on
// show with the user's lines, so that nothing is lost; once it can be written, closing works.
TEST_F(CartWindowTest, ACartThatCannotBeWrittenStaysOnShow) {
    WriteFile("carrello.dat", "1$A1$8001$3$");
    CCarrelloDlg& cart = OpenCart();
    cart.AddItem("B2", "8002", "4");
    ASSERT_TRUE(QFile::remove(Path("carrello.dat")));
    ASSERT_TRUE(QDir(CatalogueDir()).mkdir("carrello.dat"));

    ClickControl(cart, CCarrelloDlg::kIdClose);
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_TRUE(m_boxes.Boxes()[0].text.startsWith(CCarrelloDlg::WriteErrorMessage("carrello.dat", QString())))
        << m_boxes.Texts()[0].toStdString();
    EXPECT_EQ(m_boxes.Boxes()[0].caption, "Warning");
    EXPECT_TRUE(cart.isVisible());
    EXPECT_EQ(cart.GetItems().size(), 2u);

    ASSERT_TRUE(QDir(CatalogueDir()).rmdir("carrello.dat"));
    ClickControl(cart, CCarrelloDlg::kIdClose);
    EXPECT_FALSE(cart.isVisible());
    EXPECT_EQ(ReadFile("carrello.dat"), "2$A1$8001$3$B2$8002$4$");
}

}  // namespace
