#include <gtest/gtest.h>
#include <QFontMetrics>
#include <QImage>
#include <QScrollBar>

#include "app/CMainMenuDlg.h"
#include "app/CSelezioneLinguaDlg.h"
#include "framework/CHelpDlg.h"
#include "framework/CImageButton.h"
#include "framework/CLegendaDlg.h"
#include "framework/CLinkLabel.h"
#include "platform/grid/Grid.h"
#include "support/MenuTest.h"

namespace {

// Where the symbol on the right of a search-mode button begins; the caption must end before it.
const int kModeSymbolLeft = 116;
const QPoint kCaptionAtCorner(10, 5);
const int kCellMargin = 3;  // the grid's space on either side of a cell's text

// The width of a cell's text in the font the grid draws it in.
int TextWidth(const platform::Grid& grid, int row, int column) {
    const platform::GridFont cell = grid.CellFont(row, column);
    QFont font(cell.family);
    font.setPixelSize(cell.pixelSize);
    font.setBold(cell.bold);
    return QFontMetrics(font).horizontalAdvance(grid.CellText(row, column));
}

class MenuScreenshotTest : public MenuTest {
protected:
    // The pixels of a rectangle of the shot that differ from the picture under them.
    static bool HasInk(const QImage& shot, const QRect& area, const QColor& ink) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (shot.pixelColor(x, y) == ink) return true;
        return false;
    }
};

TEST_F(MenuScreenshotTest, LanguageScreen) {
    CSelezioneLinguaDlg screen;
    screen.CreateModeless(nullptr);
    const QImage shot = Screenshot(&screen, QStringLiteral("language-screen"));
    EXPECT_EQ(shot.size(), QSize(850, 605));
    // No two flags overlap, and each lies inside the panel of the background.
    for (const CSelezioneLinguaDlg::Flag& a : CSelezioneLinguaDlg::kFlags) {
        const QRect rect = screen.GetButton(a.language)->geometry();
        EXPECT_TRUE(QRect(0, 0, 850, 605).contains(rect)) << a.key;
        for (const CSelezioneLinguaDlg::Flag& b : CSelezioneLinguaDlg::kFlags) {
            if (a.language != b.language) {
                EXPECT_FALSE(rect.intersects(screen.GetButton(b.language)->geometry())) << a.key << " " << b.key;
            }
        }
    }
}

class MenuLanguageScreenshotTest : public MenuScreenshotTest, public ::testing::WithParamInterface<Language> {};

// The menu in each language with the belt row open (its captions are the longest): the heading
// and every caption of every row fit where they are drawn.
TEST_P(MenuLanguageScreenshotTest, MainMenuWithTheBeltRowOpen) {
    const Language language = GetParam();
    UseLanguage(language.id);
    CMainMenuDlg menu;
    menu.CreateModeless(nullptr);
    Show(&menu);
    for (const int product : {142, 314, 323, 320, 141}) {
        Click(menu.GetCategoryButton(product));
        for (CImageButton* button : menu.GetRowButtons()) {
            SCOPED_TRACE(button->text().toStdString());
            const QFontMetrics metrics(button->font());
            EXPECT_LE(kCaptionAtCorner.x() + metrics.horizontalAdvance(button->text()), kModeSymbolLeft);
            EXPECT_LE(kCaptionAtCorner.y() + metrics.height(), button->height());
        }
    }
    const QImage shot = Screenshot(&menu, QStringLiteral("main-menu-%1").arg(QLatin1String(language.name)));

    CLinkLabel* title = menu.GetTitleLabel();
    const QFontMetrics titleMetrics(title->font());
    EXPECT_LE(titleMetrics.horizontalAdvance(title->GetText()), title->width());
    EXPECT_TRUE(HasInk(shot, title->geometry(), QColor(0x00, 0x33, 0x66)));
    // The captions are drawn in the bar's navy.
    for (CImageButton* button : menu.GetRowButtons())
        EXPECT_TRUE(HasInk(shot, QRect(button->pos() + kCaptionAtCorner, QSize(60, 14)), QColor(0x00, 0x33, 0x66)))
            << button->text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, MenuLanguageScreenshotTest, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.name); });

TEST_F(MenuScreenshotTest, HelpAndLegendWindowsOverTheMenu) {
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.name);
        UseLanguage(language.id);
        CMainMenuDlg menu;
        menu.CreateModeless(nullptr);
        Show(&menu);
        CHelpDlg help;
        help.CreateModeless(&menu);
        Screenshot(&help, QStringLiteral("help-window-%1").arg(QLatin1String(language.name)));
        CLegendaDlg legend;
        legend.CreateModeless(&menu);
        const QImage shot = Screenshot(&legend, QStringLiteral("legend-window-%1").arg(QLatin1String(language.name)));
        EXPECT_TRUE(HasInk(shot, legend.GetTitleLabel()->geometry(), Qt::white));
        // Both grids end inside the window, need no sideways scrolling and show every text whole.
        for (platform::Grid* grid : {legend.GetSymbolGrid(), legend.GetIconGrid()}) {
            EXPECT_TRUE(legend.rect().contains(grid->geometry()));
            EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
            for (int row = 0; row < grid->RowCount(); ++row) {
                for (int column = 0; column < grid->ColumnCount(); ++column) {
                    const QString text = grid->CellText(row, column);
                    EXPECT_LE(TextWidth(*grid, row, column) + 2 * kCellMargin + 1, grid->ColumnWidth(column))
                        << text.toStdString();
                }
            }
        }
    }
}

}  // namespace
