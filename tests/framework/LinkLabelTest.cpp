/*
 * Draws a label on a white window and checks the text it shows, its font, its tooltip, the pixels
 * it paints and the address a click opens. Tests that draw their own label build it with
 * MakeLabel, since text set before Create is dropped, and then read the result through ShownText,
 * ShownToolTip or Ink. Clicks are given in window coordinates, and the fixture's recording shell
 * tells what was opened.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include "FrameworkTest.h"
#include "framework/CLinkLabel.h"
#include "framework/CScreenHelper.h"
#include "platform/Dialog.h"

namespace {

class LinkLabelTest : public FrameworkTest {
protected:
    LinkLabelTest() {
        m_window.resize(400, 200);
        QPalette palette = m_window.palette();
        // White under the transparent label is what lets Ink tell letters from background.
        palette.setColor(QPalette::Window, Qt::white);
        m_window.setPalette(palette);
        m_window.setAutoFillBackground(true);
    }

    void MakeLabel(const QString& text, const QRect& rect, bool ellipsis) {
        m_label.m_bAutoEllipsis = ellipsis;
        m_label.Create(text, rect, &m_window, 2015);
        platform::FontDescription font;
        font.face = "Liberation Sans";
        font.height = 14;
        font.weight = platform::FontDescription::kBold;
        m_label.SetTextColor(0x000000).SetTransparent(true).SetFont(font);
    }

    // What a person sees when resting the pointer on the label.
    QString ShownToolTip() {
        Shown(&m_window);
        // Qt hides a tooltip after a short delay, so the wait below keeps the tooltip of an
        // earlier call from being taken for this one's.
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000)) << "an earlier tooltip stays shown";
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), m_label.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&m_label, &help);
        const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
        return text;
    }

    // The smallest rectangle round the dark pixels, in the label's own coordinates: with the label
    // at (10, 10), a dark pixel at window position (15, 12) counts as (5, 2). A null rectangle
    // united with another gives the other, so the first dark pixel starts the bounds.
    QRect Ink() {
        const QImage image = Screenshot(&m_window);
        QRect bounds;
        const QRect area = m_label.geometry();
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(image.pixel(x, y)) < 128) bounds |= QRect(x, y, 1, 1);
        return bounds.translated(-area.topLeft());
    }

    platform::Dialog m_window;
    // Declared after the window and so destroyed before it. The window would otherwise delete its
    // child label, which is a member and not on the heap.
    CLinkLabel m_label;
};

TEST_F(LinkLabelTest, TooLongTextIsShortenedWithEllipsisAndShownWholeAsTooltip) {
    const QString whole = "Water Pump Distribution Kit KZTWP";
    // Rect takes edges, not a size: 10 to 110 leaves 100 pixels, the limit of the checks below.
    MakeLabel(whole, CScreenHelper::Rect(10, 10, 110, 30), true);
    const QFontMetrics metrics = m_label.fontMetrics();
    const QString shown = m_label.ShownText();
    ASSERT_TRUE(shown.endsWith("..."));
    const QString start = shown.chopped(3);
    EXPECT_TRUE(whole.startsWith(start));
    EXPECT_LE(metrics.horizontalAdvance(shown), 100);
    EXPECT_GT(metrics.horizontalAdvance(whole.left(start.size() + 1) + "..."), 100);  // the longest that fits
    EXPECT_EQ(ShownToolTip(), whole);
    EXPECT_LE(Ink().right(), 100);

    // A new text that fits must clear both the shortening and the tooltip left by the long one.
    m_label.SetText("Kit");
    EXPECT_EQ(m_label.ShownText(), QString("Kit"));
    EXPECT_TRUE(ShownToolTip().isEmpty());
}

TEST_F(LinkLabelTest, TextExactlyAsWideAsTheLabelIsNotShortened) {
    // A value: a caption would step its font down rather than shorten.
    m_label.SetShowsValue(true);
    // The width of 10 does not matter, as the text can be measured only once the font is set.
    MakeLabel("Trolley", QRect(10, 10, 10, 20), true);
    const int width = m_label.fontMetrics().horizontalAdvance("Trolley");
    m_label.resize(width, 20);
    EXPECT_EQ(m_label.ShownText(), QString("Trolley"));
    // One pixel less is the first width that no longer fits, and resizing alone must shorten the
    // text.
    m_label.resize(width - 1, 20);
    EXPECT_TRUE(m_label.ShownText().endsWith("..."));
    EXPECT_EQ(ShownToolTip(), QString("Trolley"));
}

// Captions are the program's own texts and are read whole: the font steps down a pixel at a time
// until the text fits its rectangle; a value keeps its font and is shortened or wrapped.
TEST_F(LinkLabelTest, ACaptionTooLargeForItsLabelStepsItsFontDownAndAValueKeepsItsFont) {
    struct Case {
        const char* text;
        QRect rect;
        bool ellipsis;
        bool value;
        bool smaller;    // drawn in a smaller font than asked for
        bool shortened;  // shown with "..."
    };
    // The third and last rows share text and rectangle and differ in value alone. The fourth fails
    // by height, with 190 pixels of width but 12 of height for a font of height 14. The fifth is a
    // caption that no permitted size fits into 40 x 14, so with the ellipsis allowed it keeps the
    // asked font and is shortened.
    const Case cases[] = {
        {"O.E. Kit", CScreenHelper::Rect(10, 10, 110, 30), false, false, false, false},
        {"O.E. Kit", CScreenHelper::Rect(10, 10, 56, 30), false, false, true, false},
        {"Поликлиновые", CScreenHelper::Rect(10, 10, 100, 27), true, false, true, false},
        {"Адрес:", CScreenHelper::Rect(10, 10, 200, 22), false, false, true, false},
        {"Water Pump Distribution Kit KZTWP", CScreenHelper::Rect(10, 10, 50, 24), true, false, false, true},
        {"Поликлиновые", CScreenHelper::Rect(10, 10, 100, 27), true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        m_label.SetShowsValue(c.value);
        // The same label is created again for each case, so a font stepped down in one must not
        // carry over to the next, while the value setting made just before must survive.
        MakeLabel(QString::fromUtf8(c.text), c.rect, c.ellipsis);
        Shown(&m_window);
        const int asked = m_label.LabelFont().ToFont().pixelSize();
        EXPECT_EQ(m_label.font().pixelSize() < asked, c.smaller) << m_label.font().pixelSize() << " of " << asked;
        EXPECT_EQ(m_label.ShownText().endsWith(platform::Label::kEllipsis), c.shortened);
        const QSize needed = platform::Label::NeededSize(m_label.GetText(), m_label.font(), m_label.width());
        const bool whole = needed.width() <= m_label.width() && needed.height() <= m_label.height();
        EXPECT_EQ(whole, !c.value && !c.shortened) << needed.width() << "x" << needed.height();
    }
}

// A caption that no size holds stops stepping down at 8 pixels, the smallest a clerk still reads.
TEST_F(LinkLabelTest, ACaptionThatNoSizeHoldsIsDrawnAtEightPixels) {
    MakeLabel(QStringLiteral("Water Pump Distribution Kit KZTWP"), CScreenHelper::Rect(10, 10, 50, 24), false);
    Shown(&m_window);
    // Unless the asked font is above 8 pixels, the next check would pass without any stepping
    // down.
    ASSERT_GT(m_label.LabelFont().ToFont().pixelSize(), 8);
    EXPECT_EQ(m_label.font().pixelSize(), 8);
    EXPECT_EQ(m_label.ShownText(), QStringLiteral("Water Pump Distribution Kit KZTWP"));
}

// The ellipsis is the least that Elide returns, even where a width of 1 cannot hold it.
TEST_F(LinkLabelTest, NothingFitsLeavesOnlyTheEllipsis) {
    EXPECT_EQ(platform::Label::Elide("Transmission", QFontMetrics(QApplication::font()), 1), QString("..."));
}

TEST_F(LinkLabelTest, SetTextBeforeTheWindowExistsChangesNothing) {
    m_label.SetText("early");
    EXPECT_TRUE(m_label.GetText().isEmpty());
    m_label.Create("Code", QRect(0, 0, 100, 20), &m_window, 1);
    EXPECT_EQ(m_label.GetText(), QString("Code"));
}

TEST_F(LinkLabelTest, RightAlignedTextKeepsToTheRightEdge) {
    MakeLabel("Home", CScreenHelper::Rect(100, 10, 300, 36), false);
    EXPECT_LE(Ink().left(), 2);
    m_label.SetRightAlign();
    const QRect ink = Ink();
    EXPECT_GE(ink.right(), 200 - 3);
    // A left edge past the middle of the 200 pixels shows that the text moved and did not just
    // grow to the right.
    EXPECT_GT(ink.left(), 100);
}

TEST_F(LinkLabelTest, NarrowLabelWithoutEllipsisWrapsAtWordBreaks) {
    MakeLabel("Add to the trolley", CScreenHelper::Rect(10, 10, 80, 100), false);
    EXPECT_EQ(m_label.ShownText(), QString("Add to the trolley"));
    // The ink of one line cannot be taller than two ascents, so this proves a wrap; ShownText
    // stays free of line breaks.
    EXPECT_GT(Ink().height(), 2 * m_label.fontMetrics().ascent());
    EXPECT_TRUE(ShownToolTip().isEmpty());
}

TEST_F(LinkLabelTest, ClickOnALinkOpensOnlyWebAndMailAddresses) {
    struct Case {
        const char* text;
        const char* opened;  // nullptr: nothing is opened
    };
    const Case cases[] = {
        {"http://www.pravello-transmission.example/catalogue", "http://www.pravello-transmission.example/catalogue"},
        {"https://pravello.example", "https://pravello.example"},
        {"www.pravello-transmission.example", "http://www.pravello-transmission.example"},
        {"mailto:orders@pravello.example", "mailto:orders@pravello.example"},
        {"ftp://pravello.example/", nullptr},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"notepad.exe", nullptr},
        {"/bin/sh", nullptr},
        {"http://", nullptr},
        {"", nullptr},
    };
    MakeLabel(QString(), CScreenHelper::Rect(10, 10, 390, 40), false);
    m_label.SetLink(true, false).SetLinkCursor(242);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The list of opens runs on through all cases, so each case compares against its length
        // before the click.
        const size_t before = m_shell.Opens().size();
        m_label.SetText(c.text);
        ClickAt(&m_window, QPoint(20, 20));
        if (!c.opened) {
            EXPECT_EQ(m_shell.Opens().size(), before);
            continue;
        }
        ASSERT_EQ(m_shell.Opens().size(), before + 1);
        EXPECT_EQ(m_shell.Opens().back().kind, platform::RecordingShell::Kind::Address);
        EXPECT_EQ(m_shell.Opens().back().target, QString(c.opened));
    }
}

TEST_F(LinkLabelTest, PlainLabelOpensNothingAndLetsClicksThrough) {
    MakeLabel("http://pravello.example", CScreenHelper::Rect(10, 10, 390, 40), false);
    QWidget below(&m_window);
    below.setGeometry(0, 0, 400, 100);
    // A sibling made later lies on top, so without this the click would reach the widget and never
    // the label.
    below.lower();
    class PressCounter : public QObject {
    public:
        int presses = 0;
        bool eventFilter(QObject* /*watched*/, QEvent* event) override {
            if (event->type() == QEvent::MouseButtonPress) ++presses;
            return false;
        }
    } counter;
    below.installEventFilter(&counter);
    ClickAt(&m_window, QPoint(20, 20));
    EXPECT_TRUE(m_shell.Opens().empty());
    EXPECT_EQ(counter.presses, 1);
}

TEST_F(LinkLabelTest, WebLinkOfTheCommandBarOpensTheMakersAddress) {
    m_window.resize(850, 605);
    WriteLayout(
        "IDB_MENU_HOME 121 14\r\nIDB_MENU_STAMPA 121 52\r\nIDB_MENU_LEGENDA 121 90\r\n"
        "IDB_MENU_HELP 121 128\r\nIDB_MENU_CHIUDI 121 166\r\n");
    m_app.m_strWebAddress = "www.pravello-transmission.example/catalogue/aftermarket";
    // The layout and the address are set first, because the constructor already builds the web
    // link.
    CScreenHelper helper(&m_window, false, false, false);
    // Too long for its rectangle: its start shows, the whole address is the tooltip and opens.
    EXPECT_TRUE(helper.m_pWebLink->ShownText().endsWith("..."));
    EXPECT_TRUE(m_app.GetWebAddress().startsWith(helper.m_pWebLink->ShownText().chopped(3)));
    ClickAt(&m_window, QPoint(835, 555));
    ASSERT_EQ(m_shell.Opens().size(), 1u);
    EXPECT_EQ(m_shell.Opens().front().target, "http://" + m_app.GetWebAddress());
    EXPECT_EQ(helper.m_pWebLink->toolTip(), m_app.GetWebAddress());
}

}  // namespace
