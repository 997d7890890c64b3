#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <string_view>

#include "platform/Utf8Values.h"

namespace {

using platform::Utf8Values;

// Each value reads back as the bytes it was given and decodes as UTF-8, whatever its neighbours;
// bytes that are not UTF-8, as a damaged database may hold, decode to replacement characters.
TEST(Utf8ValuesTest, EveryValueReadsBackWhole) {
    struct Case {
        std::string bytes;
        QString text;
    };
    const Case cases[] = {
        {"", ""},
        {"TB100", "TB100"},
        {"", ""},
        {"Żółć", QString::fromUtf8("Żółć")},
        {std::string("a\0b", 3), QString::fromUtf8("a\0b", 3)},
        {"Россия", QString::fromUtf8("Россия")},
        {"\xff\xfe", QString(2, QChar::ReplacementCharacter)},
        {std::string(300, 'x'), QString(300, 'x')},
    };
    Utf8Values values;
    for (const Case& c : cases) values.Append(c.bytes);
    ASSERT_EQ(values.Count(), std::size(cases));
    size_t bytes = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(values.Bytes(i), std::string_view(cases[i].bytes));
        EXPECT_EQ(values.Text(i), cases[i].text);
        bytes += cases[i].bytes.size();
    }
    EXPECT_EQ(values.ByteCount(), bytes);
    EXPECT_TRUE(values.Bytes(std::size(cases)).empty());
    EXPECT_EQ(values.Text(std::size(cases) + 5), QString());
    values.Clear();
    EXPECT_EQ(values.Count(), 0u);
    EXPECT_TRUE(values.Bytes(0).empty());
}

}  // namespace
