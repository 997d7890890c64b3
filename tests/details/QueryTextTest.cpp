/*
 * Pins down the exact SQL text and file names that the detail windows work with, without opening a
 * database or a picture. Each test hands codes to a static function and compares the resulting
 * strings in full, so even a changed space or column order fails. Between them the tables cover
 * which input wins when several are given, the doubling of quotes inside SQL literals, and names
 * that must not become a path.
 */
#include <gtest/gtest.h>

#include "DetailsTest.h"
#include "details/CCrossReferenceQuery.h"
#include "details/CDetailPicture.h"
#include "details/CKitComponentQuery.h"

namespace {

TEST(CrossReferenceQuery, TheKitWinsThenTheVehicleFilterDecidesBetweenOneAndTwoStatements) {
    struct Case {
        const char* name;
        const char* kit;
        const char* part;
        const char* vehicle;
        const char* sql;
        const char* detailSql;
        const char* shown;
    };
    // A kit code settles the matter alone, whatever part and vehicle say. For a part, an empty
    // vehicle and the word "Corrispondenze" both mean no vehicle, which leaves one statement; a
    // real vehicle code gives a first statement on Componente and a second one for the references.
    const Case cases[] = {
        {"kit over part and vehicle", "KZT01100", "ZT10100", "100363",
         "SELECT Casa, Codice FROM [Corrispondenza Tutta] WHERE [Codice Zelvo] = 'KZT01100' AND Tipo = 'OE'", "",
         "KZT01100"},
        {"part without vehicle", "", "ZT10100", "",
         "SELECT Casa, Codice FROM [Corrispondenza Tutta] WHERE [Codice Zelvo] = 'ZT10100' AND Tipo = 'OE'", "",
         "ZT10100"},
        {"part, vehicle Corrispondenze", "", "ZT10100", "Corrispondenze",
         "SELECT Casa, Codice FROM [Corrispondenza Tutta] WHERE [Codice Zelvo] = 'ZT10100' AND Tipo = 'OE'", "",
         "ZT10100"},
        {"part fitted to a vehicle", "", "ZT10100", "100363",
         "SELECT [Codice Zelvo] FROM Componente WHERE [Codice Zelvo] = 'ZT10100' AND Veicolo = '100363'",
         "SELECT Casa, Codice FROM [Corrispondenza Tutta] WHERE Tipo = 'OE' AND [Codice Zelvo] = '", "ZT10100"},
        {"quotes doubled", "", "O'X", "1'2",
         "SELECT [Codice Zelvo] FROM Componente WHERE [Codice Zelvo] = 'O''X' AND Veicolo = '1''2'",
         "SELECT Casa, Codice FROM [Corrispondenza Tutta] WHERE Tipo = 'OE' AND [Codice Zelvo] = '", "O'X"},
        {"kit with a quote", "K'Z", "", "",
         "SELECT Casa, Codice FROM [Corrispondenza Tutta] WHERE [Codice Zelvo] = 'K''Z' AND Tipo = 'OE'", "", "K'Z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CCrossReferenceQuery query = CCrossReferenceQuery::For(QString::fromLatin1(c.kit),
                                                                     QString::fromLatin1(c.part),
                                                                     QString::fromLatin1(c.vehicle));
        EXPECT_EQ(query.m_strSql, QString::fromLatin1(c.sql));
        // With a vehicle the second statement stops right after its opening quote, so whoever runs
        // it has to add a code and the closing quote. An empty text means there is no second step.
        EXPECT_EQ(query.m_strDetailSql, QString::fromLatin1(c.detailSql));
        // The code to show stays as typed: O'X is doubled to O''X in the SQL but not here.
        EXPECT_EQ(query.m_strShownCode, QString::fromLatin1(c.shown));
    }
}

TEST(KitComponentQuery, BothValuesAreQuoteDoubled) {
    EXPECT_EQ(CKitComponentQuery::Sql(QStringLiteral("KZT01190"), QStringLiteral("KZT01190-3")),
              QStringLiteral("SELECT DISTINCT CodiceComponente FROM ComponenteKitDettaglio WHERE Immagine = "
                             "'KZT01190-3' AND CodiceKit = 'KZT01190'"));
    // The two values differ, and the call takes the kit first while the SQL names the image first,
    // so swapped arguments would show.
    EXPECT_EQ(CKitComponentQuery::Sql(QStringLiteral("K'1"), QStringLiteral("I'2")),
              QStringLiteral("SELECT DISTINCT CodiceComponente FROM ComponenteKitDettaglio WHERE Immagine = "
                             "'I''2' AND CodiceKit = 'K''1'"));
}

TEST(DetailPicture, TheKitScreensShowKitPicturesEveryOtherOwnerTheComponentDrawing) {
    struct Case {
        int kind;
        const char* code;
        const char* image;
        const char* file;
    };
    // Kinds 5, 8 and 9 build the name from the image and the other kinds from the code. The name
    // in use gives an empty result if it is ".." or holds a slash or backslash; in the last row
    // the slash sits in the unused code and does no harm.
    const Case cases[] = {
        {5, "KZT01190", "KZT01190-3", "Immagini Kit\\immagine kit KZT01190-3.jpg"},
        {8, "KZTWP01190", "ZW50100", "Immagini Kit\\immagine kit ZW50100.jpg"},
        {9, "TZWP00101", "ZW50101", "Immagini Kit\\immagine kit ZW50101.jpg"},
        {0, "ZT10100", "0", "Immagini Tenditori\\ZT10100.jpg"},
        {6, "ZT10100", "KZT01190-3", "Immagini Tenditori\\ZT10100.jpg"},
        {7, "ZA30100", "0", "Immagini Tenditori\\ZA30100.jpg"},
        // Names that would leave their folder stand for no file at all.
        {6, "..\\Immagini Kit\\x", "0", ""},
        {0, "a/b", "0", ""},
        {0, "..", "0", ""},
        {5, "KZT01190", "..\\..\\secret", ""},
        {9, "ZT10100", "Thumbs/immagine kit X", ""},
        // Only the name in use counts.
        {5, "a/b", "KZT01190-1", "Immagini Kit\\immagine kit KZT01190-1.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " / " + c.image);
        EXPECT_EQ(CDetailPicture::FileName(c.kind, QString::fromLatin1(c.code), QString::fromLatin1(c.image)),
                  QString::fromLatin1(c.file));
    }
}

}  // namespace
