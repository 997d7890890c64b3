#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <vector>

#include "platform/odbc/RecurringTexts.h"

namespace {

using platform::RecurringTexts;

QString DecodeBytes(RecurringTexts& texts, const QByteArray& bytes) {
    return texts.Decode(bytes.constData(), static_cast<int>(bytes.size()));
}

// Every value of a column comes back as its own UTF-8 decoding, whatever came before it.
void ExpectDecodedExactly(const std::vector<QByteArray>& column) {
    RecurringTexts texts;
    for (size_t i = 0; i < column.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(DecodeBytes(texts, column[i]), QString::fromUtf8(column[i]));
    }
}

std::vector<QByteArray> Numbered(const char* prefix, int count) {
    std::vector<QByteArray> values;
    for (int i = 0; i < count; ++i) values.push_back(QByteArray(prefix) + QByteArray::number(i));
    return values;
}

TEST(RecurringTextsTest, EveryValueComesBackAsItsOwnText) {
    // Repeats next to each other and apart, empty texts, values that differ only in their last
    // byte or their length, several-byte characters, an embedded terminator.
    ExpectDecodedExactly({"a", "a", "", "a", "", "ab", "aB", "a", "ż", "ż", "żó", "a", QByteArray("a\0b", 3), "a"});
    // Enough distinct values that the table of kept values grows several times, each met again.
    std::vector<QByteArray> growing = Numbered("engine ", 3000);
    const std::vector<QByteArray> again = Numbered("engine ", 3000);
    growing.insert(growing.end(), again.rbegin(), again.rend());
    ExpectDecodedExactly(growing);
    // A column of values that never repeat, then values seen before and new ones mixed.
    std::vector<QByteArray> unique = Numbered("code ", 20000);
    for (int i = 0; i < 100; ++i) unique.push_back(i % 2 ? QByteArray("code ") + QByteArray::number(i) : "x");
    ExpectDecodedExactly(unique);
}

TEST(RecurringTextsTest, AValueMetBeforeSharesItsText) {
    RecurringTexts texts;
    const QString first = DecodeBytes(texts, "1.9 TDI");
    DecodeBytes(texts, "2.0 TDI");
    DecodeBytes(texts, "1.6");
    const QString later = DecodeBytes(texts, "1.9 TDI");
    EXPECT_EQ(later, first);
    EXPECT_TRUE(later.isSharedWith(first));
}

}  // namespace
