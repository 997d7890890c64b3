#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <random>

#include "framework/CBeltSizeOrder.h"
#include "support/FillersTest.h"

namespace {

TEST(BeltSizeOrder, ComparesByRibsThenLength) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    const Case cases[] = {
        {"6PK1200", "6PK1230", -1},
        {"6PK1230", "6PK1200", 1},
        {"6PK1200", "6PK1200", 0},
        {"6PK1230", "7PK900", -1},  // ribs decide before length
        {"10PK900", "9PK2000", 1},  // ribs as numbers, not as text
        {"7PK900", "6PK1200", 1},
        {"560PK100", "6PK1200", 0},  // a rib count of 560 equals everything
        {"6PK1200", "560PK9999", 0},
        {"560PK1", "560PK2", 0},
        {"6PKK1200", "6PK1300", 1},  // a length with a second "K" sorts after the plain ones
        {"6PK1300", "6PKK1200", -1},
        {"6PKK1200", "6PKK1300", -1},
        {"PP6PK1200", "6PK1200", 0},  // leading "P" skipped
        {"6PK1200H", "6PKH1200", 0},  // "H" ends the length; leading "H" skipped
        {"6PK", "6PK1200", -1},       // no length reads as 0
        {"6P", "6PK1", -1},           // no "K" after the profile: no length
        {"6", "6PK0", 0},
        {"", "0PK0", 0},
        {"ABC", "1PK1", -1},                              // no digits: 0 ribs
        {"6PK99999999999999999999", "6PK2147483647", 0},  // a run too long saturates
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(CBeltSizeOrder::CompareBeltSize(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.expected);
    }
}

// More codes than the old array of 1000 held, shuffled.
QStringList ShuffledCodes(bool with560) {
    QStringList codes;
    for (int ribs = 3; ribs <= 12; ++ribs)
        for (int length = 600; length <= 2600; length += 5) codes << QStringLiteral("%1PK%2").arg(ribs).arg(length);
    codes << "3PKK700"
          << "12PKK700";
    if (with560)
        for (int i = 0; i < 200; ++i) codes << QStringLiteral("560PK%1").arg(1000 + i);
    std::mt19937 random(1234);
    std::shuffle(codes.begin(), codes.end(), random);
    return codes;
}

TEST(BeltSizeOrder, ManyCodesSortIntoBeltSizeOrder) {
    const QStringList codes = ShuffledCodes(false);
    ASSERT_GT(codes.size(), 1000);
    const QStringList sorted = CBeltSizeOrder::Sorted(codes);
    ASSERT_EQ(sorted.size(), codes.size());
    for (int i = 1; i < sorted.size(); ++i)
        ASSERT_LT(CBeltSizeOrder::CompareBeltSize(sorted[i - 1], sorted[i]), 0)
            << sorted[i - 1].toStdString() << " before " << sorted[i].toStdString();
    EXPECT_EQ(sorted.first(), "3PK600");
    EXPECT_EQ(sorted[401], "3PKK700");  // after the 401 plain lengths of 3 ribs
    EXPECT_EQ(sorted.last(), "12PKK700");
}

// A code that equals every other makes the comparison inconsistent; the sort must still end
// with every code exactly once (and, under the sanitizers, without a stray access).
TEST(BeltSizeOrder, CodesThatEqualEverythingLeaveTheSortSound) {
    const QStringList codes = ShuffledCodes(true);
    const QStringList sorted = CBeltSizeOrder::Sorted(codes);
    QStringList sameCodes = sorted;
    QStringList original = codes;
    std::sort(sameCodes.begin(), sameCodes.end());
    std::sort(original.begin(), original.end());
    EXPECT_EQ(sameCodes, original);
}

TEST(BeltSizeOrder, SortingEdgeLists) {
    EXPECT_TRUE(CBeltSizeOrder::Sorted({}).isEmpty());
    EXPECT_EQ(CBeltSizeOrder::Sorted({"7PK900"}), QStringList({"7PK900"}));
    EXPECT_EQ(CBeltSizeOrder::Sorted({"7PK900", "6PK1230", "6PK1200"}), QStringList({"6PK1200", "6PK1230", "7PK900"}));
}

}  // namespace
