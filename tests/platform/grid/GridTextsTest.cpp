#include <gtest/gtest.h>

#include <QByteArray>
#include <QRandomGenerator>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "GridWindow.h"
#include "platform/Utf8Values.h"

namespace {

using platform::Grid;
using platform::GridTextSource;
using platform::Utf8Values;

std::shared_ptr<const Utf8Values> Values(const QStringList& texts) {
    auto values = std::make_shared<Utf8Values>();
    for (const QString& text : texts) {
        const QByteArray utf8 = text.toUtf8();
        values->Append(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
    }
    return values;
}

QStringList Column(const Grid& grid, int column) {
    QStringList texts;
    for (int row = 0; row < grid.RowCount(); ++row) texts << grid.CellText(row, column);
    return texts;
}

// The grid's own order for texts: by code point, which is the order of their UTF-8 bytes.
QStringList ByCodePoint(QStringList texts, bool ascending) {
    std::stable_sort(texts.begin(), texts.end(), [&](const QString& a, const QString& b) {
        return ascending ? a.toUcs4() < b.toUcs4() : b.toUcs4() < a.toUcs4();
    });
    return texts;
}

// A result shown whole and texts set one by one side by side in a column read, sort, edit and
// reshape alike: what a cell shows never depends on where its text is kept.
TEST(GridTexts, LentAndOwnTextsReadAndSortAlike) {
    const QStringList lent{"Żółw", "", "B2", "\U0001F600 smile", "ＡＢ wide", "a", "B10", "Ünter", "B2"};
    const QStringList own{"Zebra", "ÿ", "", "B1"};
    for (const bool ascending : {true, false}) {
        SCOPED_TRACE(ascending ? "ascending" : "descending");
        GridWindow window(static_cast<int>(lent.size() + own.size()), 3);
        Grid& grid = window.Grid();
        const GridTextSource source = grid.AddTextSource(Values(lent));
        QStringList expected;
        for (int row = 0; row < grid.RowCount(); ++row) {
            if (row < lent.size()) {
                ASSERT_TRUE(grid.LendCellTexts(row, 1, source, static_cast<size_t>(row)));
                expected << lent[row];
            } else {
                ASSERT_TRUE(grid.SetCellText(row, 1, own[row - lent.size()]));
                expected << own[row - lent.size()];
            }
        }
        EXPECT_EQ(Column(grid, 1), expected);
        // A column of lent texts alone sorts by their bytes, one with own texts as strings.
        QStringList lentOnly = lent;
        for (int row = 0; row < grid.RowCount(); ++row) {
            const int index = row % static_cast<int>(lent.size());
            ASSERT_TRUE(grid.LendCellTexts(row, 2, source, static_cast<size_t>(index)));
            if (row >= lent.size()) lentOnly << lent[index];
        }
        ASSERT_TRUE(grid.SortByColumn(2, ascending));
        EXPECT_EQ(Column(grid, 2), ByCodePoint(lentOnly, ascending));
        ASSERT_TRUE(grid.SortByColumn(1, ascending));
        EXPECT_EQ(Column(grid, 1), ByCodePoint(expected, ascending));
        // Each row's other cell went along with its text.
        for (int row = 0; row < grid.RowCount(); ++row) {
            const int origin = grid.CellText(row, 0).mid(1).section('c', 0, 0).toInt();
            EXPECT_EQ(grid.CellText(row, 1), expected[origin]);
        }
        // A lent text edited becomes the grid's own; its neighbours keep theirs.
        grid.SetCellText(0, 1, QStringLiteral("edited"));
        EXPECT_EQ(grid.CellText(0, 1), "edited");
        grid.InsertRow(QStringLiteral("first"), 0);
        grid.SetColumnCount(4);
        EXPECT_EQ(grid.CellText(0, 0), "first");
        EXPECT_EQ(grid.CellText(1, 1), "edited");
        EXPECT_EQ(Column(grid, 1).mid(2), ByCodePoint(expected, ascending).mid(1));
        grid.repaint();
    }
}

// A source or index the grid does not have shows nothing, and a source given before the grid was
// cleared or emptied is no longer one: its id may name a later result.
TEST(GridTexts, LendingFromWhatTheGridDoesNotHoldShowsNothing) {
    GridWindow window(2, 2);
    Grid& grid = window.Grid();
    const GridTextSource stale = grid.AddTextSource(Values({"old", "older"}));
    ASSERT_TRUE(grid.LendCellTexts(0, 0, stale, 0));
    EXPECT_EQ(grid.CellText(0, 0), "old");
    grid.SetRowCount(0);
    grid.SetRowCount(2);
    EXPECT_EQ(grid.CellText(0, 0), "");

    const GridTextSource source = grid.AddTextSource(Values({"x"}));
    struct Case {
        const char* name;
        GridTextSource source;
        size_t index;
    };
    const Case cases[] = {
        {"index past the end", source, 1},
        {"no source", GridTextSource{}, 0},
        {"own texts' id", GridTextSource{1}, 0},
        {"an id never given", GridTextSource{source.id + 1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid.SetCellText(1, 1, QStringLiteral("before"));
        EXPECT_TRUE(grid.LendCellTexts(1, 1, c.source, c.index));
        EXPECT_EQ(grid.CellText(1, 1), "");
    }
    EXPECT_FALSE(grid.LendCellTexts(2, 0, source, 0));
    EXPECT_EQ(grid.AddTextSource(nullptr).id, 0u);

    // A run of values fills the cells side by side; one that would leave the row changes nothing.
    const GridTextSource run = grid.AddTextSource(Values({"a", "", "c"}));
    EXPECT_TRUE(grid.LendCellTexts(0, 0, run, 1, 2));
    EXPECT_EQ(grid.CellText(0, 0), "");
    EXPECT_EQ(grid.CellText(0, 1), "c");
    grid.SetCellText(1, 0, QStringLiteral("kept"));
    EXPECT_FALSE(grid.LendCellTexts(1, 0, run, 0, 3));
    EXPECT_FALSE(grid.LendCellTexts(1, 1, run, 0, 0));
    EXPECT_EQ(grid.CellText(1, 0), "kept");
}

// A grid refilled again and again without being emptied, and cells whose texts change again and
// again, let go of what no cell shows any more, and every cell still shows its latest text.
TEST(GridTexts, RefillsAndRewritesKeepEveryLatestText) {
    constexpr int kRows = 300;
    GridWindow window(kRows, 3);
    Grid& grid = window.Grid();
    QRandomGenerator random(11);
    std::vector<QString> shown(size_t{kRows} * 3);
    const auto at = [&](int row, int column) -> QString& {
        return shown[static_cast<size_t>(row) * 3 + static_cast<size_t>(column)];
    };
    for (int round = 0; round < 40; ++round) {
        QStringList texts;
        for (int row = 0; row < kRows; ++row) texts << QStringLiteral("round %1 row %2 ä").arg(round).arg(row);
        const GridTextSource source = grid.AddTextSource(Values(texts));
        for (int row = 0; row < kRows; ++row) {
            const int column = static_cast<int>(random.bounded(3));
            if (random.bounded(2) == 0) {
                ASSERT_TRUE(grid.LendCellTexts(row, column, source, static_cast<size_t>(row)));
                at(row, column) = texts[row];
            } else {
                const QString own = QStringLiteral("own %1.%2").arg(round).arg(row);
                ASSERT_TRUE(grid.SetCellText(row, column, own));
                at(row, column) = own;
            }
        }
    }
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < 3; ++column) {
            const QString& expected = at(row, column);
            EXPECT_EQ(grid.CellText(row, column),
                      expected.isNull() ? QStringLiteral("r%1c%2").arg(row).arg(column) : expected);
        }
}

}  // namespace
