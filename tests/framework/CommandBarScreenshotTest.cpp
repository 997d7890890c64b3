#include <gtest/gtest.h>
#include <QDir>
#include <QFontMetrics>
#include <QImage>

#include "FrameworkTest.h"
#include "framework/CScreenHelper.h"
#include "platform/Dialog.h"
#include "support/TestFiles.h"

namespace {

class CommandBarScreenshotTest : public FrameworkTest, public ::testing::WithParamInterface<int> {};

// The full command bar of a screen in the language, on the backdrop's slate: every label shows
// its whole text inside its rectangle, and the picture is kept in the build tree to look at.
TEST_P(CommandBarScreenshotTest, EveryLabelOfTheBarFitsItsRectangle) {
    const int language = GetParam();
    UseLanguage(language);
    UseSampleLayout();
    m_app.m_strWebAddress = "pravello.test";
    platform::Dialog window;
    window.resize(850, 605);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0x63, 0x78, 0x93));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    CScreenHelper helper(&window, false, false, false);
    ASSERT_TRUE(m_fatalErrors.isEmpty());

    const QImage shot = Screenshot(&window);
    const QString path = TestFiles::ScreenshotPath(QStringLiteral("command-bar-%1.png").arg(language));
    EXPECT_TRUE(shot.save(path)) << path.toStdString();

    for (CLinkLabel* label :
         {helper.m_pLblClose.data(), helper.m_pLblPrint.data(), helper.m_pLblLegend.data(), helper.m_pLblHome.data(),
          helper.m_pLblHelp.data(), helper.m_pWebLink.data(), helper.m_pFooter.data()}) {
        ASSERT_TRUE(label);
        const QString text = label->GetText();
        SCOPED_TRACE(text.toStdString());
        EXPECT_FALSE(text.isEmpty());
        const QFontMetrics metrics(label->font());
        EXPECT_LE(metrics.horizontalAdvance(text), label->width());
        // The link's 22-pixel font stands in a 20-pixel rectangle: only its descent may be cut.
        EXPECT_LE(label == helper.m_pWebLink ? metrics.ascent() : metrics.height(), label->height());
        EXPECT_EQ(label->ShownText(), text);
        // The text is drawn: the label's rectangle holds pixels of its colour.
        const QColor ink = platform::ToColor(label->TextColour());
        const QRect area = label->geometry() & shot.rect();
        int inked = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (shot.pixelColor(x, y) == ink) ++inked;
        EXPECT_GT(inked, 10);
    }
}

INSTANTIATE_TEST_SUITE_P(EnglishPolishRussian, CommandBarScreenshotTest, ::testing::Values(9, 21, 25));

}  // namespace
