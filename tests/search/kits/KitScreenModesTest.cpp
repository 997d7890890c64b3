#include <gtest/gtest.h>
#include <QSet>

#include "KitScreenTest.h"
#include "framework/CGridCtrl.h"
#include "framework/CLinkLabel.h"
#include "platform/ComboBox.h"
#include "platform/RadioButton.h"

namespace {

class KitScreenModesTest : public KitScreenTest {
protected:
    // Comparing as sets ignores order and repeats: a list A, B, B equals a query result B, A. A
    // wrong sort order or a doubled entry is therefore not noticed here.
    QSet<QString> Set(const QStringList& values) const { return QSet<QString>(values.begin(), values.end()); }
};

// Table and column names go into the SQL as they are, so those with a blank carry their brackets
// here, while kind and reference are put between quotes as values. The first row gives SELECT
// DISTINCT [Codice Zelvo] FROM [Componente Kit] WHERE [Tipo Kit] = 'KZT'.
struct ScreenCase {
    const char* name;
    int screen;
    const char* kind;       // the first kind the code list offers
    const char* table;      // where the codes are
    const char* code;       // its code column
    const char* type;       // its kind column
    const char* barcode;    // its barcode column
    const char* reference;  // the cross references' part type
    const char* column;     // the applications' column of Componente
    bool typeRadios;        // modes 0 and 2 choose between kit types
};

// The ids are those of kKits, kPumpKits and kMiniKits in the fixture. The last two screens share
// one table, and WPTYP alone tells their codes apart.
const ScreenCase kScreens[] = {
    {"kits", 217, "KZT", "[Componente Kit]", "[Codice Zelvo]", "[Tipo Kit]", "Barcode", "KIT", "[Kit]", true},
    {"kits with water pump", 304, "KZTWP", "WaterPmp", "WPCOD", "WPTYP", "WPBAR", "KITPUMP", "KZTWP", false},
    {"mini kits", 303, "TZWP", "WaterPmp", "WPCOD", "WPTYP", "WPBAR", "MINIKIT", "TZWP", false},
};

// Each screen in each mode lists what the catalogue holds for its own kind and shows the first
// entry resolved to the kit, with its barcode and applications; only mode 1 shows the makers,
// and the radio buttons appear where there is a choice.
TEST_F(KitScreenModesTest, EachModeOfEachScreenListsItsKindAndShowsTheFirstEntry) {
    // The position in this array is also the number expected from GetSearchMode(), so the order
    // must stay.
    const char* modes[] = {"codice", "corrispondenze", "ean"};
    for (const ScreenCase& s : kScreens) {
        for (int mode = 0; mode < 3; ++mode) {
            SCOPED_TRACE(std::string(s.name) + " " + modes[mode]);
            ASSERT_TRUE(OpenKitScreen(s.screen, QString::fromLatin1(modes[mode])));
            EXPECT_EQ(m_pCode->GetSearchMode(), mode);
            const platform::ComboBox* makers = m_pCode->GetList(1008);
            ASSERT_TRUE(makers);
            EXPECT_EQ(makers->isVisible(), mode == 1);
            // Mode 1 needs the buttons on each screen to choose the kind of maker. In the other
            // modes they depend on the screen: mini kits in mode 0 give false || false, so both
            // must be hidden.
            const bool radios = mode == 1 || s.typeRadios;
            EXPECT_EQ(m_pCode->GetRadio(0)->isVisible(), radios);
            EXPECT_EQ(m_pCode->GetRadio(1)->isVisible(), radios);
            EXPECT_TRUE(m_pCode->GetLabel(mode == 1 ? 2027 : 2055));
            const QString codes =
                QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %3 = '%4'").arg(s.code, s.table, s.type, s.kind);
            QString expectedCode;
            QStringList entries = ListEntries(CodeList());
            ASSERT_FALSE(entries.isEmpty());
            // No code was handed over, so this is the entry the screen selected by itself; the
            // three branches below resolve it to a kit.
            const QString first = CodeList()->GetText(CodeList()->GetCurSel());
            if (mode == 0) {
                EXPECT_EQ(Set(entries), Set(Column(codes)));
                expectedCode = first;
            } else if (mode == 2) {
                // A kit without a barcode is listed in mode 0 but not here. The comparison with ''
                // also drops NULL, since SQL does not count NULL <> '' as true.
                EXPECT_EQ(Set(entries), Set(Column(QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %3 = '%4' AND "
                                                                  "%1 <> ''")
                                                       .arg(s.barcode, s.table, s.type, s.kind))));
                // The query names no kind, so a barcode shared by two rows of the table would
                // leave the expected kit ambiguous.
                expectedCode = Value(
                    QStringLiteral("SELECT %1 FROM %2 WHERE %3 = '%4'").arg(s.code, s.table, s.barcode, first));
            } else {
                // NULL has to be named in the condition: Tipo <> 'OE' is not true for a row
                // without a type, and its maker would be left out of the expected list.
                EXPECT_EQ(Set(ListEntries(makers)),
                          Set(Column(QStringLiteral("SELECT DISTINCT Casa FROM [Corrispondenza Tutta] WHERE (Tipo IS "
                                                    "NULL OR Tipo <> 'OE') AND [Tipo Componente] = '%1'")
                                         .arg(s.reference))));
                const QString maker = makers->GetText(makers->GetCurSel());
                // Two queries share this clause. The apostrophe is doubled for SQL, D'Arcy
                // becoming D''Arcy, on a copy because replace() changes the string it is called
                // on.
                const QString refs = QStringLiteral(
                                         "FROM [Corrispondenza Tutta] WHERE Casa = '%1' AND [Tipo "
                                         "Componente] = '%2' AND (Tipo IS NULL OR Tipo <> 'OE')")
                                         .arg(QString(maker).replace("'", "''"), s.reference);
                EXPECT_EQ(Set(entries), Set(Column(QStringLiteral("SELECT DISTINCT Codice ") + refs)));
                // One maker's reference can stand in several rows; the lowest kit code is then the
                // expected one, A1 where the rows name A2 and A1.
                expectedCode = Value(QStringLiteral("SELECT MIN([Codice Zelvo]) ") + refs +
                                     QStringLiteral(" AND Codice = '%1'").arg(first));
            }
            // Without this stop an empty query result would equal the empty code of a screen that
            // shows nothing, and the comparisons would pass.
            ASSERT_FALSE(expectedCode.isEmpty());
            EXPECT_EQ(m_pCode->GetCode(), expectedCode);
            EXPECT_EQ(m_pCode->GetCodeValue()->GetText(), expectedCode);
            EXPECT_EQ(ShownValues().value(1), Value(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = '%4'")
                                                        .arg(s.barcode, s.table, s.code, expectedCode)));
            // The number of rows is compared, not their texts. DISTINCT counts rows equal in the
            // four columns once, and rows with an empty model do not count.
            EXPECT_EQ(ApplicationRows().size(),
                      Rows(QStringLiteral("SELECT DISTINCT Modello, Data, Funzione, Note FROM Componente WHERE %1 = "
                                          "'%2' AND Modello <> ''")
                               .arg(s.column, expectedCode))
                          .size());
        }
    }
}

// The second radio button of the kit screen lists the poly-V kits; a kit screen with water pump
// lists OE makers and their references with it.
TEST_F(KitScreenModesTest, TheSecondRadioButtonListsTheOtherKindAndClearsThePictures) {
    ASSERT_TRUE(OpenKitScreen(kKits, QStringLiteral("codice")));
    // The kit shown first must have a thumbnail or a belt, or the switch would have nothing to
    // clear.
    ASSERT_TRUE(Core()->GetThumbnailNames().size() + Core()->GetBeltGrid()->RowCount() > 0);
    Click(m_pCode->GetRadio(1));
    EXPECT_EQ(Set(ListEntries(CodeList())),
              Set(Column(QStringLiteral("SELECT DISTINCT [Codice Zelvo] FROM [Componente Kit] WHERE [Tipo Kit] = "
                                        "'KZP'"))));
    EXPECT_TRUE(m_pCode->GetCode().startsWith(QStringLiteral("KZP")));
    // Equal to the new kit's own four columns, so no picture of the kit shown before is left.
    EXPECT_EQ(Core()->GetImageNames(), KitPictures(m_pCode->GetCode()));

    ASSERT_TRUE(OpenKitScreen(kPumpKits, QStringLiteral("corrispondenze")));
    Click(m_pCode->GetRadio(1));
    const platform::ComboBox* makers = m_pCode->GetList(1008);
    // The reverse of the filter in the first test: rows with no type belong to the first button
    // and must not bring in a maker here.
    EXPECT_EQ(Set(ListEntries(makers)),
              Set(Column(QStringLiteral("SELECT DISTINCT Casa FROM [Corrispondenza Tutta] WHERE Tipo = 'OE' AND "
                                        "[Tipo Componente] = 'KITPUMP'"))));
    const QString maker = makers->GetText(makers->GetCurSel());
    EXPECT_EQ(Set(ListEntries(CodeList())),
              Set(Column(QStringLiteral("SELECT DISTINCT Codice FROM [Corrispondenza Tutta] WHERE Tipo = 'OE' AND "
                                        "[Tipo Componente] = 'KITPUMP' AND Casa = '%1'")
                             .arg(maker))));
    EXPECT_FALSE(m_pCode->GetCode().isEmpty());
}

// However the code list got the focus, a kit code typed into it and Enter show that kit.
TEST_F(KitScreenModesTest, EnterShowsTheTypedCodeAfterEachWayOfFocusingTheCodeList) {
    for (const ScreenCase& c : kScreens) {
        SCOPED_TRACE(c.name);
        ExpectEnterShowsTheTypedCodeAfterEachFocusWay(
            [this, &c] { return OpenKitScreen(c.screen, QStringLiteral("codice")); });
    }
}

// Tab goes from the applications grid to the composition and belt grids, the kit type where there
// is a choice, the code list and the command bar, and back, stopping only at controls the user can
// see.
TEST_F(KitScreenModesTest, TabStopsAtTheGridsTheListAndTheCommandBarOnly) {
    const QList<int> commandBar = {1000, 1001, 1002, 1003, 104};  // Close, Print, Legend, Home, Help
    for (const ScreenCase& c : kScreens) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(OpenKitScreen(c.screen, QStringLiteral("codice")));
        const QList<int> choice = c.typeRadios ? QList<int>{1048} : QList<int>{};
        const QList<int> stops = QList<int>{1024, 1047, 108} + choice + QList<int>{1039} + commandBar;
        EXPECT_EQ(TabStops(), stops);
    }
}

}  // namespace
