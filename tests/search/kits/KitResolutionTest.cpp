#include <gtest/gtest.h>

#include "KitScreenTest.h"
#include "cart/CCartButtons.h"
#include "framework/CGridCtrl.h"
#include "framework/CImageButton.h"
#include "framework/CLinkLabel.h"
#include "platform/ComboBox.h"
#include "platform/RadioButton.h"

namespace {

class KitResolutionTest : public KitScreenTest {
protected:
    void ChooseReference(const QString& maker, const QString& reference) {
        Choose(m_pCode->GetList(1008), maker);
        Choose(CodeList(), reference);
    }
    bool ShowsNothing() const {
        return m_pCode->GetCode().isEmpty() && m_pCode->GetCodeValue()->GetText().isEmpty() &&
               ShownValues().value(1).isEmpty() && m_pCode->GetGrid()->RowCount() == 0 &&
               Core()->GetCompositionGrid()->RowCount() == 0 && Core()->GetBeltGrid()->RowCount() == 0 &&
               LitZoomButtons().isEmpty() && Core()->GetThumbnailNames().isEmpty();
    }
};

// A reference stands for the kit of the chosen maker, of the chosen kind and of the screen's
// own part type; one that names no kit of the catalogue shows nothing and puts nothing in the
// cart.
TEST_F(KitResolutionTest, AReferenceShowsTheKitOfTheChosenMakerKindAndScreen) {
    const QStringList kits = Column(QStringLiteral("SELECT [Codice Zelvo] FROM [Componente Kit] ORDER BY 1"));
    const QStringList pumps = Column(QStringLiteral("SELECT WPCOD FROM WaterPmp WHERE WPTYP = 'KZTWP' ORDER BY 1"));
    ASSERT_GE(kits.size(), 3);
    ChangeCatalogue(QStringLiteral("INSERT INTO [Corrispondenza Tutta] (Casa, Codice, Tipo, [Tipo Componente], "
                                   "[Codice Zelvo]) VALUES ('Kordana', 'SK-100', 'AM', 'KIT', '%1'), ('Nastrix', "
                                   "'SK-100', 'AM', 'KIT', '%2'), ('Kordana', 'SK-100', 'AM', 'KITPUMP', '%3'), "
                                   "('Kordana', 'SK-100', 'OE', 'KIT', '%4'), ('Kordana', 'SK-404', 'AM', 'KIT', "
                                   "'ZZKIT00'), ('D''Arcy', 'DA''7', NULL, 'KIT', '%2')")
                        .arg(kits[2], kits[0], pumps.front(), kits[1])
                        .toUtf8()
                        .constData());
    struct Case {
        const char* name;
        int screen;
        int radio;
        QString maker, reference, code;  // "" code: the empty state
    };
    const Case cases[] = {
        {"first of two makers", kKits, 0, "Kordana", "SK-100", kits[2]},
        {"second of two makers", kKits, 0, "Nastrix", "SK-100", kits[0]},
        {"OE of the same maker", kKits, 1, "Kordana", "SK-100", kits[1]},
        {"the same reference of a kit with pump", kPumpKits, 0, "Kordana", "SK-100", pumps.front()},
        {"apostrophes", kKits, 0, "D'Arcy", "DA'7", kits[0]},
        {"a reference to no kit", kKits, 0, "Kordana", "SK-404", ""},
    };
    WriteCartFile(QByteArray());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(OpenKitScreen(c.screen, QStringLiteral("corrispondenze")));
        if (c.radio > 0) Click(m_pCode->GetRadio(c.radio));
        ChooseReference(c.maker, c.reference);
        EXPECT_EQ(m_pCode->GetCode(), c.code);
        EXPECT_EQ(m_pCode->GetCodeValue()->GetText(), c.code);
        if (c.code.isEmpty()) {
            EXPECT_TRUE(ShowsNothing());
            Click(m_pCode->GetCartButtons()->GetAddButton());
            EXPECT_EQ(CartFile(), QByteArray());
        }
    }
}

// Switching to a kind of maker that has none empties both lists and what was shown.
TEST_F(KitResolutionTest, AMakerKindWithoutMakersEmptiesTheListsAndTheKit) {
    ChangeCatalogue("DELETE FROM [Corrispondenza Tutta] WHERE [Tipo Componente] = 'MINIKIT' AND Tipo = 'OE'");
    ASSERT_TRUE(OpenKitScreen(kMiniKits, QStringLiteral("corrispondenze")));
    ASSERT_FALSE(m_pCode->GetCode().isEmpty());
    Click(m_pCode->GetRadio(1));
    EXPECT_TRUE(ListEntries(m_pCode->GetList(1008)).isEmpty());
    EXPECT_TRUE(ListEntries(CodeList()).isEmpty());
    EXPECT_TRUE(ShowsNothing());
    Click(m_pCode->GetRadio(0));
    EXPECT_FALSE(m_pCode->GetCode().isEmpty());
}

// Picture names that are NULL or empty count as none; one that would leave the pictures' folder
// is a missing picture: no thumbnail, and its zoom window shows no picture.
TEST_F(KitResolutionTest, EmptyNullAndUnsafePictureNames) {
    const QString kit = KitsWithPictures({true, true, true, true}).value(0);
    ASSERT_FALSE(kit.isEmpty());
    ChangeCatalogue(QStringLiteral("UPDATE [Componente Kit] SET [Image a] = NULL, [Image b] = '', [Image c] = "
                                   "'../Thumbs/immagine kit %1-1' WHERE [Codice Zelvo] = '%1'")
                        .arg(kit)
                        .toUtf8()
                        .constData());
    ASSERT_TRUE(OpenKitScreen(kKits, QStringLiteral("codice"), kit));
    ASSERT_EQ(m_pCode->GetCode(), kit);
    EXPECT_EQ(Core()->GetImageNames().mid(0, 3), QStringList({kit + "-1", "0", "0"}));
    EXPECT_EQ(LitZoomButtons(), QList<int>({0, 3}));
    EXPECT_TRUE(ThumbnailShown(1041));
    EXPECT_FALSE(ThumbnailShown(1047));
    Click(Core()->GetZoomButton(1));
    EXPECT_EQ(Core()->GetZoomWindow(1), nullptr);
    Click(Core()->GetZoomButton(3));
    ASSERT_TRUE(Core()->GetZoomWindow(3));
    EXPECT_TRUE(Core()->GetZoomWindow(3)->GetPictureFile().isEmpty());
}

// The kit's OE flag, read once from its most telling row, lights the button and opens the OE
// references of the kit.
TEST_F(KitResolutionTest, TheOeButtonFollowsAnyRowOfTheKitSayingSo) {
    const QString mixed = Value(
        QStringLiteral("SELECT [Kit] FROM Componente WHERE [Kit] <> '' GROUP BY [Kit] "
                       "HAVING MIN([Esiste OE Kit]) = '0' AND MAX([Esiste OE Kit]) <> '0'"));
    const QString none = Value(
        QStringLiteral("SELECT [Kit] FROM Componente WHERE [Kit] <> '' GROUP BY [Kit] "
                       "HAVING MAX([Esiste OE Kit]) = '0'"));
    ASSERT_FALSE(mixed.isEmpty());
    ASSERT_FALSE(none.isEmpty());
    for (const QString& kit : {mixed, none}) {
        SCOPED_TRACE(kit.toStdString());
        ASSERT_TRUE(OpenKitScreen(kKits, QStringLiteral("codice"), kit));
        const bool oe = kit == mixed;
        EXPECT_EQ(m_pCode->GetCrossReferenceBitmap(), oe ? CCodeSearchDlg::kOeBitmap : CCodeSearchDlg::kNoOeBitmap);
        Click(m_pCode->GetCrossReferenceButton());
        EXPECT_EQ(m_pCode->GetCrossReferences() != nullptr, oe);
    }
}

// A kit handed over from a vehicle's kit column is preselected in the list of its type, with
// the vehicle's row yellow only where the note matches too; the note of another row does not
// count.
TEST_F(KitResolutionTest, AKitHandedOverFromAVehicleIsPreselectedWithItsRow) {
    const std::vector<QStringList> rows = Rows(QStringLiteral(
        "SELECT c.[Kit], c.Modello, c.Data, c.Funzione, c.Note FROM Componente c JOIN [Componente Kit] k ON "
        "k.[Codice Zelvo] = c.[Kit] WHERE k.[Tipo Kit] = 'KZP' AND c.Modello <> '' ORDER BY 1, 2 LIMIT 1"));
    ASSERT_FALSE(rows.empty());
    const QStringList& r = rows.front();
    for (const QString& note : {r[4], r[4] + QStringLiteral(" (other row)")}) {
        SCOPED_TRACE(note.toStdString());
        ASSERT_TRUE(OpenKitScreen(kKits, QStringLiteral("codice"), r[0].toLower(), r[1], r[2], r[3], note));
        EXPECT_TRUE(m_pCode->IsPreselected());
        EXPECT_EQ(m_pCode->GetCode(), r[0]);
        EXPECT_TRUE(m_pCode->GetRadio(1)->GetCheck());
        EXPECT_EQ(CodeList()->GetText(CodeList()->GetCurSel()), r[0]);
        const QList<int> yellow = HighlightedRows();
        if (note == r[4]) {
            ASSERT_EQ(yellow.size(), 1);
            EXPECT_EQ(RowTexts(m_pCode->GetGrid(), yellow.front()).mid(1), r.mid(1));
        } else {
            EXPECT_TRUE(yellow.isEmpty());
        }
    }
}

}  // namespace
