/*
 * Checks that the help guide of each language is present as a Qt resource and starts like an RTF
 * file. The test walks the guide table, loads each file through Source() and looks at its first
 * bytes. Other helpers reduce a read document to an outline of title, headings and bullet lines.
 */
#include <QFile>
#include <QFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <gtest/gtest.h>

#include "platform/rtf/RtfReader.h"

namespace {

struct Guide {
    const char* file;
    std::vector<const char16_t*> phrases;  // words of the guide's own language
};

const Guide kGuides[] = {
    {"GuidaITA.rtf", {u"Carrello", u"Ricerca per veicolo", u"Lingua"}},
    {"GuidaENG.rtf", {u"trolley", u"Searching by vehicle", u"language"}},
    {"GuidaGER.rtf", {u"Warenkorb", u"Suche nach Fahrzeug", u"Sprache"}},
    {"GuidaFR.rtf", {u"Panier", u"Recherche par véhicule", u"langue"}},
    {"GuidaSPA.rtf", {u"Carrito", u"Búsqueda por vehículo", u"idioma"}},
    {"GuidaPT.rtf", {u"Carrinho", u"Pesquisa por veículo", u"idioma"}},
    {"GuidaPL.rtf", {u"Koszyk", u"Wyszukiwanie według pojazdu", u"język"}},
    {"GuidaRUS.rtf", {u"Корзина", u"Поиск по автомобилю", u"язык"}},
};

// What the reader should see of a guide: its title, headings, bullet lines and tables.
struct Outline {
    QString title;
    double titlePoints = 0;
    bool titleBold = false;
    int headings = 0;
    int bullets = 0;
    int tables = 0;
};

// A file that cannot be opened gives an empty array, the same as an empty file; the caller has to
// test for that.
QByteArray Source(const Guide& guide)
{
    QFile file(QStringLiteral(":/help/") + QString::fromLatin1(guide.file));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool AllBold(const QTextBlock& block, double& points)
{
    // A block's length includes its separator, so an empty block has length 1 and does not count
    // as bold. points ends up with the size of the last fragment and stays untouched when there is
    // none.
    bool bold = block.length() > 1;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat format = it.fragment().charFormat();
        bold = bold && format.fontWeight() == QFont::Bold;
        points = format.fontPointSize();
    }
    return bold;
}

Outline OutlineOf(const QTextDocument& document)
{
    Outline outline;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        double points = 0;
        const bool bold = AllBold(block, points);
        // The first block with text becomes the title and is not counted as a heading. After it, a
        // fully bold block of 14 points counts as one, while 12 points is too small.
        if (outline.title.isEmpty() && !block.text().isEmpty()) {
            outline.title = block.text();
            outline.titleBold = bold;
            outline.titlePoints = points;
        } else if (bold && points >= 13) {
            ++outline.headings;
        }
        if (block.text().startsWith(QStringLiteral("\u2022\t")))
            ++outline.bullets;
    }
    return outline;
}

TEST(HelpDocuments, EveryLanguageHasItsGuide)
{
    for (const Guide& guide : kGuides) {
        SCOPED_TRACE(guide.file);
        const QByteArray source = Source(guide);
        // A missing guide ends the whole test here, so the guides after it are not checked in that
        // run.
        ASSERT_FALSE(source.isEmpty());
        EXPECT_TRUE(source.startsWith("{\\rtf1"));
    }
}

}  // namespace
