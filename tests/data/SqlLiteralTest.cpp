#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "data/CSqlLiteral.h"

namespace {

TEST(SqlLiteralTest, DoublesEverySingleQuoteAndNothingElse) {
    struct Case {
        const char* value;
        const char* escaped;
    };
    const Case cases[] = {
        {"", ""},
        {"6PK1200", "6PK1200"},
        {"'", "''"},
        {"O'Brien", "O''Brien"},
        {"''", "''''"},
        {"'lead and trail'", "''lead and trail''"},
        {"say \"hi\"", "say \"hi\""},
        {"back\\'slash", "back\\''slash"},
        {"Żółć's Ремень", "Żółć''s Ремень"},
        {"%_;--", "%_;--"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(CSqlLiteral::Escape(QString::fromUtf8(c.value)), QString::fromUtf8(c.escaped));
        EXPECT_EQ(CSqlLiteral::Quoted(QString::fromUtf8(c.value)),
                  QLatin1Char('\'') + QString::fromUtf8(c.escaped) + QLatin1Char('\''));
    }
}

}  // namespace
