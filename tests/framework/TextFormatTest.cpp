/*
 * Runs CTextFormat::Format over texts with printf-like placeholders and compares the whole result.
 * The first test passes every format twice, once with a number and once with a text, so each row
 * shows what one kind replaces and what the other leaves standing. The second passes a list of
 * values and checks that they are used from left to right.
 */
#include <gtest/gtest.h>

#include "framework/CTextFormat.h"
#include "support/MenuTest.h"

namespace {

TEST(TextFormat, OnlyThePlaceholderOfTheExpectedKindIsReplaced) {
    struct Case {
        const char* name;
        const char* format;
        const char* number;  // the result with 2007 for %d
        const char* text;    // the result with "ABC" for %s
    };
    // "%%" shrinks to '%' even when the value finds no place: "%d%% off" gives "2007% off" for the
    // number and "%d% off" for the text. In "%%d" the pair is taken first, so the 'd' left over is
    // plain text.
    const Case cases[] = {
        {"the heading", "Pravello %d", "Pravello 2007", "Pravello %d"},
        {"a text slot", "Pravello %s", "Pravello %s", "Pravello ABC"},
        {"no placeholder", "Pravello", "Pravello", "Pravello"},
        {"empty text", "", "", ""},
        {"a stray % at the end", "Pravello %", "Pravello %", "Pravello %"},
        {"a stray % before a blank", "100 % %d", "100 % 2007", "100 % %d"},
        {"%% gives one %", "%d%% off", "2007% off", "%d% off"},
        {"%%d is a % and a d", "%%d", "%d", "%d"},
        {"only the first placeholder takes the value", "%d and %d", "2007 and %d", "%d and %d"},
        {"conversions the program never asks for", "%x %n %5d %ld %p", "%x %n %5d %ld %p", "%x %n %5d %ld %p"},
        {"the wrong kind first, the right one later", "%s %d", "%s 2007", "ABC %d"},
        {"letters beyond Latin-1 stay as they are", "Пра %d ł", "Пра 2007 ł", "Пра %d ł"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The argument's type picks the kind: qint64 fills %d, QString fills %s.
        EXPECT_EQ(CTextFormat::Format(QString::fromUtf8(c.format), qint64(2007)), QString::fromUtf8(c.number));
        EXPECT_EQ(CTextFormat::Format(QString::fromUtf8(c.format), QStringLiteral("ABC")), QString::fromUtf8(c.text));
    }
}

TEST(TextFormat, SeveralValuesAreTakenInOrder) {
    using Arg = CTextFormat::Arg;
    EXPECT_EQ(CTextFormat::Format(QStringLiteral("Page %d of %d"), {Arg::Number(2), Arg::Number(5)}),
              QStringLiteral("Page 2 of 5"));
    EXPECT_EQ(CTextFormat::Format(QStringLiteral("%s: %d"), {Arg::Text("Kits"), Arg::Number(-3)}),
              QStringLiteral("Kits: -3"));
    // A value that is itself a format is put in as it stands and is not read again.
    EXPECT_EQ(CTextFormat::Format(QStringLiteral("%s / %s"), {Arg::Text("%s"), Arg::Text("B")}),
              QStringLiteral("%s / B"));
    // Values the text has no place for are dropped.
    EXPECT_EQ(CTextFormat::Format(QStringLiteral("Total"), {Arg::Number(1), Arg::Text("x")}), QStringLiteral("Total"));
}

}  // namespace
