/*
 * Sorts small and large grids through the real widget, and row indices through the sort function
 * alone, and checks the resulting order. Rows are tagged before sorting: column 0 holds the sort
 * key and column 1 the row's starting position, so reading column 1 afterwards tells equal keys
 * apart and shows lost or doubled rows. The StableOrder tests need no window and work on bare
 * indices with a less-than predicate. Random generators have fixed seeds, so a failing sequence
 * comes back on the next run.
 */
#include <gtest/gtest.h>
#include <QRandomGenerator>
#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "GridWindow.h"
#include "platform/grid/GridSort.h"

namespace {

QStringList Column(platform::Grid& grid, int column) {
    QStringList texts;
    for (int row = 0; row < grid.RowCount(); ++row) texts << grid.CellText(row, column);
    return texts;
}

// The row count is set first so that the rows exist before their cells are written. Both columns
// are filled, so the grid needs at least two.
void Fill(platform::Grid& grid, const QStringList& firstColumn) {
    grid.SetRowCount(static_cast<int>(firstColumn.size()));
    for (int row = 0; row < firstColumn.size(); ++row) {
        grid.SetCellText(row, 0, firstColumn[row]);
        grid.SetCellText(row, 1, QString::number(row));  // where the row started
    }
}

}  // namespace

// Stability has to hold in both directions. For x, a, x, a the descending origins are 0, 2, 1, 3;
// merely reversing the ascending result 1, 3, 0, 2 would give 2, 0, 3, 1 and swap the equal rows.
TEST(GridSort, DefaultComparisonIsByteWiseAndStable) {
    struct Case {
        const char* name;
        QStringList texts;
        bool ascending;
        QStringList expected;
        QStringList expectedOrigin;
    };
    // The expected orders follow the UTF-8 bytes. "10" precedes "9" because '1' is 0x31 and '9' is
    // 0x39. U+E000, U+FF21 and U+1F600 start with the bytes EE, EF and F0 and so sort in that
    // order, whereas in UTF-16 the last one starts with D83D and would come first.
    const Case cases[] = {
        {"numbers sort as text", {"9", "10", "100"}, true, {"10", "100", "9"}, {"1", "2", "0"}},
        {"descending reverses", {"9", "10", "100"}, false, {"9", "100", "10"}, {"0", "2", "1"}},
        {"case counts: capitals first", {"b", "a", "B"}, true, {"B", "a", "b"}, {"2", "1", "0"}},
        {"equal texts keep their order", {"x", "a", "x", "a"}, true, {"a", "a", "x", "x"}, {"1", "3", "0", "2"}},
        {"equal texts keep their order descending",
         {"x", "a", "x", "a"},
         false,
         {"x", "x", "a", "a"},
         {"0", "2", "1", "3"}},
        {"letters beyond ASCII after ASCII",
         {"\u00e9t\u00e9", "zeta", "alpha"},
         true,
         {"alpha", "zeta", "\u00e9t\u00e9"},
         {"2", "1", "0"}},
        {"a prefix before its longer texts", {"ab", "abc", "a"}, true, {"a", "ab", "abc"}, {"2", "0", "1"}},
        // UTF-16 puts a surrogate pair (U+1F600) before U+FF21; UTF-8 puts it after.
        {"characters beyond U+FFFF after the rest of U+E000..U+FFFF",
         {"x\U0001F600", "x\uFF21", "x\uE000"},
         true,
         {"x\uE000", "x\uFF21", "x\U0001F600"},
         {"2", "1", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridWindow window(0, 2);
        Fill(window.Grid(), c.texts);
        ASSERT_TRUE(window.Grid().SortByColumn(0, c.ascending));
        EXPECT_EQ(Column(window.Grid(), 0), c.expected);
        EXPECT_EQ(Column(window.Grid(), 1), c.expectedOrigin);
    }
}

TEST(GridSort, CellsMoveWithTheirRowsAndSelectionIsCleared) {
    GridWindow window(0, 2);
    Fill(window.Grid(), {"b", "a"});
    // Both attributes go on row 0, the "b" row, which the ascending sort moves to row 1. Column 0
    // gets the background and column 1 the image, so a sort that moved only the sorted column
    // would be noticed.
    window.Grid().SetCellBackground(0, 0, 0xFFFF00);
    window.Grid().SetCellImage(0, 1, 3);
    // Without a real selection before the sort, the checks that selection and focus are cleared
    // would pass for nothing.
    window.Click(1, 0);
    ASSERT_TRUE(window.Grid().IsCellSelected(1, 0));

    ASSERT_TRUE(window.Grid().SortByColumn(0, true));
    EXPECT_EQ(window.Grid().CellBackground(1, 0), std::optional<platform::GridRgb>(0xFFFF00));
    EXPECT_EQ(window.Grid().CellImage(1, 1), 3);
    // Row 0 now holds "a", which had no background; a colour here would mean it stayed with the
    // position instead of the row.
    EXPECT_FALSE(window.Grid().CellBackground(0, 0).has_value());
    EXPECT_TRUE(window.Grid().SelectedRows().empty());
    EXPECT_FALSE(window.Grid().FocusCell().IsSet());
}

TEST(GridSort, FixedRowsStayOnTop) {
    GridWindow window(0, 2);
    Fill(window.Grid(), {"heading", "c", "b", "a"});
    // "heading" is greater than "a", "b" and "c", so if the fixed row took part in the sort it
    // would end up last.
    window.Grid().SetFixedRowCount(1);
    ASSERT_TRUE(window.Grid().SortByColumn(0, true));
    EXPECT_EQ(Column(window.Grid(), 0), QStringList({"heading", "a", "b", "c"}));
}

// Every comparison, however wrong, leaves each row exactly once in the grid.
TEST(GridSort, AnyComparisonKeepsEveryRowOnce) {
    QRandomGenerator random(7);
    // Declared before the cases because the last comparison captures it by reference; it is
    // pointed at a window only inside the loop.
    GridWindow* windowPointer = nullptr;
    struct Case {
        const char* name;
        platform::Grid::Compare compare;
        // What SortByColumn must return: true even for inconsistent answers, false when the
        // comparison throws or changes the grid under the sort.
        bool sorts;
    };
    const Case cases[] = {
        {"random answers", [&](const QString&, const QString&) { return int(random.bounded(3)) - 1; }, true},
        {"always less", [](const QString&, const QString&) { return -1; }, true},
        {"always greater", [](const QString&, const QString&) { return 1; }, true},
        {"not antisymmetric", [](const QString& a, const QString& b) { return a.size() <= b.size() ? -1 : 1; }, true},
        {"throws half way",
         [n = 0](const QString&, const QString&) mutable {
             // Ordering 2000 rows takes at least 1999 comparisons, so the 500th call is reached
             // while the sort is under way.
             if (++n == 500) throw std::runtime_error("comparison failed");
             return 0;
         },
         false},
        {"empties the grid",
         [&](const QString&, const QString&) {
             windowPointer->Grid().SetRowCount(0);
             return -1;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridWindow window(0, 2);
        // Must be set before SortByColumn runs, since the comparison that empties the grid
        // dereferences it.
        windowPointer = &window;
        QStringList texts;
        // Only 50 different values over 2000 rows, so ties are plentiful.
        for (int i = 0; i < 2000; ++i) texts << QString::number(random.bounded(50));
        Fill(window.Grid(), texts);
        EXPECT_EQ(window.Grid().SortByColumn(0, true, c.compare), c.sorts);
        if (window.Grid().RowCount() == 0) continue;  // the comparison emptied it itself
        QStringList origins = Column(window.Grid(), 1);
        // Origins are compared as numbers, because as text "10" would come before "2". Once sorted
        // they must read 0 to 1999, which fails if a row is missing or present twice.
        std::sort(origins.begin(), origins.end(),
                  [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        QStringList expected;
        for (int i = 0; i < 2000; ++i) expected << QString::number(i);
        EXPECT_EQ(origins, expected);
        window.Grid().repaint();
    }
}

TEST(GridSort, CallerComparisonOrdersNumbersByValue) {
    GridWindow window(0, 2);
    Fill(window.Grid(), {"9", "100", "10"});
    // Compares instead of subtracting, so large values cannot overflow. Sorted descending, the
    // text order would be 9, 100, 10 and the value order is 100, 10, 9.
    const platform::Grid::Compare byValue = [](const QString& a, const QString& b) {
        return a.toInt() < b.toInt() ? -1 : a.toInt() > b.toInt() ? 1 : 0;
    };
    ASSERT_TRUE(window.Grid().SortByColumn(0, false, byValue));
    EXPECT_EQ(Column(window.Grid(), 0), QStringList({"100", "10", "9"}));
}

TEST(GridSort, StableOrderIsAPermutationUnderRandomComparisons) {
    QRandomGenerator random(11);
    for (int count : {0, 1, 2, 3, 17, 64, 1000}) {
        SCOPED_TRACE(count);
        // The predicate ignores its arguments and may contradict itself; the result must still
        // hold each index from 0 to count - 1 once.
        std::vector<int> order = platform::GridSort::StableOrder(count,
                                                                 [&](int, int) { return random.bounded(2) == 1; });
        std::sort(order.begin(), order.end());
        for (int i = 0; i < count; ++i) EXPECT_EQ(order[static_cast<size_t>(i)], i);
        EXPECT_EQ(static_cast<int>(order.size()), count);
    }
}

// The result lists source indices by final place: keys 1, 2, 3, 4, 0 give 4, 0, 1, 2, 3, since the
// smallest key sits at index 4.
TEST(GridSort, StableOrderSortsAnyInputAndChecksOrderedInputInOnePass) {
    struct Case {
        const char* name;
        std::vector<int> keys;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"in order, with ties", {1, 2, 2, 3, 5}, {0, 1, 2, 3, 4}},
        {"all equal", {4, 4, 4}, {0, 1, 2}},
        {"reversed", {3, 2, 1}, {2, 1, 0}},
        {"out of order only at the end", {1, 2, 3, 4, 0}, {4, 0, 1, 2, 3}},
        {"ties keep their order", {2, 1, 2, 1}, {1, 3, 0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int comparisons = 0;
        const std::vector<int> order = platform::GridSort::StableOrder(static_cast<int>(c.keys.size()), [&](int a,
                                                                                                            int b) {
            ++comparisons;
            return c.keys[static_cast<size_t>(a)] < c.keys[static_cast<size_t>(b)];
        });
        EXPECT_EQ(order, c.expected);
        // Ties count as ordered, so 4, 4, 4 must take exactly two comparisons, one per
        // neighbouring pair. For unordered keys the number of comparisons is left open.
        if (std::is_sorted(c.keys.begin(), c.keys.end())) {
            EXPECT_EQ(comparisons, static_cast<int>(c.keys.size()) - 1);
        }
    }
}

TEST(GridSort, StableOrderOfManyTiesAndRunsMatchesAStableSort) {
    QRandomGenerator random(5);
    for (int count : {2, 7, 100, 1001}) {
        SCOPED_TRACE(count);
        // Runs of rising keys with many ties, as a result read along an index in another order.
        std::vector<int> keys(static_cast<size_t>(count));
        // Keys start at 0; about one in five is replaced by a value from 0 to 19.
        for (int& key : keys) key = random.bounded(5) == 0 ? random.bounded(20) : key;
        // Three times in four a key is raised to at least its predecessor, which extends a run.
        // Otherwise it keeps its own value, often 0, and a new run can begin.
        for (size_t i = 1; i < keys.size(); ++i)
            if (random.bounded(4) != 0) keys[i] = std::max(keys[i], keys[i - 1]);
        std::vector<int> expected(keys.size());
        std::iota(expected.begin(), expected.end(), 0);
        // A stable sort has exactly one correct result, so the two orders can be compared element
        // by element.
        std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) { return keys[a] < keys[b]; });
        EXPECT_EQ(platform::GridSort::StableOrder(count, [&](int a, int b) { return keys[a] < keys[b]; }), expected);
    }
}
