/*
 * Drives the cart through clicks on the vehicle screen and checks the messages shown and the exact
 * bytes of the cart file. A test opens a screen on a vehicle, selects a part in the grid and
 * presses the add button, giving a quantity. While the cart window is open, added parts are held
 * there and reach the file only when the window goes.
 */
#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "VehicleScreenTest.h"
#include "cart/CCarrelloDlg.h"
#include "cart/CCartButtons.h"
#include "cart/CQuantitaDlg.h"
#include "framework/CGridCtrl.h"
#include "framework/CImageButton.h"
#include "framework/CLinkLabel.h"
#include "platform/ComboBox.h"
#include "platform/Edit.h"

namespace {

class CartTest : public VehicleScreenTest {
protected:
    // GoogleTest builds a new fixture for each test and runs its constructor before SetUp, so the
    // cart file is already empty when the set-up begins.
    CartTest() { WriteCartFile(QByteArray()); }

    // The order matters: the maker is chosen first, and the vehicle row is then clicked in the
    // grid.
    void OpenVehicle(int screenId, const QString& maker, const QStringList& vehicle) {
        CVehicleSearchDlg* screen = Open(screenId);
        Choose(screen->GetMakerList(), maker);
        ClickRow(screen->GetVehicleGrid(), vehicle);
    }

    void SelectPart(const QString& code) {
        // Column 3 holds the part codes. A code that is not listed gives -1 and fails below, but
        // the assertion leaves only this helper, and the calling test goes on.
        const int row = static_cast<int>(ColumnTexts(m_pScreen->GetPartsGrid(), 3).indexOf(code));
        ASSERT_GE(row, 0) << code.toStdString();
        // Column 1 selects the part; a click in column 0 can jump to another screen, as the last
        // test uses.
        ClickCell(m_pScreen->GetPartsGrid(), row, 1);
    }

    QString AddToCart(const QString& digits) {
        return AddToCartWith(m_pScreen->GetCartButtons()->GetAddButton(), digits);
    }
};

TEST_F(CartTest, AddToCartPutsTheSelectedPartWithItsBarcodeIntoTheCartFile) {
    OpenVehicle(144, QStringLiteral("Vellani"), {"Aletta", "1.4 (VL140)", "01/2001 - 12/2005"});
    SelectPart(QStringLiteral("ZT10100"));
    const QString message = AddToCart(QStringLiteral("3"));
    EXPECT_EQ(message, m_pApp->LoadString(2077) + QStringLiteral("ZT10100"));
    SelectPart(QStringLiteral("113RT27"));
    AddToCart(QStringLiteral("12"));
    // The file starts with the number of parts, then has code, barcode and quantity for each,
    // every field closed by a $. Two parts give 2$, then ZT10100 with quantity 3 and 113RT27 with
    // 12, in the order they were added.
    EXPECT_EQ(CartFile(), QByteArray("2$ZT10100$2900000000971$3$113RT27$2900000000100$12$"));
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(CartTest, APartWithoutBarcodeGoesIntoTheCartWithItsCode) {
    OpenVehicle(156, QStringLiteral("Vellani"), {"Pavena", "1.9 D (VL1902)", "06/1998 - 03/2004"});
    SelectPart(QStringLiteral("3PK1450"));
    // Makes sure the sample part really has an empty barcode cell, without which the check below
    // would prove nothing.
    ASSERT_EQ(RowTexts(m_pScreen->GetPartsGrid(), ColumnTexts(m_pScreen->GetPartsGrid(), 3).indexOf("3PK1450"))[7],
              QString());
    AddToCart(QStringLiteral("1"));
    // The code stands twice: once as itself and once in the barcode's place.
    EXPECT_EQ(CartFile(), QByteArray("1$3PK1450$3PK1450$1$"));
}

TEST_F(CartTest, WithoutASelectedPartAddToCartSaysSoAndChangesNothing) {
    OpenVehicle(158, QStringLiteral("Hallenberg"), {"HLX 40.640 Service Chassis", "16.0 D (HL1609)", "01/2015 -"});
    // Clicks the button directly, since a message is expected here and no quantity is to be
    // entered.
    Click(m_pScreen->GetCartButtons()->GetAddButton());
    EXPECT_EQ(m_boxes.Texts(), QStringList{m_pApp->LoadString(2087)});
    EXPECT_EQ(CartFile(), QByteArray());
}

// The captions beside the cart buttons answer a click as their buttons do.
TEST_F(CartTest, TheCaptionsBesideTheCartButtonsPressThem) {
    OpenVehicle(144, QStringLiteral("Vellani"), {"Aletta", "1.4 (VL140)", "01/2001 - 12/2005"});
    auto* addCaption = m_pScreen->ControlAs<CLinkLabel>(2070);
    auto* openCaption = m_pScreen->ControlAs<CLinkLabel>(2067);
    ASSERT_TRUE(addCaption && openCaption);
    EXPECT_EQ(addCaption->GetText(), m_pApp->LoadString(2070));

    QTest::mouseClick(addCaption, Qt::LeftButton, {}, addCaption->rect().center());
    EXPECT_EQ(m_boxes.Texts(), QStringList{m_pApp->LoadString(2087)}) << "nothing is selected yet";

    // mouseClick delivers the event straight to the caption, even if another control covered it;
    // this check shows that a real click at that point would reach it.
    ASSERT_EQ(m_pScreen->childAt(openCaption->geometry().center()), openCaption);
    QTest::mouseClick(openCaption, Qt::LeftButton, {}, openCaption->rect().center());
    // A QPointer becomes null when its window is destroyed, so testing it never touches a deleted
    // cart.
    const QPointer<CCarrelloDlg> cart = m_pScreen->GetCartButtons()->GetCart();
    ASSERT_TRUE(cart);
    EXPECT_TRUE(cart->isVisible());
}

TEST_F(CartTest, AJumpWhileTheCartIsShownWritesTheCartFirst) {
    OpenVehicle(144, QStringLiteral("Vellani"), {"Aletta", "1.4 (VL140)", "01/2001 - 12/2005"});
    // The cart is opened before the part is added, so the new part goes to the window and not to
    // the file.
    Click(m_pScreen->GetCartButtons()->GetOpenButton());
    const QPointer<CCarrelloDlg> cart = m_pScreen->GetCartButtons()->GetCart();
    ASSERT_TRUE(cart && cart->isVisible());
    SelectPart(QStringLiteral("ZW50102"));
    AddToCart(QStringLiteral("2"));
    // The shown window is the cart; the file follows when the window goes.
    EXPECT_EQ(CartFile(), QByteArray());
    // Column 0 of this part starts the jump to screen 167; by the time the click returns, the cart
    // must be written and its window gone.
    ClickCell(m_pScreen->GetPartsGrid(), static_cast<int>(ColumnTexts(m_pScreen->GetPartsGrid(), 3).indexOf("ZW50102")),
              0);
    EXPECT_EQ(m_pApp->m_nNextScreen, 167);
    EXPECT_EQ(CartFile(), QByteArray("1$ZW50102$2900000001473$2$"));
    EXPECT_FALSE(m_pScreen->GetCartButtons()->GetCart());
}

}  // namespace
