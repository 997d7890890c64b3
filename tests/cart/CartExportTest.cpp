/*
 * Checks the cart's text export: whole files against expected ones, the padding of a single
 * column, and the report of a failed write. English() and Russian() each build an exporter whose
 * labels come from a small table through Lookup, so no language catalogue has to be loaded. A
 * write answers with an empty string on success and with an error text otherwise, which is what
 * the tests compare against QString().
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QHash>
#include <map>

#include "CartFilesTestSupport.h"
#include "cart/CCartExport.h"

namespace {

using Items = std::vector<CCartItem>;

class CartExportTest : public FolderTest {};

// The returned function owns the table, moved into its capture, so it stays valid after this call
// ends. An id outside the table gives its number in angle brackets, for instance "<2018>", so an
// unexpected lookup shows up in the exported text.
CCartExport::TextLookup Lookup(std::map<unsigned, QString> texts) {
    return [texts = std::move(texts)](unsigned id) {
        const auto found = texts.find(id);
        return found == texts.end() ? QStringLiteral("<%1>").arg(id) : found->second;
    };
}

CCartExport English() {
    return CCartExport(Lookup({{2017, "Code"},
                               {2025, "Barcode"},
                               {2071, "Quantity"},
                               {2088, "Business name:"},
                               {2089, "Address:"},
                               {2090, "VAT Registration Number:"},
                               {2091, "Postcode:"}}));
}

CCartExport Russian() {
    return CCartExport(Lookup({{2017, "Код"},
                               {2025, "Штрихкод"},
                               {2071, "Количество"},
                               {2088, "Организация:"},
                               {2089, "Адрес:"},
                               {2090, "ИНН:"},
                               {2091, "Почтовый индекс:"}}));
}

TEST_F(CartExportTest, TheWrittenTableMatchesItsExpectedFile) {
    struct Case {
        const char* expected;
        CCartExport exporter;
        std::optional<CUserData> userData;
        Items items;
    };
    // The long codes have 24, 25 and 30 characters, on both sides of the 25 a column spans, and
    // one barcode has 25. The quantities include "abc" and a run of twenty nines, more than an
    // unsigned 64-bit integer can hold.
    const Case cases[] = {
        {"export/empty-cart.txt", English(), std::nullopt, {}},
        {"export/with-user-data.txt",
         English(),
         MakeUserData("ACME", "Via Roma 1", "20100", "IT123"),
         {{"A1", "8001", "3"}, {"B2", "", "4"}, {"C3", "8003", ""}}},
        {"export/long-codes.txt",
         English(),
         std::nullopt,
         {{"ABCDEFGHIJKLMNOPQRSTUVWX", "8001", "1"},
          {"ABCDEFGHIJKLMNOPQRSTUVWXY", "8002", "2"},
          {"CT-123456789012345678901234567", "8003", "3"},
          {"A1", "1234567890123456789012345", "4"},
          {"", "", ""}}},
        {"export/polish-russian.txt",
         Russian(),
         MakeUserData("ООО Ромашка", "ул. Ленина, 5", "101000", "7701234567"),
         {{"ŁÓDŹ-ŻÓŁĆ", "5901234123457", "12"},
          {"ПРИВОД-ЗУБЧАТЫЙ-РЕМЕНЬ-12", "4600000000001", "abc"},
          {QStringLiteral("Z\u0307ÓŁW"), "8001", "99999999999999999999"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Each case overwrites the file of the one before, so a failed write must stop the test
        // here, or the comparison would read the previous case's output.
        ASSERT_EQ(c.exporter.Write(QString::fromLatin1(CCartExport::kFileName), c.items, c.userData), QString());
        EXPECT_EQ(Read(QStringLiteral("carrello.txt")), Expected(QString::fromUtf8(c.expected)));
    }
}

TEST_F(CartExportTest, ColumnsArePaddedByCharactersAndNeverRunTogether) {
    struct Case {
        QString text;
        qsizetype characters;
        qsizetype blanks;
    };
    // Blanks are 25 minus the characters, but at least one: 4 characters get 21, while 25 and 40
    // both get 1. "Z" with its combining dot and the digit outside the basic plane each take two
    // QChars yet count as one character, so both get 24.
    const Case cases[] = {
        {QString(), 0, 25},
        {QStringLiteral("A1"), 2, 23},
        {QStringLiteral("ŁÓDŹ"), 4, 21},
        {QStringLiteral("Штрихкод"), 8, 17},
        {QStringLiteral("Z\u0307"), 1, 24},
        {QStringLiteral("\U0001D7D8"), 1, 24},
        {QString(24, QLatin1Char('x')), 24, 1},
        {QString(25, QLatin1Char('x')), 25, 1},
        {QString(40, QChar(0x0416)), 40, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(CCartExport::CharacterCount(c.text), c.characters);
        EXPECT_EQ(CCartExport::Column(c.text), c.text + QString(c.blanks, QLatin1Char(' ')));
    }
}

TEST_F(CartExportTest, AFailedWriteIsReportedAndKeepsTheOldExport) {
    Write(QStringLiteral("carrello.txt"), "old export");
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("taken.txt")));
    EXPECT_NE(English().Write(QStringLiteral("taken.txt"), {{"A1", "8001", "3"}}, std::nullopt), QString());
    EXPECT_NE(English().Write(QStringLiteral("nowhere/carrello.txt"), {}, std::nullopt), QString());
    EXPECT_EQ(Read(QStringLiteral("carrello.txt")), QByteArray("old export"));
}

}  // namespace
