#include <gtest/gtest.h>
#include <QImage>
#include <QRandomGenerator>
#include <functional>

#include "GridWindow.h"

namespace {

using platform::Grid;

// The grid's texts row by row: cells apart by spaces, rows by "|", an empty cell as ".".
QString Layout(const Grid& grid) {
    QStringList rows;
    for (int row = 0; row < grid.RowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < grid.ColumnCount(); ++column) {
            const QString text = grid.CellText(row, column);
            cells << (text.isEmpty() ? QStringLiteral(".") : text);
        }
        rows << cells.join(' ');
    }
    return rows.join('|');
}

// Every attribute of a cell set from the row and column it was made in, so that a cell that
// lands elsewhere, or keeps a part of another cell, shows.
void Decorate(Grid& grid, int row, int column, int originRow) {
    grid.SetCellImage(row, column, column);
    grid.SetCellLink(row, column, true);
    grid.SetCellData(row, column, originRow * 100 + column);
    grid.SetCellBackground(row, column, static_cast<platform::GridRgb>(0x010000 * originRow + column));
    grid.SetCellForeground(row, column, static_cast<platform::GridRgb>(0x000100 * originRow + column));
    grid.SetCellState(row, column, platform::kCellReadOnly);
}

void DecorateAll(Grid& grid) {
    for (int row = 0; row < grid.RowCount(); ++row)
        for (int column = 0; column < grid.ColumnCount(); ++column) Decorate(grid, row, column, row);
}

// A cell holding "r<row>c<column>" carries the attributes Decorate gave that cell; an empty one
// carries none.
void ExpectAttributesFollowText(const Grid& grid) {
    for (int row = 0; row < grid.RowCount(); ++row) {
        for (int column = 0; column < grid.ColumnCount(); ++column) {
            SCOPED_TRACE(QStringLiteral("cell %1, %2").arg(row).arg(column).toStdString());
            const QString text = grid.CellText(row, column);
            if (text.isEmpty()) {
                EXPECT_EQ(grid.CellImage(row, column), -1);
                EXPECT_FALSE(grid.IsCellLink(row, column));
                EXPECT_EQ(grid.CellData(row, column), 0);
                EXPECT_FALSE(grid.CellBackground(row, column).has_value());
                EXPECT_FALSE(grid.CellForeground(row, column).has_value());
                EXPECT_EQ(grid.CellState(row, column), 0u);
                continue;
            }
            const int origin = text.section('c', 0, 0).mid(1).toInt();
            const int originColumn = text.section('c', 1).toInt();
            EXPECT_EQ(originColumn, column);
            EXPECT_EQ(grid.CellImage(row, column), column);
            EXPECT_TRUE(grid.IsCellLink(row, column));
            EXPECT_EQ(grid.CellData(row, column), origin * 100 + column);
            EXPECT_EQ(grid.CellBackground(row, column), std::optional<platform::GridRgb>(0x010000 * origin + column));
            EXPECT_EQ(grid.CellForeground(row, column), std::optional<platform::GridRgb>(0x000100 * origin + column));
            EXPECT_EQ(grid.CellState(row, column) & platform::kCellReadOnly, platform::kCellReadOnly);
        }
    }
}

bool AnyCellSelected(const Grid& grid) {
    for (int row = 0; row < grid.RowCount(); ++row)
        for (int column = 0; column < grid.ColumnCount(); ++column)
            if (grid.IsCellSelected(row, column)) return true;
    return false;
}

}  // namespace

// Rows and columns added, removed and refilled: each kept cell stays whole in its row and
// column, and every new cell is empty, however the cells had to be laid out again.
TEST(GridCellStorage, ReshapingKeepsEveryCellWholeAndMakesNewCellsEmpty) {
    struct Case {
        const char* name;
        int rows;
        int columns;
        std::function<void(Grid&)> change;
        const char* expected;
    };
    const Case cases[] = {
        {"columns grow with rows present", 3, 2, [](Grid& g) { g.SetColumnCount(4); },
         "r0c0 r0c1 . .|r1c0 r1c1 . .|r2c0 r2c1 . ."},
        {"columns shrink with rows present", 3, 3, [](Grid& g) { g.SetColumnCount(1); }, "r0c0|r1c0|r2c0"},
        {"columns shrink then grow again", 2, 3,
         [](Grid& g) {
             g.SetColumnCount(2);
             g.SetColumnCount(3);
         },
         "r0c0 r0c1 .|r1c0 r1c1 ."},
        {"columns go to none and come back empty", 2, 2,
         [](Grid& g) {
             g.SetColumnCount(0);
             g.SetColumnCount(2);
         },
         ". .|. ."},
        {"rows inserted in the middle", 4, 2, [](Grid& g) { g.InsertRows(2, 1); },
         "r0c0 r0c1|. .|. .|r1c0 r1c1|r2c0 r2c1|r3c0 r3c1"},
        {"row deleted in the middle", 4, 2, [](Grid& g) { g.DeleteRow(2); }, "r0c0 r0c1|r1c0 r1c1|r3c0 r3c1"},
        {"rows cut and added back empty", 4, 2,
         [](Grid& g) {
             g.SetRowCount(2);
             g.SetRowCount(3);
         },
         "r0c0 r0c1|r1c0 r1c1|. ."},
        {"cleared and refilled with more columns", 3, 2,
         [](Grid& g) {
             g.Clear();
             g.SetColumnCount(3);
             g.SetRowCount(2);
         },
         ". . .|. . ."},
        {"cleared and refilled with fewer columns, rows first", 2, 3,
         [](Grid& g) {
             g.Clear();
             g.SetRowCount(3);
             g.SetColumnCount(2);
         },
         ". .|. .|. ."},
        {"a large result followed by a small one", 0, 0,
         [](Grid& g) {
             g.SetColumnCount(3);
             g.SetRowCount(100000);
             g.SetCellText(99999, 2, "last");
             g.Clear();
             g.SetColumnCount(2);
             g.SetRowCount(2);
         },
         ". .|. ."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridWindow window(c.rows, c.columns);
        Grid& grid = window.Grid();
        DecorateAll(grid);
        c.change(grid);
        EXPECT_EQ(Layout(grid), QString::fromUtf8(c.expected));
        ExpectAttributesFollowText(grid);
        // Every cell of the new shape takes a text and gives it back.
        for (int row = 0; row < grid.RowCount(); ++row)
            for (int column = 0; column < grid.ColumnCount(); ++column)
                ASSERT_TRUE(grid.SetCellText(row, column, QStringLiteral("n%1.%2").arg(row).arg(column)));
        for (int row = 0; row < grid.RowCount(); ++row)
            for (int column = 0; column < grid.ColumnCount(); ++column)
                EXPECT_EQ(grid.CellText(row, column), QStringLiteral("n%1.%2").arg(row).arg(column));
        grid.repaint();
    }
}

// Sorting moves rows whole: every attribute of every cell goes with its row's text, the fixed
// row stays on top, and rows already in order stay where they are.
TEST(GridCellStorage, SortMovesEveryRowWholeAndKeepsTheFixedRow) {
    struct Case {
        const char* name;
        std::function<int(int row)> key;  // the sort text of a row below the fixed one
        bool ascending;
    };
    QRandomGenerator random(3);
    const Case cases[] = {
        {"already in order", [](int row) { return row; }, true},
        {"reversed", [](int row) { return 1000 - row; }, true},
        {"descending", [](int row) { return row; }, false},
        {"random with ties", [&](int) { return static_cast<int>(random.bounded(10)); }, true},
    };
    constexpr int kRows = 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridWindow window(kRows, 3);
        Grid& grid = window.Grid();
        DecorateAll(grid);
        grid.SetFixedRowCount(1);
        std::vector<int> keys(kRows, -1);
        for (int row = 1; row < kRows; ++row) {
            keys[static_cast<size_t>(row)] = c.key(row);
            grid.SetCellText(row, 1, QStringLiteral("%1").arg(keys[static_cast<size_t>(row)], 4, 10, QLatin1Char('0')));
        }
        ASSERT_TRUE(grid.SortByColumn(1, c.ascending));

        EXPECT_EQ(grid.CellText(0, 0), "r0c0");
        std::vector<int> origins;
        for (int row = 0; row < kRows; ++row) {
            const int origin = grid.CellText(row, 0).mid(1).section('c', 0, 0).toInt();
            origins.push_back(origin);
            EXPECT_EQ(grid.CellText(row, 2), QStringLiteral("r%1c2").arg(origin));
            EXPECT_EQ(grid.CellData(row, 1), origin * 100 + 1);
            EXPECT_EQ(grid.CellBackground(row, 2), std::optional<platform::GridRgb>(0x010000 * origin + 2));
        }
        for (int row = 2; row < kRows; ++row) {
            const int before = keys[static_cast<size_t>(origins[static_cast<size_t>(row - 1)])];
            const int after = keys[static_cast<size_t>(origins[static_cast<size_t>(row)])];
            EXPECT_TRUE(c.ascending ? before <= after : before >= after) << "row " << row;
            if (before == after) {
                EXPECT_LT(origins[static_cast<size_t>(row - 1)], origins[static_cast<size_t>(row)]);
            }
        }
        grid.repaint();
    }
}

// However the cells came to be selected, and wherever they moved since, clearing the selection
// leaves none selected and every other state bit as it was.
TEST(GridCellStorage, ClearSelectionReachesEverySelectedCell) {
    struct Case {
        const char* name;
        std::function<void(GridWindow&)> select;
    };
    const Case cases[] = {
        {"select all", [](GridWindow& w) { w.Grid().SelectAll(); }},
        {"Ctrl+A", [](GridWindow& w) { w.Key(Qt::Key_A, Qt::ControlModifier); }},
        {"one row clicked", [](GridWindow& w) { w.Click(5, 1); }},
        {"a state with the selected bit", [](GridWindow& w) { w.Grid().SetCellState(7, 2, platform::kCellSelected); }},
        {"a row clicked, then rows inserted above it",
         [](GridWindow& w) {
             w.Click(3, 0);
             w.Grid().InsertRows(4, 0);
         }},
        {"a row clicked, then a row above it deleted",
         [](GridWindow& w) {
             w.Click(3, 0);
             w.Grid().DeleteRow(0);
         }},
        {"a row selected by a comparison during a sort",
         [](GridWindow& w) {
             Grid& grid = w.Grid();
             grid.SortByColumn(0, false, [&grid](const QString& a, const QString& b) {
                 // The first row, selected here, ends up last.
                 grid.SetCellState(0, 1, platform::kCellSelected);
                 return QString::compare(a, b);
             });
         }},
        {"cells selected, then columns added",
         [](GridWindow& w) {
             w.Click(8, 0);
             w.Grid().SetColumnCount(5);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridWindow window(10, 3);
        Grid& grid = window.Grid();
        grid.SetCellState(9, 0, platform::kCellReadOnly);
        c.select(window);
        ASSERT_TRUE(AnyCellSelected(grid));
        grid.ClearSelection();
        EXPECT_FALSE(AnyCellSelected(grid));
        EXPECT_TRUE(grid.SelectedRows().empty());
        for (int row = 0; row < grid.RowCount(); ++row) {
            if (grid.CellText(row, 0) == "r9c0") {
                EXPECT_EQ(grid.CellState(row, 0), platform::kCellReadOnly);
            }
        }
        // The grid goes on selecting as before.
        window.Click(1, 1);
        EXPECT_EQ(grid.SelectedRows(), std::vector<int>{1});
        ASSERT_TRUE(grid.SortByColumn(0, true));
        EXPECT_FALSE(AnyCellSelected(grid));
    }
}

// A cell's colour is kept as 0xRRGGBB whatever the top byte of the value given, and is unset only
// until it is set: black, and a value whose top byte is full, are colours like any other.
TEST(GridCellStorage, CellColoursAreUnsetUntilSetAndKeepTheirRgb) {
    struct Case {
        const char* name;
        platform::GridRgb given;
        platform::GridRgb kept;
    };
    const Case cases[] = {
        {"black", 0x000000, 0x000000},
        {"white", 0xFFFFFF, 0xFFFFFF},
        {"top byte dropped", 0xAB123456, 0x123456},
        {"a full top byte over black is black", 0xFF000000, 0x000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridWindow window(2, 2);
        Grid& grid = window.Grid();
        EXPECT_FALSE(grid.CellBackground(0, 1).has_value());
        EXPECT_FALSE(grid.CellForeground(0, 1).has_value());
        ASSERT_TRUE(grid.SetCellBackground(0, 1, c.given));
        ASSERT_TRUE(grid.SetCellForeground(1, 0, c.given));
        EXPECT_EQ(grid.CellBackground(0, 1), std::optional<platform::GridRgb>(c.kept));
        EXPECT_EQ(grid.CellForeground(1, 0), std::optional<platform::GridRgb>(c.kept));
        EXPECT_FALSE(grid.CellForeground(0, 1).has_value());
        EXPECT_FALSE(grid.CellBackground(1, 0).has_value());
        // Past the cell's text, by its right edge, the user sees the colour itself.
        const QRect cell = grid.CellRect(0, 1);
        const QImage shot = grid.viewport()->grab().toImage();
        EXPECT_EQ(shot.pixel(cell.right() - 3, cell.center().y()) & 0xFFFFFFu, c.kept);
    }
}
