/*
 * Checks the cart total's arithmetic without opening a window: reading a quantity's text, summing,
 * subtracting and clamping. Expected totals are mostly decimal text, because many of them do not
 * fit in 64 bits. Several tests reach the same total by two routes, a whole cart at once and one
 * quantity at a time, and require both to agree.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <vector>

#include "cart/CCartTotal.h"

namespace {

// Reading stops at the first character that is not a digit, so "12abc" counts 12 and "4 5" counts
// 4. Text with no digits where they are expected counts 0 instead of failing.
TEST(CartTotalTest, QuantityCountsItsLeadingDigitsAfterBlanksAndSign) {
    struct Case {
        const char* text;
        const char* value;
    };
    // "-0" and "007" pin the normal form: zero carries no sign and leading zeros are dropped.
    const Case cases[] = {
        {"3", "3"},      {"", "0"},
        {"abc", "0"},    {"-", "0"},
        {"12abc", "12"}, {"  \t7", "7"},
        {"+5", "5"},     {"-4", "-4"},
        {"-0", "0"},     {"007", "7"},
        {"000", "0"},    {"4 5", "4"},
        {"x9", "0"},     {"99999999999999999999999999", "99999999999999999999999999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CCartTotal::ValueOf(QString::fromUtf8(c.text)).ToString(), QString::fromUtf8(c.value));
    }
}

TEST(CartTotalTest, SumsOfAnyLengthAreExact) {
    struct Case {
        std::vector<const char*> quantities;
        const char* total;
    };
    // The sums step past the 32-bit and signed 64-bit limits, then past 64 bits altogether. Mixed
    // signs must come out right in either direction: 5 and -8 give -3, while -5 and 5 give a plain
    // 0.
    const Case cases[] = {
        {{}, "0"},
        {{"3", "5"}, "8"},
        {{"2147483647", "1"}, "2147483648"},
        {{"9223372036854775807", "9223372036854775807"}, "18446744073709551614"},
        {{"99999999999999999999", "1"}, "100000000000000000000"},
        {{"5", "-8"}, "-3"},
        {{"-5", "-8"}, "-13"},
        {{"-5", "5"}, "0"},
        {{"1000000000000000000000", "-1"}, "999999999999999999999"},
        {{"", "abc", "2"}, "2"},
    };
    for (const Case& c : cases) {
        std::vector<CCartItem> items;
        for (const char* quantity : c.quantities) items.emplace_back("A", "B", QString::fromUtf8(quantity));
        SCOPED_TRACE(c.total);
        EXPECT_EQ(CCartTotal::Of(items).ToString(), QString::fromUtf8(c.total));
    }
}

// Many short quantities beside long ones, in a sum far beyond a machine integer: the same total
// as adding them one by one in decimal digits.
TEST(CartTotalTest, ALongCartSumsAsExactlyAsItsQuantitiesOneByOne) {
    // Nine-digit quantities alternate with longer, signed, padded and unreadable ones, so short
    // and long values meet again and again within one sum.
    const char* quantities[] = {"999999999",  "-999999999",           " 007", "123456789",
                                "+999999998", "1234567890",           "-5",   "00000000000000000001",
                                "abc",        "99999999999999999999", "-0",   "8"};
    std::vector<CCartItem> items;
    CCartTotal oneByOne;
    for (int i = 0; i < 400000; ++i) {
        const QString quantity = QString::fromUtf8(quantities[i % std::size(quantities)]);
        items.emplace_back("A", "B", quantity);
        oneByOne.Add(CCartTotal::ValueOf(quantity));
    }
    EXPECT_EQ(CCartTotal::Of(items), oneByOne);
    // The twenty-digit quantity comes up about 33,333 times, which alone makes some 3.3 * 10^24, a
    // number of 25 digits.
    EXPECT_GT(oneByOne.ToString().size(), 19);  // beyond any machine integer
    // Three of these already pass the 32-bit range, so a negative sum has to carry as exactly as a
    // positive one.
    std::vector<CCartItem> negatives(300000, CCartItem("A", "B", "-999999999"));
    EXPECT_EQ(CCartTotal::Of(negatives).ToString(), QStringLiteral("-299999999700000"));
}

TEST(CartTotalTest, RemovingALineSubtractsItsQuantity) {
    CCartTotal total = CCartTotal::ValueOf(QStringLiteral("3"));
    total.Add(CCartTotal::ValueOf(QStringLiteral("99999999999999999999")));
    total.Subtract(CCartTotal::ValueOf(QStringLiteral("3")));
    EXPECT_EQ(total.ToString(), QStringLiteral("99999999999999999999"));
    // Taking 10^20 from 10^20 - 1 crosses zero, so the sign must flip and leave -1.
    total.Subtract(CCartTotal::ValueOf(QStringLiteral("100000000000000000000")));
    EXPECT_EQ(total.ToString(), QStringLiteral("-1"));
    EXPECT_TRUE(total.IsNegative());
    total.Subtract(CCartTotal::ValueOf(QStringLiteral("-1")));
    // A zero reached by subtraction must equal a freshly built total, with no minus sign left
    // behind.
    EXPECT_EQ(total, CCartTotal());
    EXPECT_FALSE(total.IsNegative());
}

// The total after removing a line, as the cart window keeps it, borrows through the zero digits
// of the total up to its first digits.
TEST(CartTotalTest, RemovingALineBorrowsAcrossZeroDigits) {
    struct Case {
        std::vector<const char*> quantities;
        size_t removed;  // the index of the line removed
        const char* total;
    };
    // 996 + 7 is 1003, and taking 7 away borrows through two zeros. 999999 + 5 is 1000004, where
    // the borrow uses up the leading 1 and the result is a digit shorter.
    const Case cases[] = {
        {{"100", "3", "2"}, 2, "103"},
        {{"996", "7"}, 1, "996"},
        {{"999999", "5"}, 1, "999999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        std::vector<CCartItem> items;
        for (const char* quantity : c.quantities)
            items.emplace_back(QString(), QString(), QString::fromLatin1(quantity));
        CCartTotal total = CCartTotal::Of(items);
        // Subtract before erasing: the quantity is read from the line that is about to go.
        total.Subtract(CCartTotal::ValueOf(items[c.removed].m_strQuantity));
        EXPECT_EQ(total.ToString(), QString::fromLatin1(c.total));
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(c.removed));
        // Equality with a fresh sum also catches leftovers that the printed text might not show.
        EXPECT_EQ(total, CCartTotal::Of(items));
    }
}

// Values too long for a qint64 must land on the nearer bound instead of wrapping: the 23-digit one
// gives 50, and the negative twenty-digit one gives -7.
TEST(CartTotalTest, ClampingKeepsValuesWithinBounds) {
    const qint64 max = std::numeric_limits<qint64>::max();
    struct Case {
        const char* text;
        qint64 clamped;
    };
    const Case cases[] = {
        {"12", 12}, {"-12", 0}, {"100", 50}, {"123456789012345678", 50}, {"99999999999999999999999", 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CCartTotal::ValueOf(QString::fromUtf8(c.text)).Clamp(0, 50), c.clamped);
    }
    // Within bounds the value comes back digit for digit, even at eighteen digits.
    EXPECT_EQ(CCartTotal::ValueOf(QStringLiteral("123456789012345678")).Clamp(0, max), 123456789012345678);
    EXPECT_EQ(CCartTotal::ValueOf(QStringLiteral("-99999999999999999999")).Clamp(-7, max), -7);
}

}  // namespace
