/*
 * Checks how a dialog designed at 850 by 605 pixels copes with a screen too small for it. The
 * first three tests feed tables of numbers to the static functions ScrollStep, FittedRect and
 * RescaledRect, with no dialog open. The rest open a TestScreen through the fixture's Open, which
 * sets the simulated metrics first, and most then drive its scroll bars with mouse events. What
 * must agree afterwards is the stored scroll position, the bar's value and the place of one
 * control. Ranges are mostly read back from the bars, since they depend on the client area left
 * over.
 */
#include <gtest/gtest.h>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <memory>
#include <optional>

#include "FrameworkTest.h"
#include "framework/CScrollDialog.h"
#include "platform/DialogTemplate.h"
#include "platform/MessageBoxes.h"

namespace {

using Code = platform::ScreenDialog::ScrollCode;

// A step is a signed distance in pixels, cut to what is left before the end. With a range of 500 a
// line is 500 / 100 = 5, but from 497 only 3 remain. A range of 67 divides to 0, which the minimum
// raises to 1; without it the arrows could not move a small range.
TEST(ScrollStep, LinesArePerCentAndPagesTenthsOfTheRangeAtLeastOnePixel) {
    struct Case {
        const char* name;
        Code code;
        // For ThumbPosition the step is thumb - pos, so 260 - 10 = 250. The tracking row passes
        // the same numbers and expects no step.
        int pos, range, thumb;
        // Empty means nothing moves. It does not compare equal to 0, so a returned step of 0 would
        // fail the rows at either end.
        std::optional<int> step;
    };
    const Case cases[] = {
        {"line down", Code::LineDown, 0, 500, 0, 5},
        {"line down near the end", Code::LineDown, 497, 500, 0, 3},
        {"line down at the end", Code::LineDown, 500, 500, 0, std::nullopt},
        {"line down, small range", Code::LineDown, 0, 67, 0, 1},
        {"line up", Code::LineUp, 100, 500, 0, -5},
        {"line up near the start", Code::LineUp, 2, 500, 0, -2},
        {"line up at the start", Code::LineUp, 0, 500, 0, std::nullopt},
        {"line up, small range", Code::LineUp, 3, 5, 0, -1},
        {"page down", Code::PageDown, 0, 500, 0, 50},
        {"page down near the end", Code::PageDown, 480, 500, 0, 20},
        {"page down at the end", Code::PageDown, 500, 500, 0, std::nullopt},
        {"page down, tiny range", Code::PageDown, 0, 5, 0, 1},
        {"page up", Code::PageUp, 200, 500, 0, -50},
        {"page up near the start", Code::PageUp, 30, 500, 0, -30},
        {"page up at the start", Code::PageUp, 0, 500, 0, std::nullopt},
        {"thumb released", Code::ThumbPosition, 10, 500, 260, 250},
        {"thumb released back", Code::ThumbPosition, 260, 500, 0, -260},
        {"thumb tracking", Code::ThumbTrack, 10, 500, 260, std::nullopt},
        {"other", Code::Other, 10, 500, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CScrollDialog::ScrollStep(c.code, c.pos, c.range, c.thumb), c.step);
    }
}

// No value means the design fits both ways, an exact fit included. Otherwise the result starts at
// the work area's top left corner. A side that overflows takes the whole work area side; the other
// grows by the 17 pixels of the bar it must now hold, as far as there is room: 850 + 17 = 867 fits
// in 1024 but is cut to 860 in 860.
TEST(FittedRect, TheWindowTakesTheWorkAreaWhereTheDesignOverflows) {
    const QSize design(850, 605);
    struct Case {
        const char* name;
        QRect workArea;
        std::optional<QRect> outer;
    };
    const Case cases[] = {
        {"1024 x 768, bottom taskbar", QRect(0, 0, 1024, 740), std::nullopt},
        {"exactly the design", QRect(0, 0, 850, 605), std::nullopt},
        {"800 x 600, bottom taskbar", QRect(0, 0, 800, 572), QRect(0, 0, 800, 572)},
        {"800 x 600, top taskbar", QRect(0, 28, 800, 572), QRect(0, 28, 800, 572)},
        {"1024 x 600: only the height, room for the vertical bar", QRect(0, 0, 1024, 600), QRect(0, 0, 867, 600)},
        {"860 x 600: only the height, no room for the bar", QRect(0, 0, 860, 600), QRect(0, 0, 860, 600)},
        {"640 x 1024: only the width", QRect(0, 0, 640, 1024), QRect(0, 0, 640, 622)},
        {"840 x 610 at the right of a left taskbar", QRect(60, 0, 840, 610), QRect(60, 0, 840, 610)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CScrollDialog::FittedRect(design, c.workArea, 17, 17), c.outer);
    }
}

// Both coordinates scale by design over old client, but 31 is taken from y first and nothing from
// x. Sizes truncate as well: 148*850/1063 = 118.3 gives 118, and 30*605/757 = 23.98 gives 23. For
// negative values the direction matters: -16.8 becomes -16, where rounding down would give -17.
TEST(RescaledRect, ControlsMoveByTheRatioOfTheDesignClientTruncatingTowardZero) {
    const QSize design(850, 605);
    struct Case {
        const char* name;
        QRect screen;
        QSize oldClient;
        bool scaleSize;
        QPoint offset;
        QRect expected;
    };
    const Case cases[] = {
        {"120 dpi screen, size kept", QRect(688, 80, 148, 30), QSize(1063, 757), false, QPoint(),
         QRect(550, 39, 148, 30)},  // 688*850/1063 = 550.1, (80-31)*605/757 = 39.2
        {"size scaled", QRect(688, 80, 148, 30), QSize(1063, 757), true, QPoint(), QRect(550, 39, 118, 23)},
        {"above the caption offset goes negative, toward zero", QRect(10, 10, 20, 20), QSize(1063, 757), false,
         QPoint(), QRect(7, -16, 20, 20)},  // (10-31)*605/757 = -16.8
        {"offset added afterwards", QRect(11, 339, 30, 10), QSize(1063, 757), false, QPoint(-1, 4),
         QRect(7, 250, 30, 10)},  // 8.79 -> 8, then -1; 308*605/757 = 246.2 -> 246, then +4
        {"design client unchanged", QRect(100, 131, 50, 20), QSize(850, 605), true, QPoint(), QRect(100, 100, 50, 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CScrollDialog::RescaledRect(c.screen, c.oldClient, design, c.scaleSize, c.offset), c.expected);
    }
}

// A full-screen screen of the design size with one control near its bottom right corner.
class TestScreen : public CScrollDialog {
public:
    // The template is in pixels, so the expected numbers need no conversion. The control ends at
    // 840 by 590, just inside the design.
    explicit TestScreen(bool sharedSizeHandler = false)
        : CScrollDialog(144, nullptr), m_sharedSizeHandler(sharedSizeHandler) {
        platform::DialogTemplate design;
        design.id = 144;
        design.units = platform::Units::Pixels;
        design.size = QSize(850, 605);
        ApplyTemplate(design);
        m_control.setParent(this);
        m_control.setGeometry(800, 560, 40, 30);
        // RescaleControls names its controls by number, so the last test reaches this one as 1008.
        RegisterControl(1008, &m_control);
    }

    // A member is destroyed before the QWidget base, so the control leaves its parent's child list
    // in time and is not deleted a second time.
    QWidget m_control;

protected:
    // Lets one class exercise both size handlers. The minimising test expects the shared one to
    // hide the backdrop and the base one to leave it visible.
    void OnSize(SizeType type, int cx, int cy) override {
        if (m_sharedSizeHandler)
            OnSharedSize(type, cx, cy);
        else
            CScrollDialog::OnSize(type, cx, cy);
    }

private:
    bool m_sharedSizeHandler;
};

class ScrollDialogTest : public FrameworkTest {
protected:
    // The metrics go in before the screen is built, so that every stage of opening sees this work
    // area and not the previous one. The caller owns the screen, which goes away with the pointer.
    std::unique_ptr<TestScreen> Open(QRect workArea, bool sharedSizeHandler = false) {
        m_metrics.SetScreenSize(workArea.size());
        m_metrics.SetWorkArea(workArea);
        auto screen = std::make_unique<TestScreen>(sharedSizeHandler);
        screen->CreateModeless(nullptr);
        Shown(screen.get());
        return screen;
    }

    // Presses on a part of a scroll bar as a person would, and lets go.
    static void ClickOn(QScrollBar* bar, QStyle::SubControl part) {
        // The style works out where each part lies from the range, position and orientation, so
        // the option must mirror the bar as it is at this moment. It is filled by hand because
        // QScrollBar's own initStyleOption is protected.
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        option.upsideDown = false;
        // initFrom copies only general widget state, so the orientation flag has to be added here.
        if (bar->orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
        const QRect rect = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, rect.center());
    }

    // The rectangle is in the bar's own coordinates, as the QTest mouse calls expect, and holds
    // only until the slider moves.
    static QRect Thumb(QScrollBar* bar) {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.pageStep = bar->pageStep();
        if (bar->orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    }
};

TEST_F(ScrollDialogTest, OnALargeScreenTheScreenStaysAndShowsNoScrollBars) {
    auto screen = Open(QRect(0, 0, 1024, 740));
    EXPECT_EQ(screen->size(), QSize(850, 605));
    EXPECT_FALSE(screen->IsScrollBarShown(Qt::Vertical));
    EXPECT_FALSE(screen->IsScrollBarShown(Qt::Horizontal));
    // The design rectangle is recorded even though nothing scrolls; at another resolution it stays
    // empty.
    EXPECT_EQ(screen->m_rcOriginal, QRect(0, 0, 850, 605));
}

TEST_F(ScrollDialogTest, On800x600TheScreenCoversTheWorkAreaAndScrollsBothWays) {
    auto screen = Open(QRect(0, 0, 800, 572));
    EXPECT_EQ(screen->frameGeometry(), QRect(0, 0, 800, 572));
    ASSERT_TRUE(screen->IsScrollBarShown(Qt::Vertical));
    ASSERT_TRUE(screen->IsScrollBarShown(Qt::Horizontal));
    const QSize client = screen->ClientSize();
    // The vertical bar takes 17 pixels from the width, the horizontal one 17 from the height.
    EXPECT_EQ(client, screen->size() - QSize(17, 17));
    QScrollBar* vertical = screen->ScrollBar(Qt::Vertical);
    QScrollBar* horizontal = screen->ScrollBar(Qt::Horizontal);
    EXPECT_EQ(vertical->maximum(), 605 - client.height());
    EXPECT_EQ(horizontal->maximum(), 850 - client.width());
    // Below 100 a line is one pixel, and from 50 to 59 a page is 5. The clicks below count on
    // both.
    ASSERT_LT(vertical->maximum(), 100);
    ASSERT_GE(vertical->maximum(), 50);
    EXPECT_EQ(vertical->pageStep(), 5);

    ClickOn(vertical, QStyle::SC_ScrollBarAddLine);  // range / 100 = 0, so one pixel
    EXPECT_EQ(screen->m_nVScrollPos, 1);
    EXPECT_EQ(vertical->value(), 1);
    EXPECT_EQ(screen->m_control.pos(), QPoint(800, 559));

    // 1 + 5 = 6, and the control moves against the scroll position, to 560 - 6 = 554.
    ClickOn(vertical, QStyle::SC_ScrollBarAddPage);  // range / 10
    EXPECT_EQ(screen->m_nVScrollPos, 6);
    EXPECT_EQ(screen->m_control.pos(), QPoint(800, 554));

    ClickOn(horizontal, QStyle::SC_ScrollBarSubLine);  // at 0 the left arrow does nothing
    EXPECT_EQ(screen->m_nHScrollPos, 0);
    ClickOn(horizontal, QStyle::SC_ScrollBarAddLine);
    ClickOn(horizontal, QStyle::SC_ScrollBarAddLine);
    EXPECT_EQ(screen->m_nHScrollPos, 2);
    // Two steps forward and one back leave 1, so x is 800 - 1 = 799 while y keeps its 554: the
    // axes scroll independently.
    ClickOn(horizontal, QStyle::SC_ScrollBarSubLine);
    EXPECT_EQ(screen->m_nHScrollPos, 1);
    EXPECT_EQ(screen->m_control.pos(), QPoint(799, 554));
    EXPECT_EQ(screen->ContentOffset(), QPoint(1, 6));
}

TEST_F(ScrollDialogTest, DraggingTheThumbMovesTheContentsOnlyWhenItIsReleased) {
    auto screen = Open(QRect(0, 0, 800, 572));
    QScrollBar* vertical = screen->ScrollBar(Qt::Vertical);
    const QPoint grip = Thumb(vertical).center();
    QTest::mousePress(vertical, Qt::LeftButton, Qt::NoModifier, grip);
    // 700 pixels is more than the 572 of the work area's height, so the thumb ends at the bottom
    // wherever it was gripped.
    QTest::mouseMove(vertical, grip + QPoint(0, 700));
    EXPECT_GT(vertical->sliderPosition(), 0);  // the thumb follows the pointer
    EXPECT_EQ(screen->m_control.pos(), QPoint(800, 560));
    EXPECT_EQ(screen->m_nVScrollPos, 0);
    QTest::mouseRelease(vertical, Qt::LeftButton, Qt::NoModifier, grip + QPoint(0, 700));
    const int range = vertical->maximum();
    EXPECT_EQ(screen->m_nVScrollPos, range);
    EXPECT_EQ(vertical->value(), range);
    EXPECT_EQ(screen->m_control.pos(), QPoint(800, 560 - range));
}

// The window is widened for the vertical bar. Otherwise the bar would cover part of the 850 pixels
// and call for a horizontal bar too.
TEST_F(ScrollDialogTest, On1024x600OnlyTheHeightScrollsByOnePixelSteps) {
    auto screen = Open(QRect(0, 0, 1024, 600));
    EXPECT_EQ(screen->frameGeometry().height(), 600);
    EXPECT_EQ(screen->ClientSize().width(), 850);  // the vertical bar has its own room
    EXPECT_TRUE(screen->IsScrollBarShown(Qt::Vertical));
    EXPECT_FALSE(screen->IsScrollBarShown(Qt::Horizontal));
    QScrollBar* vertical = screen->ScrollBar(Qt::Vertical);
    const int range = vertical->maximum();
    EXPECT_EQ(range, 605 - screen->ClientSize().height());
    // Below 10 a page divides to 0 and becomes one pixel, like a line. Above 1, a single page
    // click cannot already reach the end.
    ASSERT_LT(range, 10);
    ASSERT_GT(range, 1);
    ClickOn(vertical, QStyle::SC_ScrollBarAddPage);
    EXPECT_EQ(screen->m_nVScrollPos, 1);
    // The range is at most 9, so 12 clicks are more than enough, and the surplus ones must not
    // push past the end.
    for (int i = 0; i < 12; ++i) ClickOn(vertical, QStyle::SC_ScrollBarAddLine);
    EXPECT_EQ(screen->m_nVScrollPos, range);
    EXPECT_EQ(screen->m_control.pos(), QPoint(800, 560 - range));
}

TEST_F(ScrollDialogTest, AfterASizeChangeBarAndContentsAgree) {
    auto screen = Open(QRect(0, 0, 800, 572));
    QScrollBar* vertical = screen->ScrollBar(Qt::Vertical);
    // With a page of 5 the range is at most 59, and 12 * 5 = 60 reaches its end.
    for (int i = 0; i < 12; ++i) ClickOn(vertical, QStyle::SC_ScrollBarAddPage);
    ASSERT_EQ(screen->m_nVScrollPos, vertical->maximum());
    ASSERT_EQ(screen->m_control.y(), 560 - vertical->maximum());

    // The width of 800 still needs the horizontal bar, hence 597 - 17 = 580. The old position lies
    // beyond the new range, so it must drop to 25 and the control move down with it.
    screen->setFixedSize(800, 597);  // the range shrinks to 605 - 580 = 25
    EXPECT_EQ(vertical->maximum(), 25);
    EXPECT_EQ(screen->m_nVScrollPos, 25);
    EXPECT_EQ(vertical->value(), 25);
    EXPECT_EQ(screen->m_control.y(), 560 - 25);

    // Once the bars are gone nothing could scroll the contents back, so the offset has to return
    // to 0.
    screen->setFixedSize(900, 700);  // room for everything: no bars, contents back in place
    EXPECT_FALSE(screen->IsScrollBarShown(Qt::Vertical));
    EXPECT_FALSE(screen->IsScrollBarShown(Qt::Horizontal));
    EXPECT_EQ(screen->m_control.pos(), QPoint(800, 560));
    EXPECT_EQ(screen->ContentOffset(), QPoint(0, 0));
}

TEST_F(ScrollDialogTest, MinimisingAScreenHidesTheBackdropUntilItIsRestored) {
    QWidget backdrop;
    backdrop.show();
    platform::MessageBoxes::SetOwner(&backdrop);
    // The second pass relies on the first having brought the backdrop back, since it expects it
    // visible throughout.
    for (const bool shared : {true, false}) {
        SCOPED_TRACE(shared);
        auto screen = Open(QRect(0, 0, 1024, 740), shared);
        screen->showMinimized();
        EXPECT_EQ(backdrop.isVisible(), !shared);
        screen->showNormal();
        EXPECT_TRUE(backdrop.isVisible());
    }
    // The backdrop is a local, so the owner pointer is cleared before it goes out of scope.
    platform::MessageBoxes::SetOwner(nullptr);
}

TEST_F(ScrollDialogTest, AtAnotherResolutionTheScreenNeverScrollsAndRescalesItsControls) {
    // Set before Open, so that the screen opens at 120 dpi. The work area alone would otherwise
    // call for both bars.
    m_metrics.SetLogicalDpi(120);
    auto screen = Open(QRect(0, 0, 800, 572));
    EXPECT_FALSE(screen->IsScrollBarShown(Qt::Vertical));
    EXPECT_TRUE(screen->m_rcOriginal.isEmpty());
    // This becomes the old client size in the scaling; RescaleControls then brings the screen back
    // to the design size.
    screen->setFixedSize(1063, 757);
    screen->RescaleControls({{1008, true, QPoint(-2, 0)}});
    EXPECT_EQ(screen->size(), QSize(850, 605));
    // RescaledRect takes screen coordinates. The point is mapped after the resize, so the
    // comparison relies on the client's origin staying put. With that origin at 0, 0, x would be
    // 800*850/1063 = 639.7, cut to 639, then 637 with the offset.
    const QPoint global = screen->mapToGlobal(QPoint(800, 560));
    EXPECT_EQ(screen->m_control.geometry(), CScrollDialog::RescaledRect(QRect(global, QSize(40, 30)), QSize(1063, 757),
                                                                        QSize(850, 605), true, QPoint(-2, 0)));
    EXPECT_FALSE(screen->IsScrollBarShown(Qt::Vertical));
}

}  // namespace
