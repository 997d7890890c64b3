/*
 * Runs the kit query texts on the catalogue copy and compares their rows with what plain SELECTs
 * read from the same tables. One test walks through the sample's pumps and kits, the other adds
 * rows whose codes and picture names hold an apostrophe. Both need the database that the base
 * fixture prepares before each test.
 */
#include <QStringList>

#include "CatalogueQueriesTest.h"
#include "search/queries/CKitQueries.h"

namespace {

class KitQueriesTest : public CatalogueQueriesTest {
protected:
    // Works on its own copy, so the caller's list keeps its order; duplicates stay, so a picture
    // returned twice still shows up as a difference.
    QStringList Sorted(QStringList values) const {
        values.sort();
        return values;
    }
};

// Each kit query reads, for every kit of the sample, exactly the rows of that kit.
TEST_F(KitQueriesTest, EveryKitReadsItsOwnBeltsPicturesAndComposition) {
    const std::vector<QStringList> pumps = Rows(QStringLiteral("SELECT WPCOD, WPZEL, WPPMP FROM WaterPmp"));
    // Without this an empty table would let the loop pass with nothing checked.
    ASSERT_GT(pumps.size(), 10u);
    for (const QStringList& pump : pumps) {
        SCOPED_TRACE(pump[0].toStdString());
        // Comparing the whole column also requires exactly one row: none, or a second one for the
        // same code, fails.
        EXPECT_EQ(Column(CKitQueries::WaterPumpKit(pump[0])), QStringList{pump[1]});
        EXPECT_EQ(Column(CKitQueries::WaterPumpPicture(pump[0])), QStringList{pump[2]});
    }
    const std::vector<QStringList> kits = Rows(
        QStringLiteral("SELECT [Codice Zelvo], [Cinghia 1], [Cinghia 2], [Image a] FROM [Componente Kit]"));
    ASSERT_GT(kits.size(), 10u);
    for (const QStringList& kit : kits) {
        SCOPED_TRACE(kit[0].toStdString());
        // One row with both belts side by side is expected, even where a belt is empty.
        EXPECT_EQ(Rows(CKitQueries::Belts(kit[0])), (std::vector<QStringList>{{kit[1], kit[2]}}));
        EXPECT_EQ(Column(CKitQueries::PictureOfKit(QStringLiteral("[Image a]"), kit[0])), QStringList{kit[3]});
        // DISTINCT makes this the set of pictures, so Composition must name a picture once even
        // when several components of the kit share it.
        const QStringList pictures = Column(
            QStringLiteral("SELECT DISTINCT Immagine FROM ComponenteKitDettaglio WHERE CodiceKit = '%1'").arg(kit[0]));
        EXPECT_EQ(Sorted(Column(CKitQueries::Composition(kit[0]))), Sorted(pictures));
    }
}

TEST_F(KitQueriesTest, CodesAndPictureNamesWithQuotesFindTheirRows) {
    // In SQL a doubled apostrophe stands for one, so 'KZ''9' is stored as KZ'9, the form the
    // queries below are given.
    ChangeCatalogue(
        "INSERT INTO WaterPmp (WPCOD, WPTYP, WPZEL, WPBAR, WPPMP) VALUES ('KZTWP''9', 'KZTWP', 'KZ''9', '', 'P''9');"
        "INSERT INTO [Componente Kit] ([Codice Zelvo], [Cinghia 1], [Cinghia 2]) VALUES ('KZ''9', '6PK''1', '');"
        "INSERT INTO ComponenteKitDettaglio (CodiceKit, CodiceComponente, Immagine) VALUES ('KZ''9', 'ZA''1', "
        "'KZ''9-1');");
    EXPECT_EQ(Value(CKitQueries::WaterPumpKit(QStringLiteral("KZTWP'9"))), QStringLiteral("KZ'9"));
    EXPECT_EQ(Value(CKitQueries::WaterPumpPicture(QStringLiteral("KZTWP'9"))), QStringLiteral("P'9"));
    EXPECT_EQ(Value(CKitQueries::Belts(QStringLiteral("KZ'9"))), QStringLiteral("6PK'1"));
    EXPECT_EQ(Column(CKitQueries::Composition(QStringLiteral("KZ'9"))), QStringList{QStringLiteral("KZ'9-1")});
}

}  // namespace
