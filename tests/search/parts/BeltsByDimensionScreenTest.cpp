/*
 * Drives the search for belts by size as a user would, with clicks, list choices and typed values,
 * and checks what the screen then shows. Expected values come from two sources: the screen's own
 * cascade, which the four lists must mirror, and the sample catalogue, queried directly for the
 * labels, the vehicles and the OE button. Tests open a screen first, narrow the lists from the
 * first to the code, then compare. Fixed codes such as 212RS25 tie several tests to the rows of
 * the sample catalogue.
 */
#include <gtest/gtest.h>
#include <QImage>
#include <QTest>

#include "DimensionScreenTest.h"
#include "app/CMainMenuDlg.h"
#include "cart/CCartButtons.h"
#include "details/CCorrispondenzeDlg.h"
#include "framework/CGridCtrl.h"
#include "framework/CImageButton.h"
#include "framework/CLinkLabel.h"
#include "framework/CScreenHelper.h"
#include "platform/ComboBox.h"
#include "platform/RadioButton.h"
#include "platform/testing/PdfPrinters.h"
#include "search/common/CApplicationsGrid.h"
#include "search/parts/CDimensionScreenLayout.h"
#include "support/PdfText.h"

namespace {

using Layout = CDimensionScreenLayout;
using Cascade = CBeltDimensionCascade;

// The ids the checks loop over. CascadeList must know each of them: it sends an id it does not
// name to the profiles.
const int kListIds[] = {Layout::kFirstList, Layout::kSecondList, Layout::kCodeList, Layout::kProfileList};
const int kBeltsButton = 141;
const int kBeltsBySizeButton = 197;
const int kEnglish = 9;
const int kRussian = 25;

// The helpers come in pairs, one reading the screen and one the catalogue, and both must give the
// same order because whole lists are compared.
class BeltsByDimensionScreenTest : public DimensionScreenTest {
protected:
    platform::ComboBox* List(int nId) const { return m_pDimensions->GetList(nId); }

    static const Cascade::List& CascadeList(const Cascade& cascade, int nId) {
        // The default branch serves kProfileList, so a fifth id added to kListIds without a case
        // here would be compared with the profiles.
        switch (nId) {
        case Layout::kFirstList:
            return cascade.GetFirst();
        case Layout::kSecondList:
            return cascade.GetSecond();
        case Layout::kCodeList:
            return cascade.GetCodes();
        default:
            return cascade.GetProfiles();
        }
    }

    // Each list shows what the cascade holds and selects what it selected.
    void ExpectListsShowTheCascade() const {
        for (const int id : kListIds) {
            // Names the list's id in a failure, since the checks below are the same for all four
            // lists.
            SCOPED_TRACE(id);
            const Cascade::List& list = CascadeList(m_pDimensions->GetCascade(), id);
            EXPECT_EQ(ListEntries(List(id)), list.entries);
            EXPECT_EQ(List(id)->GetCurSel(), list.nSelected);
        }
    }

    // The value labels, left to right as the user reads them: code, profile, size, barcode.
    QStringList ShownValues() const {
        // CatalogueValues builds its list in this same order; change both together.
        return {m_pDimensions->GetCodeValue()->GetText(), m_pDimensions->GetProfileValue()->GetText(),
                m_pDimensions->GetSizeValue()->GetText(), m_pDimensions->GetBarcodeValue()->GetText()};
    }
    QStringList CatalogueValues(const QString& code) const {
        // The query does not say which row of the code it wants, so it counts on all rows of one
        // belt carrying the same profile, size and barcode.
        const auto value = [&](const char* column) {
            return CatalogueValue(QStringLiteral("SELECT %1 FROM Componente WHERE [Codice Zelvo] = '%2'")
                                      .arg(QLatin1String(column), code));
        };
        return {code, value("ProfiloZE"), value("[Dimensioni Zelvo]"), value("BarcodeZE")};
    }
    // The vehicles of the code as the grid must list them, by model.
    QStringList Applications(const QString& code) const {
        // Models that are NULL or empty belong to no vehicle and are left out. The sorted result
        // is compared in order, so it also fixes the order of the grid's rows.
        return Catalogue(QStringLiteral("SELECT DISTINCT Modello FROM Componente WHERE [Codice Zelvo] = '%1' AND "
                                        "IFNULL(Modello, '') <> '' ORDER BY Modello")
                             .arg(code));
    }
    QStringList GridModels() const {
        // A model with several rows, for example for different years, counts once, as DISTINCT
        // does in Applications. Removing duplicates keeps the first of each, so the grid's order
        // is still tested.
        QStringList models = ColumnTexts(m_pDimensions->GetGrid(), 1);
        models.removeDuplicates();
        return models;
    }

    void ExpectShows(const QString& code) const {
        EXPECT_EQ(ShownValues(), CatalogueValues(code));
        EXPECT_EQ(GridModels(), Applications(code));
        // The maximum over all rows of the code: a single row with a flag above '0' is enough to
        // light the button. With rows '0', '1', '0' the result is '1' and bitmap 209 is expected.
        const bool bOe = CatalogueValue(QStringLiteral("SELECT MAX([Esiste OE Componente]) FROM Componente WHERE "
                                                       "[Codice Zelvo] = '%1'")
                                            .arg(code)) != QStringLiteral("0");
        EXPECT_EQ(m_pDimensions->GetCrossReferenceBitmap(), bOe ? 209 : 212);
    }
    void ExpectShowsNothing() const {
        // Holds once a choice has emptied the labels; a screen just opened on an empty catalogue
        // still has a text in the profile label.
        EXPECT_EQ(ShownValues(), QStringList({"", "", "", ""}));
        EXPECT_EQ(m_pDimensions->GetGrid()->RowCount(), 0);
        EXPECT_EQ(m_pDimensions->GetCrossReferenceBitmap(), 212);
        EXPECT_TRUE(m_pDimensions->GetHeaderLines().isEmpty());
    }

    QStringList AllTeeth() const {
        // Only timing belts ('TB') with a tooth count. ORDER BY 1 sorts by the selected column,
        // and the first list must have the same order.
        return Catalogue(
            QStringLiteral("SELECT DISTINCT [Tooth or Rib] FROM Componente WHERE [Tipo Componente] = 'TB' "
                           "AND IFNULL([Tooth or Rib], '') <> '' ORDER BY 1"));
    }

    // The belt type is also the index of its radio button.
    void ClickRadio(int nBeltType) { Click(m_pDimensions->GetRadio(nBeltType)); }
};

// A counter clerk with a worn poly-V belt: from the main menu to the search by size, the poly-V
// belts, the rib count and the length; the belt's code and the vehicles it fits appear, and the
// belt goes into the cart with a quantity.
TEST_F(BeltsByDimensionScreenTest, AClerkFindsAPolyVBeltByRibsAndLengthAndPutsItIntoTheCart) {
    // The cart starts empty so that the whole file can be compared with a single line at the end.
    WriteCartFile(QByteArray());
    // Cleared so that the value checked after the clicks can only come from the menu.
    m_pApp->m_nNextScreen = 0;
    CMainMenuDlg menu;
    menu.CreateModeless(nullptr);
    Show(&menu);
    Click(menu.GetCategoryButton(kBeltsButton));
    // The button is found by its control id after the category was clicked. If there is none, the
    // pointer stays null and the assertion ends the test before the click.
    CImageButton* bySize = nullptr;
    for (CImageButton* button : menu.GetRowButtons())
        if (platform::Dialog::ControlId(button) == kBeltsBySizeButton) bySize = button;
    ASSERT_TRUE(bySize);
    Click(bySize);
    ASSERT_EQ(m_pApp->m_nNextScreen, CRicercaCinghiePerDimensione::kTemplateId);

    // The menu only names the next screen in m_nNextScreen; no screen loop runs here, so the test
    // opens that screen itself.
    CRicercaCinghiePerDimensione* screen = OpenDimensionScreen();
    ASSERT_TRUE(m_fatalErrors.isEmpty()) << m_fatalErrors.join(", ").toStdString();
    EXPECT_TRUE(screen->GetRadio(Cascade::kTimingBelts)->GetCheck());
    EXPECT_EQ(screen->GetFirstCaption()->GetText(), QStringLiteral("Tooth"));
    EXPECT_EQ(screen->GetSecondCaption()->GetText(), QStringLiteral("Width"));
    EXPECT_EQ(ListEntries(List(Layout::kFirstList)), AllTeeth());
    // Before any choice the screen already shows the first code of its list.
    ExpectShows(List(Layout::kCodeList)->GetText(0));

    ClickRadio(Cascade::kPolyVBelts);
    EXPECT_TRUE(screen->GetRadio(Cascade::kPolyVBelts)->GetCheck());
    EXPECT_FALSE(screen->GetRadio(Cascade::kTimingBelts)->GetCheck());
    EXPECT_EQ(screen->GetFirstCaption()->GetText(), QStringLiteral("Rib"));
    EXPECT_EQ(screen->GetSecondCaption()->GetText(), QStringLiteral("Length"));
    Choose(List(Layout::kFirstList), QStringLiteral("4"));
    Choose(List(Layout::kSecondList), QStringLiteral("1053"));
    ExpectListsShowTheCascade();
    // 4 ribs and length 1053 leave a single code, so the user need not touch the code list.
    EXPECT_EQ(ListEntries(List(Layout::kCodeList)), QStringList{QStringLiteral("4PK1053")});
    ExpectShows(QStringLiteral("4PK1053"));
    EXPECT_EQ(RowTexts(screen->GetGrid(), 0).mid(1), QStringList({"Wexbury 5350 Frutteto 5.0 D (WX5003)", "02/2016 -",
                                                                  "AIR CONDITIONING BELT", "Cab with A/C"}));

    // Taken from the screen, where ExpectShows has just matched it with the catalogue. It must not
    // be empty, or the cart line below would not prove that a barcode is stored.
    const QString barcode = screen->GetBarcodeValue()->GetText();
    ASSERT_FALSE(barcode.isEmpty());
    EXPECT_EQ(AddToCartWith(screen->GetCartButtons()->GetAddButton(), QStringLiteral("2")),
              m_pApp->LoadString(2077) + QStringLiteral("4PK1053"));
    // The line holds the code, the barcode and the quantity 2 typed above, each closed by a dollar
    // sign.
    EXPECT_EQ(CartFile(), "1$4PK1053$" + barcode.toUtf8() + "$2$");
    EXPECT_TRUE(m_boxes.Boxes().empty()) << m_boxes.Texts().join(", ").toStdString();
}

// Every choice refills the lists in code; none of those refills may count as a choice of the
// user, or the lists would narrow each other further than the user asked.
TEST_F(BeltsByDimensionScreenTest, TheListsFollowTheUsersChoicesAndOnlyThem) {
    CRicercaCinghiePerDimensione* screen = OpenDimensionScreen();
    ExpectListsShowTheCascade();

    Choose(List(Layout::kFirstList), QStringLiteral("212"));
    // The first list keeps all its entries after a choice in it, so the user can still pick
    // another tooth count; only the second list narrows, here to widths 19 and 25.
    EXPECT_EQ(ListEntries(List(Layout::kFirstList)), AllTeeth());
    EXPECT_EQ(ListEntries(List(Layout::kSecondList)), QStringList({"19", "25"}));
    ExpectListsShowTheCascade();
    Choose(List(Layout::kSecondList), QStringLiteral("25"));
    EXPECT_EQ(ListEntries(List(Layout::kCodeList)), QStringList({"212RH25", "212RP25", "212RS25", "212RT25"}));
    // Choosing the width works backwards too: the first list now holds fewer tooth counts than the
    // catalogue does.
    EXPECT_LT(List(Layout::kFirstList)->GetCount(), AllTeeth().size());
    ExpectListsShowTheCascade();
    ExpectShows(QStringLiteral("212RH25"));

    Choose(List(Layout::kCodeList), QStringLiteral("212RS25"));
    ExpectShows(QStringLiteral("212RS25"));
    // Choosing a code also moves the profile list to that belt's profile.
    EXPECT_EQ(List(Layout::kProfileList)->GetText(List(Layout::kProfileList)->GetCurSel()), QStringLiteral("RS"));
    // 212RT25 has no profile in this market: that blank profile stands for no code of the pair.
    Choose(List(Layout::kProfileList), QString());
    ExpectShowsNothing();
    EXPECT_EQ(List(Layout::kCodeList)->GetCurSel(), -1);
    Choose(List(Layout::kProfileList), QStringLiteral("RP"));
    ExpectShows(QStringLiteral("212RH25"));

    // Typing the start of a value and Enter chooses it as a click would.
    TypeAndEnter(List(Layout::kFirstList), QStringLiteral("215"));
    // Enter must make a full choice, not just move the selection: the lists follow and the belt
    // shown changes from 212RH25 to 215RP25.
    EXPECT_EQ(List(Layout::kFirstList)->GetText(List(Layout::kFirstList)->GetCurSel()), QStringLiteral("215"));
    EXPECT_EQ(List(Layout::kSecondList)->GetText(List(Layout::kSecondList)->GetCurSel()), QStringLiteral("25"));
    ExpectShows(QStringLiteral("215RP25"));
    ExpectListsShowTheCascade();

    ClickRadio(Cascade::kRawEdgeBelts);
    EXPECT_EQ(screen->GetFirstCaption()->GetText(), QStringLiteral("Size"));
    EXPECT_EQ(screen->GetSecondCaption()->GetText(), QStringLiteral("Length"));
    ExpectListsShowTheCascade();
    // No fixed code is expected for this type; whichever one is shown must agree with the
    // catalogue, and is kept to compare after the second click.
    const QString shown = screen->GetCodeValue()->GetText();
    ExpectShows(shown);
    // The radio button already checked changes nothing, not even the order of the grid.
    Click(screen->GetApplications()->GetSortButton(CApplicationsGrid::kYearColumn));
    // The grid is now sorted by year. Filling it again could lose that order, so the same column
    // and the sort arrow are compared after the repeated click.
    const QStringList years = ColumnTexts(screen->GetGrid(), 2);
    ClickRadio(Cascade::kRawEdgeBelts);
    EXPECT_EQ(ColumnTexts(screen->GetGrid(), 2), years);
    EXPECT_EQ(screen->GetApplications()->GetSortArrow(CApplicationsGrid::kYearColumn), 191);
    EXPECT_EQ(screen->GetCodeValue()->GetText(), shown);
    EXPECT_TRUE(m_boxes.Boxes().empty()) << m_boxes.Texts().join(", ").toStdString();
}

TEST_F(BeltsByDimensionScreenTest, PrintingAsksAndPrintsTheVehiclesUnderTheBeltsValues) {
    const QString pdf = Path(QStringLiteral("dimension.pdf"));
    platform::PdfPrinters printers(pdf);
    CRicercaCinghiePerDimensione* screen = OpenDimensionScreen();
    Choose(List(Layout::kFirstList), QStringLiteral("212"));
    Choose(List(Layout::kSecondList), QStringLiteral("25"));
    Choose(List(Layout::kCodeList), QStringLiteral("212RS25"));
    // The first question is answered with no, the second with yes.
    m_boxes.QueueAnswers({false, true});
    Click(screen->GetHelper()->m_pBtnPrint);
    // After a no the printer must not even be asked for.
    EXPECT_EQ(printers.AskCount(), 0);
    Click(screen->GetHelper()->m_pBtnPrint);
    EXPECT_EQ(m_boxes.Texts(), QStringList({m_pApp->LoadString(2061), m_pApp->LoadString(2061)}));
    EXPECT_EQ(printers.AskCount(), 1);
    const QString text = PdfText::Text(pdf);
    const QStringList values = CatalogueValues(QStringLiteral("212RS25"));
    for (const QString& line : {"Code: " + values[0], "Profile: " + values[1], "Size: " + values[2],
                                "Barcode: " + values[3], QStringLiteral("Wexbury 5350 Frutteto")})
        EXPECT_TRUE(text.contains(line)) << line.toStdString() << "\n" << text.toStdString();

    // Nothing on show: nothing to print and nothing asked.
    Choose(List(Layout::kProfileList), QString());
    // Forgets the two earlier questions, so that the empty list below speaks of the next click
    // only. The printer count is not reset and must stay at 1.
    m_boxes.Clear();
    Click(screen->GetHelper()->m_pBtnPrint);
    EXPECT_TRUE(m_boxes.Boxes().empty());
    EXPECT_EQ(printers.AskCount(), 1);
}

TEST_F(BeltsByDimensionScreenTest, TheOeButtonOpensTheReferencesOnlyOfABeltThatHasThem) {
    CRicercaCinghiePerDimensione* screen = OpenDimensionScreen();
    Choose(List(Layout::kFirstList), QStringLiteral("212"));
    Choose(List(Layout::kSecondList), QStringLiteral("25"));
    Choose(List(Layout::kCodeList), QStringLiteral("212RH25"));
    // Both bitmap checks guard the sample data: if 212RH25 gained OE references, or 212RP25 lost
    // them, the test would stop here rather than fail on the window.
    ASSERT_EQ(screen->GetCrossReferenceBitmap(), 212);
    Click(screen->GetCrossReferenceButton());
    EXPECT_FALSE(screen->GetCrossReferences());

    Choose(List(Layout::kCodeList), QStringLiteral("212RP25"));
    ASSERT_EQ(screen->GetCrossReferenceBitmap(), 209);
    Click(screen->GetCrossReferenceButton());
    CCorrispondenzeDlg* window = screen->GetCrossReferences();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->GetOwnerKind(), 6);
    EXPECT_EQ(window->GetPartCode(), QStringLiteral("212RP25"));
    // Opened from a belt and not from a vehicle's row, the window names no vehicle.
    EXPECT_EQ(window->GetVehicle(), QString());
    EXPECT_GT(window->GetGrid()->RowCount(), 0);
}

TEST_F(BeltsByDimensionScreenTest, AnEmptyCatalogueOpensWithEmptyListsAndEveryCommandStaysHarmless) {
    // Must come before the screen opens, because opening it fills the lists.
    EmptyCatalogue();
    CRicercaCinghiePerDimensione* screen = OpenDimensionScreen();
    ASSERT_TRUE(m_fatalErrors.isEmpty()) << m_fatalErrors.join(", ").toStdString();
    const auto expectEmpty = [&] {
        for (const int id : kListIds) {
            EXPECT_EQ(List(id)->GetCount(), 0) << id;
            EXPECT_EQ(List(id)->GetCurSel(), -1) << id;
        }
        EXPECT_EQ(screen->GetGrid()->RowCount(), 0);
        EXPECT_TRUE(screen->GetCodeValue()->GetText().isEmpty());
    };
    expectEmpty();
    // On a fresh screen with nothing to show this label still reads "Profile", which is why
    // expectEmpty looks only at the code's label.
    EXPECT_EQ(screen->GetProfileValue()->GetText(), QStringLiteral("Profile"));
    // Starts with poly-V because the screen opens on timing belts and a click on the checked
    // button changes nothing; in this order each click is a real change of type.
    for (int type : {Cascade::kPolyVBelts, Cascade::kRawEdgeBelts, Cascade::kTimingBelts}) {
        ClickRadio(type);
        List(Layout::kFirstList)->showPopup();
        List(Layout::kFirstList)->hidePopup();
        // The list is empty, so the typed value matches no entry and must choose nothing.
        TypeAndEnter(List(Layout::kSecondList), QStringLiteral("25"));
        Click(screen->GetCrossReferenceButton());
        Click(screen->GetHelper()->m_pBtnPrint);
        expectEmpty();
    }
    EXPECT_FALSE(screen->GetCrossReferences());
    // Add to cart says that nothing is chosen.
    Click(screen->GetCartButtons()->GetAddButton());
    // The only message of the whole test: the OE and print buttons clicked three times in the loop
    // must have stayed silent.
    EXPECT_EQ(m_boxes.Texts(), QStringList{m_pApp->LoadString(CCartButtons::kNothingSelectedId)});
}

TEST_F(BeltsByDimensionScreenTest, EachBeltTypeInTwoLanguages) {
    const struct {
        int language;
        const char* name;
    } languages[] = {{kEnglish, "english"}, {kRussian, "russian"}};
    // Indexed by belt type, so the names must stand in the order of the Cascade constants.
    const char* types[] = {"timing", "polyv", "rawedge"};
    for (const auto& language : languages) {
        SCOPED_TRACE(language.name);
        // Set before the screen is opened, so that it is built in this language.
        UseLanguage(language.language);
        CRicercaCinghiePerDimensione* screen = OpenDimensionScreen();
        for (int type : {Cascade::kTimingBelts, Cascade::kPolyVBelts, Cascade::kRawEdgeBelts}) {
            SCOPED_TRACE(types[type]);
            ClickRadio(type);
            // Only timing belts get a fixed belt; the other two types are pictured with whatever
            // they show first.
            if (type == Cascade::kTimingBelts) {
                Choose(List(Layout::kFirstList), QStringLiteral("212"));
                Choose(List(Layout::kSecondList), QStringLiteral("25"));
                Choose(List(Layout::kCodeList), QStringLiteral("212RS25"));
            }
            // The expected captions are loaded by id in the current language, so one check serves
            // both languages.
            const Layout::Captions captions = Layout::CaptionsOf(type);
            EXPECT_EQ(screen->GetFirstCaption()->GetText(), m_pApp->LoadString(captions.nFirst));
            EXPECT_EQ(screen->GetSecondCaption()->GetText(), m_pApp->LoadString(captions.nSecond));
            EXPECT_GT(screen->GetGrid()->RowCount(), 0);
            const QImage shot = Screenshot(screen, QStringLiteral("dimension-%1-%2").arg(language.name, types[type]));
            EXPECT_EQ(shot.size(), screen->size());
        }
        // Closed here so that the next language starts with a new screen.
        CloseDimensionScreen();
    }
}

}  // namespace
