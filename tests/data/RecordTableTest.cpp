#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>
#include <string_view>
#include <vector>

#include "data/CRecordTable.h"

namespace {

platform::Utf8Values Utf8(const std::vector<QString>& texts) {
    platform::Utf8Values values;
    for (const QString& text : texts) {
        const QByteArray utf8 = text.toUtf8();
        values.Append(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
    }
    return values;
}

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
        {{"a", "b"}, {"Żółć", "", "Ünter Öl", "1"}, {{"Żółć", ""}, {"Ünter Öl", "1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names.join(QLatin1Char(',')).toStdString());
        const CRecordTable table(c.names, Utf8(c.values));
        ASSERT_EQ(table.GetRowCount(), static_cast<int>(c.rows.size()));
        EXPECT_EQ(table.IsEmpty(), c.rows.empty());
        const std::vector<CRecordRow> rows = table.MakeRows();
        ASSERT_EQ(rows.size(), c.rows.size());
        for (size_t row = 0; row < c.rows.size(); ++row) {
            EXPECT_EQ(table.GetRowValues(static_cast<int>(row)), c.rows[row]);
            EXPECT_EQ(rows[row].GetValues(), c.rows[row]);
            EXPECT_EQ(rows[row].GetNames(), c.names);
            // A grid reads the same value where the table says it lies, as UTF-8 bytes.
            for (int column = 0; column < c.names.size(); ++column) {
                const int r = static_cast<int>(row);
                const QByteArray utf8 = c.rows[row][column].toUtf8();
                EXPECT_EQ(table.GetBytes(r, column), std::string_view(utf8.constData(), utf8.size()));
                EXPECT_EQ(table.GetSharedValues()->Text(table.IndexOf(r, column)), c.rows[row][column]);
            }
        }
    }
}

// The fillers move tables along: what is left behind has no rows and no values, so no position
// of it is read.
TEST(RecordTableTest, ATableMovedFromReadsEmpty) {
    CRecordTable source({"a", "b"}, Utf8({"1", "2", "3", "4"}));
    const CRecordTable moved(std::move(source));
    CRecordTable assigned;
    assigned = CRecordTable({"a"}, Utf8({"x"}));
    CRecordTable target;
    target = std::move(assigned);
    // NOLINTNEXTLINE(bugprone-use-after-move): what a move leaves behind is what is checked
    for (CRecordTable* left : {&source, &assigned}) {
        EXPECT_EQ(left->GetRowCount(), 0);
        EXPECT_TRUE(left->IsEmpty());
        EXPECT_EQ(left->GetValue(0, 0), QString());
        EXPECT_TRUE(left->GetBytes(0, 0).empty());
        EXPECT_EQ(left->GetSharedValues()->Count(), 0u);
    }
    EXPECT_EQ(moved.GetValue(1, 1), QStringLiteral("4"));
    EXPECT_EQ(target.GetValue(0, 0), QStringLiteral("x"));
}

}  // namespace
