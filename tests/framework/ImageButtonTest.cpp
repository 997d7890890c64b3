/*
 * Tests a picture button by moving and clicking the mouse through its parent window and then
 * reading single pixels of a screenshot of that window. The colour found tells which picture was
 * drawn: red for pointer-over, blue for normal, and the parent's green where the button is
 * transparent. MakeButton sets up the common button; the tests then change its pictures, colours,
 * lock or caption and look again.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <vector>

#include "FrameworkTest.h"
#include "framework/CImageButton.h"
#include "platform/Dialog.h"
#include "platform/ToolTipText.h"

namespace {

const QColor kGreen(0, 160, 0);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
// The button stands at (40, 30); its 20 x 20 pictures hold a 10 x 10 square at (5, 5), so the
// square covers (45, 35) to (54, 44) of the window and the rest of the button is transparent.
const QPoint kButtonAt(40, 30);
// This is (10, 10) within the button, inside the square's range of 5 to 14; the corner point below
// is (1, 1) and lies outside it.
const QPoint kOnSquare(50, 40);
const QPoint kOnTransparentCorner(41, 31);
const QPoint kAway(150, 80);

class ImageButtonTest : public FrameworkTest {
protected:
    ImageButtonTest() {
        m_window.resize(200, 100);
        SetBackground(kGreen);
        m_other.setGeometry(150, 10, 30, 20);
        m_other.setParent(&m_window);
    }

    void SetBackground(const QColor& colour) {
        QPalette palette = m_window.palette();
        palette.setColor(QPalette::Window, colour);
        m_window.setPalette(palette);
        m_window.setAutoFillBackground(true);
    }

    // A button as the screens make it: both pictures, white transparent, region cut out.
    void MakeButton(int normal = kBlueSquare, bool region = true) {
        // The rectangle starts with no size. SizeToContent takes the size from the pictures, so
        // they have to be loaded before it, and the region is cut only once both are in place.
        m_button.Create(QString(), QRect(kButtonAt, QSize(0, 0)), &m_window, kRedSquare);
        m_button.LoadBitmaps(kRedSquare, kWhiteKey, normal, kWhiteKey);
        m_button.SizeToContent();
        m_button.EnableBorder(false);
        m_button.EnableFlatFocus(false);
        if (region) {
            m_button.EnableTransparency();
            m_button.SetRegionFromBitmap();
        }
    }

    // Grabs the window anew on each call, so it shows the state at that moment, with the parent
    // visible through the button's transparent parts.
    QColor PixelAt(QPoint point) { return Screenshot(&m_window).pixelColor(point); }

    // The window must stay declared first. Members are destroyed in reverse order, so its two
    // child widgets detach themselves before it goes; otherwise it would delete them as its
    // children although they are members.
    platform::Dialog m_window;
    QWidget m_other;
    CImageButton m_button;
};

TEST_F(ImageButtonTest, ClicksOnTransparentPixelsDoNotReachTheButton) {
    MakeButton();
    QSignalSpy clicks(&m_button, &QAbstractButton::clicked);
    ClickAt(&m_window, kOnTransparentCorner);
    EXPECT_EQ(clicks.count(), 0);
    ClickAt(&m_window, kOnSquare);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(ImageButtonTest, SameBitmapWithAnotherKeyColourLosesThatColour) {
    MakeButton();
    EXPECT_EQ(PixelAt(kOnSquare), kBlue);
    // The same blue square again, now with blue as its key: the square itself turns transparent.
    const unsigned blueKey = 0xFF0000;
    // Colours have red in the low byte, so 0xFF0000 is blue. The key belongs to each load: going
    // back to the white key afterwards must bring the square back.
    m_button.LoadBitmaps(kRedSquare, kWhiteKey, kBlueSquare, blueKey);
    EXPECT_EQ(PixelAt(kOnSquare), kGreen);
    m_button.LoadBitmaps(kRedSquare, kWhiteKey, kBlueSquare, kWhiteKey);
    EXPECT_EQ(PixelAt(kOnSquare), kBlue);
}

TEST_F(ImageButtonTest, WithoutRegionTheWholeButtonClicks) {
    MakeButton(kBlueSquare, false);
    QSignalSpy clicks(&m_button, &QAbstractButton::clicked);
    ClickAt(&m_window, kOnTransparentCorner);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(ImageButtonTest, DoubleClickGivesTwoClicksAndTheFocus) {
    MakeButton();
    QSignalSpy clicks(&m_button, &QAbstractButton::clicked);
    // The second press reaches the button as a double-click event, which has to act like an
    // ordinary press to give the second click.
    QTest::mouseDClick(Shown(&m_window), Qt::LeftButton, Qt::NoModifier, kOnSquare);
    EXPECT_EQ(clicks.count(), 2);
    // QApplication::focusWidget is null while no window of the program is active.
    m_window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    EXPECT_EQ(QApplication::focusWidget(), &m_button);
}

TEST_F(ImageButtonTest, ShowsTheNormalPictureUntilThePointerIsOverIt) {
    MakeButton();
    // The pointer is moved off first because its starting position is not known.
    MoveTo(&m_window, kAway);
    EXPECT_EQ(PixelAt(kOnSquare), kBlue);
    MoveTo(&m_window, kOnTransparentCorner);  // over the parent, not the button
    EXPECT_EQ(PixelAt(kOnSquare), kBlue);
    MoveTo(&m_window, kOnSquare);
    EXPECT_TRUE(m_button.IsHovered());
    EXPECT_EQ(PixelAt(kOnSquare), kRed);
    MoveTo(&m_window, kAway);
    EXPECT_EQ(PixelAt(kOnSquare), kBlue);

    MoveTo(&m_window, kOnSquare);
    EXPECT_EQ(PixelAt(kOnSquare), kRed);
    m_window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    m_button.setFocus();
    m_other.setFocusPolicy(Qt::StrongFocus);
    m_other.setFocus();  // losing the focus ends the highlight
    // The pointer is still on the square, so the return to blue comes from the loss of focus
    // alone.
    EXPECT_EQ(PixelAt(kOnSquare), kBlue);
}

TEST_F(ImageButtonTest, HoverLockedButtonDoesNotHighlightButLosesAHighlightItHad) {
    MakeButton();
    MoveTo(&m_window, kAway);
    m_button.SetHoverLocked(true);
    MoveTo(&m_window, kOnSquare);
    EXPECT_EQ(PixelAt(kOnSquare), kBlue);

    m_button.SetHoverLocked(false);
    // The pointer goes to another point of the same square: it does not cross the edge, so a move
    // within the button must be enough to start the highlight after unlocking.
    MoveTo(&m_window, QPoint(51, 41));
    EXPECT_EQ(PixelAt(kOnSquare), kRed);
    m_button.SetHoverLocked(true);
    // The lock stops new highlights only; leaving must still end the one that was already showing.
    MoveTo(&m_window, kAway);
    EXPECT_EQ(PixelAt(kOnSquare), kBlue);
}

TEST_F(ImageButtonTest, SinglePictureNeverChangesAndShiftsOnePixelWhilePressed) {
    // Zero stands for no normal picture, so the red one serves all states.
    MakeButton(0);
    MoveTo(&m_window, kAway);
    MoveTo(&m_window, kOnSquare);
    EXPECT_FALSE(m_button.IsHovered());
    EXPECT_EQ(PixelAt(QPoint(45, 35)), kRed);

    // The square moves one pixel right and down; the window region stays where it was.
    QTest::mousePress(Shown(&m_window), Qt::LeftButton, Qt::NoModifier, kOnSquare);
    // (45, 35) is the first pixel of the square at rest. While pressed the square starts at (46,
    // 36), which bares the parent's colour here.
    EXPECT_EQ(PixelAt(QPoint(45, 35)), kGreen);
    EXPECT_EQ(PixelAt(QPoint(46, 36)), kRed);
    QTest::mouseRelease(Shown(&m_window), Qt::LeftButton, Qt::NoModifier, kOnSquare);
    EXPECT_EQ(PixelAt(QPoint(45, 35)), kRed);
}

TEST_F(ImageButtonTest, TransparentPixelsShowTheParentAsItIsNow) {
    MakeButton();
    EXPECT_EQ(PixelAt(kOnTransparentCorner), kGreen);
    SetBackground(QColor(200, 200, 0));
    EXPECT_EQ(PixelAt(kOnTransparentCorner), QColor(200, 200, 0));
    EXPECT_EQ(PixelAt(kOnSquare), kBlue);
}

TEST_F(ImageButtonTest, OpaqueBackgroundUsesTheColourOfTheState) {
    // Without a region or transparency the button fills its own background, so the corner shows
    // the state's colour instead of the parent's.
    MakeButton(kBlueSquare, false);
    EXPECT_EQ(m_button.SetColor(2, 0x00FFFF), 0);  // yellow when normal
    EXPECT_EQ(m_button.SetColor(0, 0xFF00FF), 0);  // magenta under the pointer
    MoveTo(&m_window, kAway);
    EXPECT_EQ(PixelAt(kOnTransparentCorner), QColor(255, 255, 0));
    MoveTo(&m_window, kOnSquare);
    EXPECT_EQ(PixelAt(kOnTransparentCorner), QColor(255, 0, 255));
}

TEST_F(ImageButtonTest, OutOfRangeColourIndexAndLayoutChangeNothing) {
    MakeButton();
    std::vector<unsigned> before;
    // Colour indices run from 0 to 5. An index outside them returns 3 and must leave all six
    // values alone.
    for (int i = 0; i < 6; ++i) before.push_back(m_button.GetColour(i));
    EXPECT_EQ(m_button.SetColor(6, 0x123456), 3);
    EXPECT_EQ(m_button.SetColor(-1, 0x123456), 3);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(m_button.GetColour(i), before[i]) << i;
    EXPECT_EQ(m_button.SetAlign(4), 4);
    EXPECT_EQ(m_button.SetAlign(0), 0);
    EXPECT_EQ(m_button.SetColor(5, 0x123456), 0);
    EXPECT_EQ(m_button.GetColour(5), 0x123456u);
}

TEST_F(ImageButtonTest, NewPicturesReplaceTheOldOnesAndAnUnreadableOneLeavesNone) {
    MakeButton();
    const QImage unreadable;
    // A null image is an error and returns 1, whereas a null pointer, used further down, means no
    // picture and succeeds with 0. In both cases the old pictures are dropped and the parent shows
    // through.
    EXPECT_EQ(m_button.SetBitmaps(&unreadable, kWhiteKey, nullptr, kWhiteKey), 1);
    EXPECT_FALSE(m_button.HasHoverImage());
    EXPECT_EQ(PixelAt(kOnSquare), kGreen);

    QImage yellow(20, 20, QImage::Format_RGB32);
    yellow.fill(QColor(255, 255, 0));
    EXPECT_EQ(m_button.SetBitmaps(&yellow, kWhiteKey, nullptr, kWhiteKey), 0);
    EXPECT_EQ(PixelAt(kOnSquare), QColor(255, 255, 0));
    EXPECT_EQ(m_button.SetBitmaps(nullptr, kWhiteKey, nullptr, kWhiteKey), 0);
    EXPECT_EQ(PixelAt(kOnSquare), kGreen);
    // A zoom button without a picture keeps its place and region.
    EXPECT_EQ(m_button.geometry(), QRect(kButtonAt, QSize(20, 20)));
    EXPECT_FALSE(m_button.mask().isEmpty());
}

// Where dark (text) pixels are inside a rectangle of an image.
QRect DarkInk(const QImage& image, const QRect& area) {
    // Starts as an empty rectangle and grows by each dark pixel, so it stays empty if there are
    // none. All three channels must be below 90, which excludes the green window, the red line and
    // the paler edges of smoothed letters.
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.red() < 90 && colour.green() < 90 && colour.blue() < 90) bounds |= QRect(x, y, 1, 1);
        }
    return bounds;
}

TEST_F(ImageButtonTest, CaptionIsCentredOverThePictureOrAtItsCorner) {
    QImage frame(140, 50, QImage::Format_RGB32);
    frame.fill(Qt::white);
    // The temporary painter ends with this statement, so the image is free again before the button
    // takes it.
    QPainter(&frame).fillRect(0, 0, 140, 2, Qt::red);
    m_window.resize(300, 150);
    m_button.Create("Code", QRect(kButtonAt, QSize(0, 0)), &m_window, 1);
    m_button.SetBitmaps(&frame, kWhiteKey, nullptr, kWhiteKey);
    m_button.SetColor(3, 0x000000);
    m_button.SetAlign(3);
    m_button.SizeToContent();
    m_button.EnableTransparency();
    const QRect area(kButtonAt, QSize(140, 50));

    const QRect centred = DarkInk(Screenshot(&m_window), area);
    ASSERT_FALSE(centred.isEmpty());
    // The area's centre is (109, 54). The tolerance is needed because ink bounds depend on the
    // letters' shapes and the font.
    EXPECT_NEAR(centred.center().x(), area.center().x(), 3);
    EXPECT_NEAR(centred.center().y(), area.center().y(), 4);

    m_button.m_bCaptionAtCorner = true;
    const QRect corner = DarkInk(Screenshot(&m_window), area);
    ASSERT_FALSE(corner.isEmpty());
    EXPECT_GE(corner.left() - area.left(), 10);
    EXPECT_LE(corner.left() - area.left(), 13);
    EXPECT_GE(corner.top() - area.top(), 5);
    EXPECT_LE(corner.top() - area.top(), 12);
}

TEST_F(ImageButtonTest, LongTooltipIsWrappedToFourHundredPixels) {
    MakeButton();
    QString text;
    for (int i = 0; i < 40; ++i) text += QStringLiteral("Transmission%1 ").arg(i);
    text += QString(80, QLatin1Char('W'));  // one word wider than the limit on its own
    m_button.SetTooltipText(text, true);
    Shown(&m_window);
    // The event is built and sent directly, so the test need not wait for the tooltip delay.
    QHelpEvent help(QEvent::ToolTip, QPoint(10, 10), m_button.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(&m_button, &help);
    ASSERT_TRUE(QToolTip::isVisible());
    const QString shown = QToolTip::text();
    const QStringList lines = shown.split('\n');
    EXPECT_GT(lines.size(), 3);
    const QFontMetrics metrics(QToolTip::font());
    for (const QString& line : lines) EXPECT_LE(metrics.horizontalAdvance(line), 400) << line.toStdString();
    // Wrapping may add line breaks and drop spaces, even within the long word, but no other
    // character may be lost or changed.
    EXPECT_EQ(QString(shown).remove('\n').remove(' '), QString(text).remove(' '));
    QToolTip::hideText();

    m_button.SetTooltipText("Belts", false);
    EXPECT_TRUE(m_button.toolTip().isEmpty());
}

}  // namespace
