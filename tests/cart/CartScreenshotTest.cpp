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

// The bottom band with the total is the window's last strip, at the design resolution and at
// another: under it is neither the navy behind the bands nor the grid's frame, and the window
// cannot be resized, so a window manager adds no resize handle under it either.
TEST_F(CartWindowTest, TheFooterBandEndsAtTheWindowsBottomEdge) {
    for (const int dpi : {96, 120}) {
        SCOPED_TRACE(dpi);
        m_metrics.SetLogicalDpi(dpi);
        WriteFile("carrello.dat", "1$6PK1200$8012345678901$2$");
        CCarrelloDlg& cart = OpenCart();
        EXPECT_EQ(cart.minimumSize(), cart.maximumSize());
        EXPECT_EQ(cart.size(), cart.minimumSize());
        EXPECT_FALSE(cart.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QWidget* band = cart.Control(1069);
        ASSERT_TRUE(band);
        EXPECT_EQ(band->geometry(), QRect(0, cart.height() - band->height(), cart.width(), band->height()));

        const QImage shot = cart.grab().toImage().convertToFormat(QImage::Format_RGB32);
        shot.save(TestFiles::ScreenshotPath(QStringLiteral("cart-window-%1dpi.png").arg(dpi)));
        const QImage ownBand = band->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int up = 1; up <= 8; ++up)
            for (const int x : {2, 60, 180, 370})
                EXPECT_EQ(shot.pixel(x, shot.height() - up), ownBand.pixel(x, ownBand.height() - up))
                    << x << ", " << up;
        CloseCartWindow();
    }
}

}  // namespace
