#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "data/CRecordTable.h"

namespace {

// A table is whole rows of its names' width: a short last row reads "" to its end, and values
// without names make no rows.
TEST(RecordTableTest, RowsAreAlwaysAsWideAsTheNames) {
    struct Case {
        QStringList names;
        std::vector<QString> values;
        std::vector<QStringList> rows;
    };
    const Case cases[] = {
        {{"a", "b"}, {"1", "2", "3", "4"}, {{"1", "2"}, {"3", "4"}}},
        {{"a", "b"}, {"1", "2", "3"}, {{"1", "2"}, {"3", ""}}},
        {{"a"}, {}, {}},
        {{}, {"1", "2"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names.join(QLatin1Char(',')).toStdString());
        const CRecordTable table(c.names, c.values);
        ASSERT_EQ(table.GetRowCount(), static_cast<int>(c.rows.size()));
        EXPECT_EQ(table.IsEmpty(), c.rows.empty());
        const std::vector<CRecordRow> rows = table.MakeRows();
        ASSERT_EQ(rows.size(), c.rows.size());
        for (size_t row = 0; row < c.rows.size(); ++row) {
            EXPECT_EQ(table.GetRowValues(static_cast<int>(row)), c.rows[row]);
            EXPECT_EQ(rows[row].GetValues(), c.rows[row]);
            EXPECT_EQ(rows[row].GetNames(), c.names);
        }
    }
}

// The fillers move tables along: what is left behind has no rows, so no position of it is read.
TEST(RecordTableTest, ATableMovedFromReadsEmpty) {
    CRecordTable source({"a", "b"}, {"1", "2", "3", "4"});
    const CRecordTable moved(std::move(source));
    CRecordTable assigned;
    assigned = CRecordTable({"a"}, {"x"});
    CRecordTable target;
    target = std::move(assigned);
    // NOLINTNEXTLINE(bugprone-use-after-move): what a move leaves behind is what is checked
    for (CRecordTable* left : {&source, &assigned}) {
        EXPECT_EQ(left->GetRowCount(), 0);
        EXPECT_TRUE(left->IsEmpty());
        EXPECT_EQ(left->GetValue(0, 0), QString());
        EXPECT_EQ(left->TakeValue(0, 0), QString());
    }
    EXPECT_EQ(moved.GetValue(1, 1), QStringLiteral("4"));
    EXPECT_EQ(target.GetValue(0, 0), QStringLiteral("x"));
}

}  // namespace
