/*
 * Checks where the backdrop picture lands and what surrounds it, first by arithmetic alone and
 * then on a rendered window. The second test fixes the screen size before it creates the window,
 * then holds the view's rectangle and single pixels of a screenshot against the same centring sum.
 */
#include <gtest/gtest.h>
#include <QImage>

#include "framework/CBackgroundDlg.h"
#include "platform/PictureView.h"
#include "platform/TaskbarEntry.h"
#include "support/MenuTest.h"

namespace {

TEST(BackdropPicture, IsCentredOnTheWholeScreen) {
    struct Case {
        QSize picture, screen;
        QPoint origin;
    };
    // Each origin is half of screen minus picture, negative for a larger picture: (1024 - 1600) /
    // 2 = -288. An odd difference loses its half: (1024 - 301) / 2 gives 361.
    const Case cases[] = {
        {{300, 200}, {1024, 768}, {362, 284}}, {{1600, 1200}, {1024, 768}, {-288, -216}},
        {{850, 605}, {850, 605}, {0, 0}},      {{301, 201}, {1024, 768}, {361, 283}},
        {{0, 0}, {1280, 1024}, {640, 512}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture.width() << " x " << c.picture.height());
        EXPECT_EQ(CBackgroundDlg::PictureOrigin(c.picture, c.screen), c.origin);
    }
}

class BackdropTest : public MenuTest {};

// On a screen larger than the picture the backdrop colour shows round it, the picture stands at
// the centre of the screen, not of the shorter window, and the window has no frame of its own.
TEST_F(BackdropTest, ShowsItsColourAndThePictureCentredOnTheScreen) {
    m_metrics.SetScreenSize(QSize(2000, 1500));
    CBackgroundDlg backdrop;
    backdrop.Create();
    backdrop.setGeometry(0, 0, 2000, 1500 - 28);
    ASSERT_NE(backdrop.GetPicture(), nullptr);
    EXPECT_EQ(backdrop.m_cxScreen, 2000);
    EXPECT_EQ(backdrop.m_cyScreen, 1500);
    EXPECT_TRUE(backdrop.windowFlags().testFlag(Qt::FramelessWindowHint));
    // Window types share bits, so the type is compared whole under the mask: Qt::SplashScreen
    // contains the bits of Qt::Tool too.
    EXPECT_EQ(backdrop.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_FALSE(platform::TaskbarEntry::Has(&backdrop));

    const QImage picture(QStringLiteral(":/backdrop/backdrop.jpg"));
    ASSERT_FALSE(picture.isNull());
    const QPoint origin((2000 - picture.width()) / 2, (1500 - picture.height()) / 2);
    ASSERT_EQ(backdrop.GetView()->PictureRect(), QRect(origin, picture.size()));

    const QImage shot = Screenshot(&backdrop, QStringLiteral("backdrop"));
    ASSERT_EQ(shot.size(), QSize(2000, 1472));
    const QColor slate(0x63, 0x78, 0x93);
    // Two of the points lie one pixel outside the left and top edges, where a picture drawn one
    // pixel too far left or up would show.
    for (const QPoint at :
         {QPoint(5, 5), QPoint(origin.x() - 1, 700), QPoint(1999, 1471), QPoint(1000, origin.y() - 1)})
        EXPECT_EQ(shot.pixelColor(at), slate) << at.x() << ", " << at.y();
    const QImage expected = picture.convertToFormat(QImage::Format_RGB32);
    for (const QPoint at : {QPoint(0, 0), QPoint(picture.width() / 2, picture.height() / 2),
                            QPoint(picture.width() - 1, picture.height() / 3)})
        EXPECT_EQ(shot.pixel(origin + at), expected.pixel(at)) << at.x() << ", " << at.y();
}

}  // namespace
