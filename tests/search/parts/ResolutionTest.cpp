/*
 * Checks how a chosen reference, barcode or code leads to a part, and what the screen shows when
 * it leads to none. The fixture first adds references to this test's catalogue copy, with names
 * shared across makers, kinds and part types. Each test then opens a screen, picks from its lists
 * like a user, and compares the labels and grid with direct queries on the same copy. Rows must
 * therefore be added or changed before the step that is meant to read them.
 */
#include <gtest/gtest.h>

#include "PartsScreenTest.h"
#include "cart/CCartButtons.h"
#include "framework/CGridCtrl.h"
#include "framework/CImageButton.h"
#include "framework/CLinkLabel.h"
#include "platform/ComboBox.h"
#include "platform/RadioButton.h"

namespace {

// References the sample lacks, added to this test's copy of the catalogue: each points at parts
// chosen so that the part a careless look-up would find (the lowest code) is the wrong one.
class ResolutionTest : public PartsScreenTest {
protected:
    ResolutionTest() {
        // Parts without a model are left out, so each chosen part has an application and the grid
        // can be expected to hold rows. The ascending order gives the indexes their meaning: 0 is
        // the lowest code.
        m_timing = Column(
            QStringLiteral("SELECT DISTINCT [Codice Zelvo] FROM Componente WHERE [Tipo Componente] = "
                           "'TB' AND Modello <> '' ORDER BY [Codice Zelvo]"));
        m_polyV = Value(
            QStringLiteral("SELECT MIN([Codice Zelvo]) FROM Componente WHERE [Tipo Componente] = 'PV' "
                           "AND Modello <> ''"));
        m_component = Value(
            QStringLiteral("SELECT MAX([Codice Zelvo]) FROM Componente WHERE [Tipo Componente] = "
                           "'CO' AND Modello <> ''"));
        // A constructor cannot use the ASSERT macros, so the failure is recorded and the
        // references are not added. The test body still runs.
        if (m_timing.size() < 4) {
            ADD_FAILURE() << "too few timing belts in the sample";
            return;
        }
        // Doubled apostrophes are SQL escapes: 'QA''100' is stored as QA'100. The maker Q'Arcy
        // Cinghie has NULL for its kind, and ZZ00000 is meant as a code without a part.
        const QString sql = QStringLiteral(
            "INSERT INTO [Corrispondenza Tutta] (Casa, Codice, Tipo, [Tipo Componente], [Codice Zelvo]) VALUES "
            "('Qorvex', 'QX-2020', 'AM', 'TB', '%1'), ('Quintal', 'QX-2020', 'AM', 'TB', '%2'),"
            "('Vellani', 'QV-77000', 'OE', 'TB', '%3'), ('Vellani', 'QV-77000', 'AM', 'TB', '%4'),"
            "('Qirotec', 'QT-5000', 'AM', 'PV', '%5'), ('Qirotec', 'QT-5000', 'AM', 'CO', '%6'),"
            "('Q''Arcy Cinghie', 'QA''100', NULL, 'TB', '%1'), ('Qorvex', 'QD\"7', 'AM', 'PV', '%5'),"
            "('Кворум', 'КВ-300', 'AM', 'CO', '%6'), ('Qorvex', 'QX-4040', 'AM', 'TB', 'ZZ00000')");
        // The belts are deliberately out of order. QX-2020 leads to belt 3 for Qorvex and belt 0
        // for Quintal, so a look-up that ignores the maker and takes the lowest code gives belt 0
        // and fails the Qorvex case. Likewise QV-77000 is belt 2 as OE but the lower belt 1 as
        // competitor.
        ChangeCatalogue(sql.arg(TimingBelt(3), TimingBelt(0), TimingBelt(2), TimingBelt(1), m_polyV, m_component)
                            .toUtf8()
                            .constData());
    }

    // An index past the end gives an empty string instead of stopping the test.
    QString TimingBelt(int index) const { return m_timing.value(index); }

    // The maker and then the reference chosen from their lists, as the user does.
    void ChooseReference(const QString& maker, const QString& reference) {
        // The maker comes first because the reference list depends on it. The profile names the
        // second list, so this works on both the belt and the component screen.
        Choose(m_pCode->GetList(1008), maker);
        Choose(m_pCode->GetList(m_pCode->GetProfile().nCodeList), reference);
    }

    QStringList m_timing;
    QString m_polyV;
    QString m_component;
};

// A reference names the maker's code of the chosen maker, of the chosen kind (competitor or OE)
// and of the screen's own part types, whatever else shares it.
TEST_F(ResolutionTest, AReferenceShowsThePartOfTheChosenMakerKindAndScreen) {
    struct Case {
        const char* name;
        int screen;
        int radio;  // -1: none to press
        QString maker;
        QString reference;
        QString code;
    };
    const Case cases[] = {
        {"first of two makers", kBelts, -1, "Qorvex", "QX-2020", TimingBelt(3)},
        {"second of two makers", kBelts, -1, "Quintal", "QX-2020", TimingBelt(0)},
        {"OE of a maker that also has it as competitor", kBelts, 1, "Vellani", "QV-77000", TimingBelt(2)},
        {"competitor of that maker", kBelts, -1, "Vellani", "QV-77000", TimingBelt(1)},
        {"belt and component: the belt screen", kBelts, -1, "Qirotec", "QT-5000", m_polyV},
        {"belt and component: the component screen", kComponents, -1, "Qirotec", "QT-5000", m_component},
        {"apostrophes in maker and reference", kBelts, -1, "Q'Arcy Cinghie", "QA'100", TimingBelt(3)},
        {"a double quote in the reference", kBelts, -1, "Qorvex", "QD\"7", m_polyV},
        {"Cyrillic maker and reference", kComponents, -1, "Кворум", "КВ-300", m_component},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(OpenCodeScreen(c.screen, QStringLiteral("corrispondenze")));
        // The kind is set before any choice, since this button refills the maker list. Cases with
        // -1 rely on the screen opening with competitors selected.
        if (c.radio >= 0) Click(m_pCode->GetRadio(c.radio));
        ChooseReference(c.maker, c.reference);
        EXPECT_EQ(m_pCode->GetCode(), c.code);
        EXPECT_EQ(m_pCode->GetCodeValue()->GetText(), c.code);
        // The comparison uses DISTINCT because the same vehicle row may be stored more than once
        // for a part but is expected once in the grid.
        EXPECT_EQ(ApplicationRows().size(),
                  Rows(QStringLiteral("SELECT DISTINCT Modello, Data, Funzione, Note FROM Componente WHERE "
                                      "[Codice Zelvo] = '%1' AND Modello <> ''")
                           .arg(c.code))
                      .size());
        EXPECT_GT(m_pCode->GetGrid()->RowCount(), 0);
    }
}

// The lists of mode 1 offer only the makers and references of the chosen kind.
TEST_F(ResolutionTest, TheOeRadioButtonListsOnlyOeMakersAndTheirReferences) {
    ASSERT_TRUE(OpenCodeScreen(kBelts, QStringLiteral("corrispondenze")));
    const QStringList competitors = ListEntries(m_pCode->GetList(1008));
    // Its kind is NULL, and in SQL a comparison such as Tipo <> 'OE' is not true for NULL, so a
    // plain filter of that form would lose this maker.
    EXPECT_TRUE(competitors.contains(QStringLiteral("Q'Arcy Cinghie")));  // a reference without Tipo
    Click(m_pCode->GetRadio(1));
    const QStringList oeMakers = ListEntries(m_pCode->GetList(1008));
    // The whole list is compared, so the order counts too, with ASCII letter case ignored.
    EXPECT_EQ(oeMakers,
              Column(QStringLiteral("SELECT DISTINCT Casa FROM [Corrispondenza Tutta] WHERE Tipo = 'OE' "
                                    "AND [Tipo Componente] IN ('TB', 'PV', 'RE') ORDER BY Casa COLLATE NOCASE")));
    EXPECT_FALSE(oeMakers.contains(QStringLiteral("Qorvex")));
    Choose(m_pCode->GetList(1008), QStringLiteral("Vellani"));
    // Vellani has QV-77000 under both kinds, yet the list must match the OE rows alone.
    const QStringList references = ListEntries(m_pCode->GetList(1019));
    EXPECT_EQ(references, Column(QStringLiteral("SELECT DISTINCT Codice FROM [Corrispondenza Tutta] WHERE Casa = "
                                                "'Vellani' AND Tipo = 'OE' AND [Tipo Componente] IN ('TB', 'PV', 'RE') "
                                                "ORDER BY Codice COLLATE NOCASE")));
}

// By EAN the list holds the barcodes of the interface language's column: Italian and Spanish read
// the IS columns, the others ZE; the chosen barcode shows its belt.
TEST_F(ResolutionTest, AnEanIsReadFromTheColumnOfTheInterfaceLanguage) {
    // The belt needs two different, non-empty barcodes; with equal ones, reading the wrong column
    // would go unnoticed.
    const QStringList belt = Rows(QStringLiteral("SELECT [Codice Zelvo], BarcodeIS, BarcodeZE FROM Componente WHERE "
                                                 "[Tipo Componente] = 'TB' AND BarcodeIS <> BarcodeZE AND "
                                                 "BarcodeIS <> '' AND BarcodeZE <> '' ORDER BY [Codice Zelvo]"))
                                 .front();
    struct Case {
        int language;
        QString shown;
        QString other;
    };
    const Case cases[] = {
        {kEnglish, belt[2], belt[1]},
        {kItalian, belt[1], belt[2]},
        {kSpanish, belt[1], belt[2]},
        {kRussian, belt[2], belt[1]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The language is set before opening, and each case gets a new screen, so no list filled
        // in the previous language remains.
        UseLanguage(c.language);
        ASSERT_TRUE(OpenCodeScreen(kBelts, QStringLiteral("ean")));
        const QStringList barcodes = ListEntries(CodeList());
        EXPECT_TRUE(barcodes.contains(c.shown));
        EXPECT_FALSE(barcodes.contains(c.other));
        Choose(CodeList(), c.shown);
        EXPECT_EQ(ShownValues().first(), belt[0]);
        EXPECT_EQ(m_pCode->GetValueLabel(CCodeScreenProfile::Value::Barcode)->GetText(), c.shown);
        EXPECT_GT(m_pCode->GetGrid()->RowCount(), 0);
    }
}

// What the value labels show of a code by code, and that nothing is shown as "0".
TEST_F(ResolutionTest, AChosenCodeShowsItsValuesAndApplications) {
    // The columns are selected in the order in which ShownValues returns the labels: code,
    // profile, size, barcode. That lets the row be compared directly.
    const QStringList belt = Rows(QStringLiteral("SELECT [Codice Zelvo], ProfiloZE, [Dimensioni Zelvo], BarcodeZE "
                                                 "FROM Componente WHERE [Tipo Componente] = 'RE' ORDER BY "
                                                 "[Codice Zelvo] DESC"))
                                 .front();
    ASSERT_TRUE(OpenCodeScreen(kBelts, QStringLiteral("codice")));
    // Raw-edge belts are listed under the third button, so it is pressed before the code is looked
    // for.
    Click(m_pCode->GetRadio(2));
    Choose(CodeList(), belt[0]);
    EXPECT_EQ(ShownValues(), belt);
    const QString applications = QStringLiteral(
                                     "SELECT DISTINCT Modello, Data, Funzione, Note FROM Componente "
                                     "WHERE [Codice Zelvo] = '%1' AND Modello <> '' ORDER BY Modello")
                                     .arg(belt[0]);
    QStringList expected;
    for (const QStringList& row : Rows(applications)) expected << row.join(QLatin1Char('|'));
    EXPECT_EQ(ApplicationRows(), expected);
    EXPECT_EQ(m_pCode->GetHeaderLines(),
              (QStringList{"Code: " + belt[0], "Profile: " + belt[1], "Size: " + belt[2], "Barcode: " + belt[3]}));
}

// A reference to a code no part has, an empty list: the screen shows nothing, offers no cross
// references and puts nothing into the cart.
TEST_F(ResolutionTest, NothingResolvedLeavesTheScreenEmpty) {
    // The cart starts empty, so the check after the add button proves that nothing was written.
    WriteCartFile(QByteArray());
    ASSERT_TRUE(OpenCodeScreen(kBelts, QStringLiteral("corrispondenze")));
    ChooseReference(QStringLiteral("Qorvex"), QStringLiteral("QX-4040"));
    EXPECT_EQ(m_pCode->GetCode(), QStringLiteral("ZZ00000"));  // the maker's code the reference names
    EXPECT_EQ(m_pCode->GetGrid()->RowCount(), 0);

    // The rows are deleted while the screen is open; the click that follows must query again to
    // show empty lists.
    ChangeCatalogue("DELETE FROM [Corrispondenza Tutta] WHERE Tipo = 'OE'");
    Click(m_pCode->GetRadio(1));  // no OE maker is left
    EXPECT_EQ(m_pCode->GetList(1008)->GetCount(), 0);
    EXPECT_EQ(m_pCode->GetList(1019)->GetCount(), 0);
    // The belt screen has four value labels and all must be blank, including those that showed
    // values before the click.
    EXPECT_EQ(ShownValues(), (QStringList{"", "", "", ""}));
    EXPECT_EQ(m_pCode->GetGrid()->RowCount(), 0);
    EXPECT_EQ(m_pCode->GetCrossReferenceBitmap(), CCodeSearchDlg::kNoOeBitmap);
    EXPECT_EQ(m_pCode->GetHeaderLines(), (QStringList{"Code: ", "Profile: ", "Size: ", "Barcode: "}));
    Click(m_pCode->GetCrossReferenceButton());
    EXPECT_EQ(m_pCode->GetCrossReferences(), nullptr);
    Click(m_pCode->GetCartButtons()->GetAddButton());
    EXPECT_EQ(m_boxes.Texts(), QStringList{m_pApp->LoadString(CCartButtons::kNothingSelectedId)});
    EXPECT_EQ(CartFile(), QByteArray());

    ASSERT_TRUE(OpenCodeScreen(kComponents, QStringLiteral("ean")));
    // Only the ZE column is cleared, the one the English interface reads. The components
    // themselves remain, so the empty list shows that blank barcodes are not offered.
    ChangeCatalogue("UPDATE Componente SET BarcodeZE = '' WHERE [Tipo Componente] = 'CO'");
    // Opening again builds the list from the changed rows; the screen opened before the update is
    // closed by this call.
    ASSERT_TRUE(OpenCodeScreen(kComponents, QStringLiteral("ean")));
    EXPECT_EQ(m_pCode->GetList(1032)->GetCount(), 0);
    EXPECT_EQ(ShownValues(), (QStringList{"", ""}));
    EXPECT_EQ(m_pCode->GetDrawingBitmap(), CCodeSearchDlg::kNoDrawingBitmap);
}

}  // namespace
