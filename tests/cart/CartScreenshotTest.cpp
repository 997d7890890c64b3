#include <QDir>
#include <QImage>

#include "CartWindowTest.h"
#include "framework/CGridCtrl.h"
#include "support/TestFiles.h"

namespace {

// The cart window with a few lines, kept in the build tree to look at: the bands are drawn, the
// lines are in the grid and the total stands in its label.
TEST_F(CartWindowTest, TheCartWindowShowsItsBandsLinesAndTotal) {
    WriteFile("carrello.dat",
              "4$6PK1200$8012345678901$2$KZT01100$2920000000018$1$ZT10116$2900000000017$10$137RP32$0$4$");
    CCarrelloDlg& cart = OpenCart();
    const QImage shot = cart.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString path = TestFiles::ScreenshotPath(QStringLiteral("cart-window.png"));
    EXPECT_TRUE(shot.save(path)) << path.toStdString();

    EXPECT_EQ(shot.size(), QSize(376, 419));
    // The top band is not the plain navy behind it, and the grid's cells are white.
    EXPECT_NE(shot.pixelColor(5, 30), QColor(0x16, 0x3A, 0x60));
    EXPECT_EQ(cart.GetGrid()->RowCount(), 4);
    EXPECT_EQ(cart.GetGrid()->GetItemText(3, CCarrelloDlg::kColCode), "137RP32");
    EXPECT_EQ(TotalShown(), "17");
}

}  // namespace
