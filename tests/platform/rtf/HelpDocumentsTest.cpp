/*
 * Loads the help guides from the Qt resources, one per language, and checks them at two levels:
 * the raw RTF bytes, and the QTextDocument that RtfReader makes of them. The guide table drives
 * the tests; its phrases prove that the right language was decoded, and an outline counted from
 * the formatted blocks is compared across languages. The last test lays each guide out at a fixed
 * width.
 */
#include <gtest/gtest.h>
#include <QFile>
#include <QFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>

#include "platform/rtf/RtfReader.h"

namespace {

struct Guide {
    const char* file;
    std::vector<const char16_t*> phrases;  // words of the guide's own language
};

// Order matters: the Cyrillic test takes the Russian guide by its index 7, and the outline test
// measures the other guides against entry 0.
const Guide kGuides[] = {
    {"GuidaITA.rtf", {u"Carrello", u"Ricerca per veicolo", u"lingua", u"Aggiungi al carrello"}},
    {"GuidaENG.rtf", {u"trolley", u"Searching by vehicle", u"language", u"Add to the trolley"}},
    {"GuidaGER.rtf", {u"Warenkorb", u"Suche nach Fahrzeug", u"Sprache", u"Schließen"}},
    {"GuidaFR.rtf", {u"Panier", u"Recherche par véhicule", u"langue", u"Légende"}},
    {"GuidaSPA.rtf", {u"Carrito", u"Búsqueda por vehículo", u"idioma", u"Añadir al carrito"}},
    {"GuidaPT.rtf", {u"Carrinho", u"Pesquisa por veículo", u"idioma", u"Início"}},
    {"GuidaPL.rtf", {u"Koszyk", u"Wyszukiwanie według pojazdu", u"języka", u"ąćęłńóśźż"}},
    {"GuidaRUS.rtf", {u"Корзина", u"Поиск по транспортному средству", u"языка", u"Справка"}},
};

// Returns an empty array when the resource cannot be opened. The well-formedness test asserts that
// it is not empty, so a missing guide is reported there by name.
QByteArray Source(const Guide& guide) {
    QFile file(QStringLiteral(":/help/") + QString::fromLatin1(guide.file));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Unescaped braces pair up and never close more than was opened.
bool BracesBalance(const QByteArray& rtf) {
    int depth = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\')
            ++i;
        else if (rtf[i] == '{')
            ++depth;
        else if (rtf[i] == '}' && --depth < 0)
            return false;
    }
    return depth == 0;
}

// What a reader of a guide sees of its structure.
struct Outline {
    QString title;
    double titlePoints = 0;
    bool titleBold = false;
    int headings = 0;
    int bullets = 0;
    int tables = 0;
};

// Raises points to the largest font size in the block, so the caller must start it at 0. A block's
// length includes its separator, which makes an empty block 1 long and therefore not bold.
bool AllBold(const QTextBlock& block, double& points) {
    bool bold = block.length() > 1;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat format = it.fragment().charFormat();
        bold = bold && format.fontWeight() == QFont::Bold;
        points = std::max(points, format.fontPointSize());
    }
    return bold;
}

Outline OutlineOf(const QTextDocument& document) {
    Outline outline;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        double points = 0;
        const bool bold = AllBold(block, points);
        // The first block with text becomes the title and is not counted as a heading, whatever
        // its format. Later blocks are headings when every fragment is bold and the largest size
        // is at least 13 points.
        if (outline.title.isEmpty() && !block.text().isEmpty()) {
            outline.title = block.text();
            outline.titleBold = bold;
            outline.titlePoints = points;
        } else if (bold && points >= 13) {
            ++outline.headings;
        }
        // List items are recognised by their text, a bullet and a tab, and not by a Qt list
        // format.
        if (block.text().startsWith(QStringLiteral("\u2022\t"))) ++outline.bullets;
    }
    // Visits only the direct children of the root frame, so a table nested inside another would
    // not be counted.
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        outline.tables += qobject_cast<QTextTable*>(frame) ? 1 : 0;
    return outline;
}

class HelpDocuments : public testing::Test {
protected:
    static void Read(const Guide& guide, QTextDocument& document) {
        platform::RtfReader::Read(Source(guide), document);
    }
};

TEST_F(HelpDocuments, EveryLanguageHasAWellFormedSevenBitGuide) {
    for (const Guide& guide : kGuides) {
        SCOPED_TRACE(guide.file);
        const QByteArray source = Source(guide);
        // ASSERT leaves the whole test, so guides after a missing one are not examined in that
        // run.
        ASSERT_FALSE(source.isEmpty());
        EXPECT_TRUE(source.startsWith("{\\rtf1\\ansi"));
        EXPECT_TRUE(BracesBalance(source));
        // Letters beyond ASCII are escapes; a raw byte would be read in the wrong code page.
        EXPECT_TRUE(
            std::all_of(source.begin(), source.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
    }
}

TEST_F(HelpDocuments, GuidesReadInTheLettersOfTheirLanguage) {
    for (const Guide& guide : kGuides) {
        SCOPED_TRACE(guide.file);
        QTextDocument document;
        Read(guide, document);
        const QString text = document.toPlainText();
        // A lower bound on length catches a reader that stops early but still delivers the first
        // phrases.
        EXPECT_GT(text.size(), 8000);
        for (const char16_t* phrase : guide.phrases) {
            const QString wanted = QString::fromUtf16(phrase);
            // The Polish entry is a set of letters and not a word of the guide, so each letter is
            // looked for separately.
            if (wanted == u"ąćęłńóśźż") {
                for (QChar letter : wanted) EXPECT_TRUE(text.contains(letter)) << QString(letter).toStdString();
            } else {
                EXPECT_TRUE(text.contains(wanted)) << wanted.toStdString();
            }
        }
        // These words stay the same in every translation, so all the guides must contain them.
        for (const char* name : {"Pravello", "Zelvo", "carrello.txt", "KZTWP", "TZWP", "EAN"})
            EXPECT_TRUE(text.contains(QLatin1String(name))) << name;
        // Nothing undecoded, no fallback marks, no RTF syntax shown as text.
        for (QChar c : {QChar(QChar::ReplacementCharacter), QChar('?'), QChar('\\'), QChar('{'), QChar('}')})
            EXPECT_FALSE(text.contains(c)) << QString(c).toStdString();
    }
}

TEST_F(HelpDocuments, RussianGuideIsWrittenInCyrillic) {
    QTextDocument document;
    Read(kGuides[7], document);
    int letters = 0;
    int cyrillic = 0;
    for (QChar c : document.toPlainText()) {
        letters += c.isLetter() ? 1 : 0;
        cyrillic += c.script() == QChar::Script_Cyrillic ? 1 : 0;
    }
    // Four fifths, not all, because names and codes stay in Latin letters. With 1001 letters the
    // integer limit is 800, so at least 801 Cyrillic characters are needed; an empty text fails
    // too, as 0 is not greater than 0.
    EXPECT_GT(cyrillic, letters * 8 / 10);
}

TEST_F(HelpDocuments, GuidesShareOneOutlineWithTitleHeadingsListsAndTables) {
    std::vector<Outline> outlines;
    for (const Guide& guide : kGuides) {
        SCOPED_TRACE(guide.file);
        QTextDocument document;
        Read(guide, document);
        outlines.push_back(OutlineOf(document));
        // This reference is good only until the next push_back, which may move the elements; it is
        // not used beyond this pass.
        const Outline& outline = outlines.back();
        EXPECT_EQ(outline.title, "Pravello");
        EXPECT_TRUE(outline.titleBold);
        EXPECT_GE(outline.titlePoints, 18);
        EXPECT_GE(outline.headings, 11);
        EXPECT_GE(outline.bullets, 30);
        EXPECT_EQ(outline.tables, 2);
    }
    // A translation that lost or gained a section or an item shows up here.
    for (std::size_t i = 1; i < outlines.size(); ++i) {
        // Each guide added exactly one outline in table order, so the same index names the guide
        // that differs from the first.
        SCOPED_TRACE(kGuides[i].file);
        EXPECT_EQ(outlines[i].headings, outlines[0].headings);
        EXPECT_EQ(outlines[i].bullets, outlines[0].bullets);
    }
}

// The help window's text area is about 480 pixels wide: no line may run past it.
TEST_F(HelpDocuments, GuidesFitTheWidthOfTheHelpWindow) {
    for (const Guide& guide : kGuides) {
        SCOPED_TRACE(guide.file);
        QTextDocument document;
        Read(guide, document);
        // The width must be set before idealWidth is read. Text wraps to 480, and the ideal width
        // exceeds that only when something cannot be wrapped, such as a long word or a table with
        // wide columns.
        document.setTextWidth(480);
        EXPECT_LE(document.idealWidth(), 480);
    }
}

}  // namespace
