
#include <gtest/gtest.h>
#include <QFile>
#include <algorithm>
#include <utility>
#include <vector>

#include "framework/CLegendaDlg.h"
#include "framework/CLinkLabel.h"
#include "platform/grid/Grid.h"
#include "support/MenuTest.h"
#include "support/SqliteRows.h"

namespace {

using Rows = std::vector<QStringList>;

// The rows of a query on the working copy, read with SQLite itself, beside the program's ODBC path.
Rows Query(const QString& database, const QString& sql) { return SqliteRows::Query(database, sql); }

Rows GridRows(const platform::Grid& grid) {
    Rows rows;
    for (int row = 0; row < grid.RowCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < grid.ColumnCount(); ++column) texts << grid.CellText(row, column);
        rows.push_back(texts);
    }
    return rows;
}

class LegendWindowTest : public MenuTest {
protected:
    Rows Database(const QString& sql) const { return Query(WorkingCopy(), sql); }

    // The legend as a screen opens it: modeless, owned by the screen, shown.
    void Open() {
        m_owner.resize(850, 605);
        m_legend = std::make_unique<CLegendaDlg>();
        m_legend->CreateModeless(&m_owner);
        Show(m_legend.get());
    }

    platform::Dialog m_owner;
    std::unique_ptr<CLegendaDlg> m_legend;
};

// The symbols with their meaning in the chosen language, sorted by symbol; the icons in the order of
// the icon strip, each row showing its own picture beside its text.
TEST_F(LegendWindowTest, ListsTheSymbolsAndIconsOfTheChosenLanguage) {
    for (const Language& language : kLanguages) {
        const QString column = CLegendaDlg::LanguageColumn(language.id);
        SCOPED_TRACE(column.toStdString());
        UseLanguage(language.id);
        Open();
        const platform::Grid& symbols = *m_legend->GetSymbolGrid();
        Rows expected = Database(QStringLiteral("SELECT Simbologia, %1 FROM Legenda").arg(column));
        ASSERT_GE(expected.size(), 6u);
        std::sort(expected.begin(), expected.end(),
                  [](const QStringList& a, const QStringList& b) { return a[0].toUtf8() < b[0].toUtf8(); });
        EXPECT_EQ(GridRows(symbols), expected);
        EXPECT_EQ(symbols.ColumnCount(), 2);

        const platform::Grid& icons = *m_legend->GetIconGrid();
        const Rows iconTexts = Database(QStringLiteral("SELECT %1 FROM [Legenda Icona]").arg(column));
        ASSERT_EQ(icons.RowCount(), int(iconTexts.size()));
        ASSERT_EQ(icons.ColumnCount(), 2);
        for (int row = 0; row < icons.RowCount(); ++row) {
            EXPECT_EQ(icons.CellImage(row, 0), row);
            EXPECT_TRUE(icons.CellText(row, 0).isEmpty());
            EXPECT_EQ(icons.CellText(row, 1), iconTexts[row][0]);
            EXPECT_FALSE(icons.CellText(row, 1).isEmpty());
        }
        EXPECT_LE(icons.RowCount(), icons.Images().Count());
        EXPECT_EQ(m_legend->GetTitleLabel()->GetText(), CatalogueText(language.id, 2001));
    }
    EXPECT_TRUE(m_boxes.Boxes().empty()) << m_boxes.Texts().join(", ").toStdString();
}

// The legend's rows must describe the program's own pictures: one icon row per picture of the
// strip, and the symbols the screens show in their grids among the explained ones.
TEST_F(LegendWindowTest, TheCatalogueExplainsEveryIconAndTheScreensSymbols) {
    UseLanguage(9);
    Open();
    EXPECT_EQ(m_legend->GetIconGrid()->RowCount(), m_legend->GetIconGrid()->Images().Count());
    QStringList symbols;
    for (const QStringList& row : GridRows(*m_legend->GetSymbolGrid())) symbols << row[0];
    for (const char* symbol : {"TB", "PV", "RE", "CO", "KZT", "KZP", "KZTWP", "TZWP", "OE", "EAN"})
        EXPECT_TRUE(symbols.contains(QLatin1String(symbol))) << symbol;
}

TEST_F(LegendWindowTest, ALanguageOutsideTheEightLeavesBothGridsEmpty) {
    m_app.m_languageManager.m_nLanguage = 0;
    Open();
    EXPECT_EQ(m_legend->GetSymbolGrid()->RowCount(), 0);
    EXPECT_EQ(m_legend->GetIconGrid()->RowCount(), 0);
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(LegendWindowTest, EnterAndEscapeDoNothingAndTheCloseBoxHidesIt) {
    UseLanguage(9);
    Open();
    for (const int key : {Qt::Key_Escape, Qt::Key_Return}) {
        PressKey(m_legend.get(), key);
        EXPECT_TRUE(m_legend->isVisible());
    }
    m_legend->close();
    EXPECT_TRUE(m_legend->isHidden());
}

TEST_F(LegendWindowTest, AwayFromTheDesignResolutionItStandsAtItsFixedPlace) {
    m_metrics.SetLogicalDpi(120);
    UseLanguage(9);
    Open();
    EXPECT_EQ(m_legend->frameGeometry().topLeft(), QPoint(244, 226));
}

}  // namespace
