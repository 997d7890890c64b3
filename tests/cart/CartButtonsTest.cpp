// The two cart buttons of the search screens: into the shown cart window, else into the cart file.
#include <QDir>
#include <QPointer>
#include <QSet>
#include <QTest>

#include "CartWindowTest.h"
#include "FileSizeLimit.h"
#include "cart/CCarrelloDlg.h"
#include "cart/CCartFile.h"
#include "framework/CGridCtrl.h"
#include "framework/CScreenHelper.h"
#include "support/SearchScreenTest.h"

namespace {

using CartButtonsTest = SearchScreenTest;

// The first kit codes of the sample catalogue with barcodes of their shape.
std::vector<CCartItem> Kits(int count) {
    std::vector<CCartItem> items;
    for (int i = 0; i < count; ++i)
        items.emplace_back(QStringLiteral("KZT%1").arg(1100 + i, 5, 10, QLatin1Char('0')),
                           QStringLiteral("29200000%1").arg(i, 5, 10, QLatin1Char('0')), QString::number(i + 1));
    return items;
}

TEST_F(CartButtonsTest, TenPartsAddedWithNoCartOnShowAreAllInTheFileAndInTheCartOpenedAfter) {
    StubSearchScreen& screen = OpenScreen();
    const std::vector<CCartItem> kits = Kits(10);
    for (const CCartItem& kit : kits) {
        ShowArticle(kit.m_strCode, kit.m_strBarcode);
        AddToCart(kit.m_strQuantity);
    }
    EXPECT_EQ(ReadFile("carrello.dat"), CartFileText(kits));
    EXPECT_TRUE(ReadFile("carrello.dat").startsWith("10$"));
    ASSERT_TRUE(screen.Cart().GetCart());
    EXPECT_FALSE(screen.Cart().GetCart()->isVisible());

    ClickControl(screen, CCartButtons::kIdOpenCart);
    CCarrelloDlg* cart = screen.Cart().GetCart();
    ASSERT_TRUE(cart && cart->isVisible());
    EXPECT_EQ(cart->GetItems(), kits);
    EXPECT_EQ(cart->GetTotal().ToString(), "55");
    EXPECT_EQ(m_app.m_nUserDataAsked, 1);
    EXPECT_TRUE(m_boxes.Boxes().empty()) << m_boxes.Texts().join("; ").toStdString();
}

// The last run's cart that the start could not empty is not appended to: the first part added
// starts this run's cart.
TEST_F(CartButtonsTest, APartAddedOverACartFileTheStartCouldNotEmptyStartsANewCart) {
    WriteFile("carrello.dat", "2$A1$8001$3$B2$8002$4$");
    m_app.SetCartFileStale(true);
    OpenScreen();
    const std::vector<CCartItem> kits = Kits(2);
    for (const CCartItem& kit : kits) {
        ShowArticle(kit.m_strCode, kit.m_strBarcode);
        AddToCart(kit.m_strQuantity);
    }
    EXPECT_EQ(ReadFile("carrello.dat"), CartFileText(kits));
    EXPECT_FALSE(m_app.IsCartFileStale());
}

// While the cart is on show it is the cart: a part goes into it at once and into the file when
// the window closes; once it is closed, parts go to the file again and the next open shows all.
TEST_F(CartButtonsTest, APartAddedWhileTheCartIsShownAppearsAtOnceAndIsWrittenAtClose) {
    StubSearchScreen& screen = OpenScreen();
    ClickControl(screen, CCartButtons::kIdOpenCart);
    CCarrelloDlg* cart = screen.Cart().GetCart();
    ASSERT_TRUE(cart && cart->isVisible());
    ShowArticle("KZT01100", "2920000000018");
    AddToCart("2");
    const std::vector<CCartItem> first = {{"KZT01100", "2920000000018", "2"}};
    EXPECT_EQ(cart->GetItems(), first);
    EXPECT_EQ(ReadFile("carrello.dat"), QByteArray());

    ClickControl(*cart, CCarrelloDlg::kIdClose);
    EXPECT_EQ(ReadFile("carrello.dat"), CartFileText(first));
    ShowArticle("ZT10116", "2900000000017");
    AddToCart("5");
    const std::vector<CCartItem> both = {{"KZT01100", "2920000000018", "2"}, {"ZT10116", "2900000000017", "5"}};
    EXPECT_EQ(ReadFile("carrello.dat"), CartFileText(both));
    EXPECT_EQ(cart->GetItems(), first);  // hidden, and behind the file

    const QPointer<CCarrelloDlg> stale = cart;
    ClickControl(screen, CCartButtons::kIdOpenCart);
    SettleDeletions();
    EXPECT_TRUE(stale.isNull());
    ASSERT_TRUE(screen.Cart().GetCart());
    EXPECT_EQ(screen.Cart().GetCart()->GetItems(), both);
    EXPECT_EQ(ReadFile("carrello.dat"), CartFileText(both));  // the stale window was not written
}

TEST_F(CartButtonsTest, PartsAddedAfterTheCartWasClosedReachTheNextScreen) {
    StubSearchScreen& screen = OpenScreen();
    ClickControl(screen, CCartButtons::kIdOpenCart);
    ClickControl(*screen.Cart().GetCart(), CCarrelloDlg::kIdClose);
    ShowArticle("KZT01100", "2920000000018");
    AddToCart("1");
    ShowArticle("KZP03100", "2920000000100");
    AddToCart("4");
    CloseScreen();
    const std::vector<CCartItem> both = {{"KZT01100", "2920000000018", "1"}, {"KZP03100", "2920000000100", "4"}};
    EXPECT_EQ(ReadFile("carrello.dat"), CartFileText(both));

    StubSearchScreen& next = OpenScreen();
    ClickControl(next, CCartButtons::kIdOpenCart);
    ASSERT_TRUE(next.Cart().GetCart());
    EXPECT_EQ(next.Cart().GetCart()->GetItems(), both);
}

// Leaving the screen writes a shown cart, lines edited in the window included.
TEST_F(CartButtonsTest, LeavingTheScreenWritesTheShownCart) {
    WriteFile("carrello.dat", "1$A1$8001$3$");
    StubSearchScreen& screen = OpenScreen();
    ClickControl(screen, CCartButtons::kIdOpenCart);
    screen.Cart().GetCart()->AddItem("B2", "8002", "4");
    CloseScreen();
    EXPECT_EQ(ReadFile("carrello.dat"), "2$A1$8001$3$B2$8002$4$");
}

TEST_F(CartButtonsTest, WithNothingOnShowAddToCartSaysSoAfterTheUserDataCheck) {
    WriteFile("carrello.dat", "1$A1$8001$3$");
    StubSearchScreen& screen = OpenScreen();
    ShowArticle("", "2920000000018");
    const std::shared_ptr<bool> asked = AnswerQuantity("1");
    ClickControl(screen, CCartButtons::kIdAddToCart);
    EXPECT_EQ(m_app.m_nUserDataAsked, 1);
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].text, "No item has been selected");
    EXPECT_EQ(m_boxes.Boxes()[0].caption, "Pravello");
    EXPECT_FALSE(*asked);
    EXPECT_EQ(screen.Cart().GetCart(), nullptr);
    EXPECT_EQ(ReadFile("carrello.dat"), "1$A1$8001$3$");
}

TEST_F(CartButtonsTest, APartWithoutBarcodeGoesInWithItsCodeAsBarcode) {
    OpenScreen();
    ShowArticle("KZTWP01112", "");
    AddToCart("2");
    EXPECT_EQ(ReadFile("carrello.dat"), "1$KZTWP01112$KZTWP01112$2$");
}

// A quantity left empty is taken as it is and counts nothing; a cancelled quantity adds
// nothing, and the cart window made for it stays hidden.
TEST_F(CartButtonsTest, TheQuantityDialogDecidesWhatGoesIn) {
    StubSearchScreen& screen = OpenScreen();
    ShowArticle("KZT01100", "2920000000018");
    const std::shared_ptr<bool> cancelled = AnswerQuantity("7", false);
    ClickControl(screen, CCartButtons::kIdAddToCart);
    EXPECT_TRUE(*cancelled);
    EXPECT_EQ(ReadFile("carrello.dat"), QByteArray());
    ASSERT_TRUE(screen.Cart().GetCart());
    EXPECT_FALSE(screen.Cart().GetCart()->isVisible());

    AddToCart("");
    EXPECT_EQ(ReadFile("carrello.dat"), "1$KZT01100$2920000000018$0$");
    ClickControl(screen, CCartButtons::kIdOpenCart);
    EXPECT_EQ(screen.Cart().GetCart()->GetTotal().ToString(), "0");
    EXPECT_EQ(m_app.m_nUserDataAsked, 1);
}

// A cart file that cannot take the new line says so and keeps what it held; the part is not
// taken as added.
TEST_F(CartButtonsTest, AnAppendThatCannotBeWrittenWarnsAndKeepsTheCart) {
    WriteFile("carrello.dat", "1$A1$8001$3$");
    StubSearchScreen& screen = OpenScreen();
    ShowArticle("KZT01100", "2920000000018");
    {
        const FileSizeLimit limit(16);
        ASSERT_TRUE(limit.IsSet());
        AddToCart("2");
    }
    ASSERT_EQ(m_boxes.Boxes().size(), 1u) << m_boxes.Texts().join("; ").toStdString();
    EXPECT_TRUE(m_boxes.Boxes()[0].text.startsWith(CCarrelloDlg::WriteErrorMessage("carrello.dat", QString())))
        << m_boxes.Texts()[0].toStdString();
    EXPECT_EQ(m_boxes.Boxes()[0].caption, "Warning");
    EXPECT_EQ(ReadFile("carrello.dat"), "1$A1$8001$3$");

    // A cart file that cannot even be read is never written over.
    ASSERT_TRUE(QFile::remove(Path("carrello.dat")));
    ASSERT_TRUE(QDir(CatalogueDir()).mkdir("carrello.dat"));
    m_boxes.Clear();
    AddToCart("2");
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_TRUE(m_boxes.Boxes()[0].text.startsWith(CCarrelloDlg::WriteErrorMessage("carrello.dat", QString())));
    EXPECT_TRUE(QFileInfo(Path("carrello.dat")).isDir());
    ClickControl(screen, CCartButtons::kIdOpenCart);
    EXPECT_TRUE(screen.Cart().GetCart()->GetItems().empty());
}

// Lines that with `last` after them make a cart file of exactly `bytes`.
std::vector<CCartItem> LinesEndingAt(qint64 bytes, const CCartItem& last) {
    const int kLineBytes = 24;
    std::vector<CCartItem> items;
    for (qint64 i = 0; i < bytes / kLineBytes - 16; ++i)
        items.emplace_back(QStringLiteral("A%1").arg(i, 6, 10, QLatin1Char('0')),
                           QStringLiteral("8%1").arg(i, 12, 10, QLatin1Char('0')), QStringLiteral("1"));
    items.push_back(last);
    const qint64 missing = bytes - CCartFile::Encode(items).size();
    items.front().m_strCode += QString(static_cast<qsizetype>(missing), QLatin1Char('X'));
    return items;
}

// A cart file just under its cap takes the add that still fits, and the cart opened after shows
// it with the rest; the add that would take the file over the cap is refused in the interface
// language before anything is written, with the cart on show or not.
TEST_F(CartButtonsTest, AnAddThatWouldTakeTheCartFileOverItsCapIsRefusedInTheUsersLanguage) {
    const CCartItem fits{"KZT01100", "2920000000018", "2"};
    const std::vector<CCartItem> acknowledged = LinesEndingAt(CCartFile::kMaxBytes, fits);
    WriteFile("carrello.dat", CCartFile::Encode({acknowledged.begin(), acknowledged.end() - 1}));
    StubSearchScreen& screen = OpenScreen();
    ShowArticle(fits.m_strCode, fits.m_strBarcode);
    AddToCart(fits.m_strQuantity);
    EXPECT_TRUE(m_boxes.Boxes().empty()) << m_boxes.Texts().join("; ").toStdString();
    const QByteArray atTheCap = ReadFile("carrello.dat");
    ASSERT_EQ(atTheCap.size(), CCartFile::kMaxBytes);

    QStringList refusals;
    for (const int language : {21, 25}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(m_app.m_languageManager.SetLanguage(language));
        m_boxes.Clear();
        ShowArticle("ZT10116", "2900000000017");
        AddToCart("5");
        ASSERT_EQ(m_boxes.Boxes().size(), 1u);
        EXPECT_EQ(m_boxes.Boxes()[0].text, m_app.LoadString(CCartButtons::kCartFullId));
        EXPECT_EQ(m_boxes.Boxes()[0].caption, "Warning");
        EXPECT_EQ(ReadFile("carrello.dat"), atTheCap) << "the refused add wrote the file";
        refusals << m_boxes.Boxes()[0].text;
    }
    ASSERT_TRUE(m_app.m_languageManager.SetLanguage(9));
    refusals << m_app.LoadString(CCartButtons::kCartFullId);
    EXPECT_EQ(refusals.size(), 3);
    EXPECT_EQ(QSet<QString>(refusals.begin(), refusals.end()).size(), 3) << "a refusal not in its language";
    EXPECT_FALSE(refusals.contains(QString()));

    m_boxes.Clear();
    ClickControl(screen, CCartButtons::kIdOpenCart);
    CCarrelloDlg* cart = screen.Cart().GetCart();
    ASSERT_TRUE(cart && cart->isVisible());
    EXPECT_TRUE(cart->GetItems() == acknowledged) << "the cart does not show every line added";
    EXPECT_TRUE(m_boxes.Boxes().empty()) << m_boxes.Texts().join("; ").toStdString();
    AddToCart("5");
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].text, m_app.LoadString(CCartButtons::kCartFullId));
    ClickControl(*cart, CCarrelloDlg::kIdClose);
    EXPECT_EQ(ReadFile("carrello.dat"), atTheCap);
}

// The vehicle screens take the code and barcode from the selected row of their parts grid.
TEST_F(CartButtonsTest, TheSelectedGridRowIsThePartOnShow) {
    StubSearchScreen& screen = OpenScreen();
    CGridCtrl grid;
    grid.Create(CScreenHelper::Rect(10, 300, 840, 500), &screen, 1013);
    grid.SetListMode(true);
    grid.SetSingleRowSelection(true);
    grid.SetRowCount(3);
    grid.SetColumnCount(8);
    for (int row = 0; row < 3; ++row) {
        grid.SetItemText(row, 3, QStringLiteral("CODE%1").arg(row));
        grid.SetItemText(row, 7, QStringLiteral("BAR%1").arg(row));
    }
    EXPECT_TRUE(CCartButtons::SelectedRowArticle(&grid, 3, 7).m_strCode.isEmpty());
    grid.SetFocusCell(1, 1);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, grid.CellRect(1, 1).center());
    const CCartButtons::Article article = CCartButtons::SelectedRowArticle(&grid, 3, 7);
    EXPECT_EQ(article.m_strCode, "CODE1");
    EXPECT_EQ(article.m_strBarcode, "BAR1");
}

}  // namespace
