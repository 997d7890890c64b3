/*
 * Drives the main menu through simulated clicks and checks what it leaves for the screen loop: the
 * next screen's number, the vehicle id and the search request in m_app. The fixture fills these
 * with known values, and a test builds a CMainMenuDlg, opens it modeless, clicks, and reads both
 * the application's state and the menu's own row, legend and help windows. Search modes take two
 * steps: a product button opens its row, and only then can a button of that row be found and
 * clicked. Windows that the menu replaces or drops are followed through QPointer, with
 * DeleteDeferred called before their destruction is checked.
 */
#include <gtest/gtest.h>
#include <QPointer>
#include <algorithm>

#include "app/CMainMenuDlg.h"
#include "framework/CHelpDlg.h"
#include "framework/CImageButton.h"
#include "framework/CLayoutFile.h"
#include "framework/CLegendaDlg.h"
#include "framework/CLinkLabel.h"
#include "framework/CScreenHelper.h"
#include "platform/Resources.h"
#include "support/MenuTest.h"

namespace {

// The values are the control ids of the product buttons, and the menu names its open row by the
// same number. kNone marks a case whose button stands on the menu itself, so no row has to be
// opened first.
enum Product { kNone = 0, kBelts = 141, kComponents = 142, kKits = 314, kMiniKits = 323, kKitsWithPump = 320 };

// Gives each test the application state of a user who has already been through other screens, and
// lookups by control id in the open row.
class MainMenuTest : public MenuTest {
protected:
    MainMenuTest() {
        // What the screen loop and an earlier screen leave behind.
        m_app.m_nNextScreen = 0;
        // Neither the vehicle id nor the search request starts empty, so a test can tell a value
        // that was cleared from one that was left alone.
        m_app.m_strVehicleID = QStringLiteral("4711");
        m_app.m_searchRequest = {"ean", "6PK1200", "Corvo 1.6", "2004", "Alternator", "A/C"};
    }

    // The menu as the screen loop shows it, but modeless so that the test can click it.
    void Open(CMainMenuDlg& menu) {
        menu.CreateModeless(nullptr);
        Show(&menu);
        // A failed ASSERT returns from Open only, not from the test that called it; the joined
        // messages say what went wrong.
        ASSERT_TRUE(m_fatalErrors.isEmpty()) << m_fatalErrors.join(", ").toStdString();
    }

    // Searches the row open at this moment and gives nullptr when the id is not in it, so the
    // product button must be clicked first.
    static CImageButton* RowButton(const CMainMenuDlg& menu, int id) {
        for (CImageButton* button : menu.GetRowButtons())
            if (platform::Dialog::ControlId(button) == id) return button;
        return nullptr;
    }

    // Keeps the order of GetRowButtons, so comparing the result with a list checks the order of
    // the buttons as well as their ids.
    static std::vector<int> RowIds(const CMainMenuDlg& menu) {
        std::vector<int> ids;
        for (CImageButton* button : menu.GetRowButtons()) ids.push_back(platform::Dialog::ControlId(button));
        return ids;
    }
};

// Every button that leaves the menu, pressed as a person does (a product button first for the
// search modes): the next screen and, for the part and kit screens, the search mode with empty
// selection strings; the vehicle screens get no vehicle and the belts-by-size screen nothing.
TEST_F(MainMenuTest, EveryCategoryAndSearchModeButtonSetsItsNextScreen) {
    struct Case {
        const char* name;
        int product;
        int button;
        int nextScreen;
        const char* mode;  // nullptr: the search request is not touched
        bool vehicle;      // the vehicle id is emptied
    };
    // Button ids and screen numbers are separate sets that overlap: 304 is the scooters button,
    // which leads to screen 305, and also the screen that the kits with pump lead to.
    const Case cases[] = {
        {"cars", kNone, 155, 144, nullptr, true},
        {"buses", kNone, 157, 160, nullptr, true},
        {"light commercial vehicles", kNone, 159, 156, nullptr, true},
        {"tractors", kNone, 161, 162, nullptr, true},
        {"trucks", kNone, 163, 158, nullptr, true},
        {"scooters", kNone, 304, 305, nullptr, true},
        {"belts by code", kBelts, 195, 164, "codice", false},
        {"belts by size", kBelts, 197, 165, nullptr, false},
        {"belts by cross reference", kBelts, 261, 164, "corrispondenze", false},
        {"belts by EAN", kBelts, 262, 164, "ean", false},
        {"components by code", kComponents, 214, 167, "codice", false},
        {"components by cross reference", kComponents, 263, 167, "corrispondenze", false},
        {"components by EAN", kComponents, 215, 167, "ean", false},
        {"kits by code", kKits, 265, 217, "codice", false},
        {"kits by cross reference", kKits, 266, 217, "corrispondenze", false},
        {"kits by EAN", kKits, 267, 217, "ean", false},
        {"mini kits by code", kMiniKits, 326, 303, "codice", false},
        {"mini kits by cross reference", kMiniKits, 327, 303, "corrispondenze", false},
        {"mini kits by EAN", kMiniKits, 328, 303, "ean", false},
        {"kits with pump by code", kKitsWithPump, 312, 304, "codice", false},
        {"kits with pump by cross reference", kKitsWithPump, 311, 304, "corrispondenze", false},
        {"kits with pump by EAN", kKitsWithPump, 317, 304, "ean", false},
    };
    // A copy, not a reference: the clicks below overwrite the application's request, and each case
    // has to start from the seeded one again.
    const CSearchRequest before = m_app.m_searchRequest;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_app.m_nNextScreen = 0;
        m_app.m_strVehicleID = QStringLiteral("4711");
        m_app.m_searchRequest = before;
        // A click that leaves the menu also hides it, so every case needs a menu of its own.
        CMainMenuDlg menu;
        Open(menu);
        CImageButton* button = menu.GetCategoryButton(c.button);
        if (c.product != kNone) {
            Click(menu.GetCategoryButton(c.product));
            // Replaces the lookup above, which fits only buttons of the menu itself. It has to
            // follow the click, because the row is empty until its product is chosen.
            button = RowButton(menu, c.button);
        }
        ASSERT_NE(button, nullptr);
        // Opening a row must not choose a screen yet; otherwise the check after the next click
        // could pass on a number set by the product button.
        ASSERT_EQ(m_app.m_nNextScreen, 0);
        Click(button);
        EXPECT_EQ(m_app.m_nNextScreen, c.nextScreen);
        EXPECT_TRUE(menu.isHidden());
        EXPECT_EQ(menu.result(), int(QDialog::Rejected));
        // QString() compares equal to any empty string, so it does not matter whether the id was
        // cleared to null or to "".
        EXPECT_EQ(m_app.m_strVehicleID, c.vehicle ? QString() : QStringLiteral("4711"));
        const CSearchRequest& request = m_app.m_searchRequest;
        if (c.mode) {
            EXPECT_EQ(request.m_strMode, QString::fromLatin1(c.mode));
            for (const QString& value :
                 {request.m_strCode, request.m_strModel, request.m_strYear, request.m_strFunction, request.m_strNote})
                EXPECT_TRUE(value.isEmpty()) << value.toStdString();
        } else {
            // Reached by the vehicle cases and by belts by size, which must leave the request as
            // it was seeded.
            EXPECT_EQ(request.m_strMode, before.m_strMode);
            EXPECT_EQ(request.m_strCode, before.m_strCode);
        }
    }
    EXPECT_TRUE(m_boxes.Boxes().empty()) << m_boxes.Texts().join(", ").toStdString();
}

// One menu serves all five products, so each click after the first also shows that the new row
// replaces the one before it.
TEST_F(MainMenuTest, EachProductButtonOpensItsRowOfSearchModesAndStaysOnTheMenu) {
    struct Case {
        const char* name;
        int product;
        std::vector<int> row;
        // String ids parallel to row: captions[i] belongs to the button row[i], so both lists need
        // the same length. For belts, button 197 is second and takes string 2051.
        std::vector<int> captions;
    };
    const Case cases[] = {
        {"belts", kBelts, {195, 197, 261, 262}, {2011, 2051, 2027, 2072}},
        {"components", kComponents, {214, 263, 215}, {2011, 2027, 2072}},
        {"kits", kKits, {265, 266, 267}, {2011, 2027, 2072}},
        {"mini kits", kMiniKits, {326, 327, 328}, {2011, 2027, 2072}},
        {"kits with water pump", kKitsWithPump, {312, 311, 317}, {2011, 2027, 2072}},
    };
    CMainMenuDlg menu;
    Open(menu);
    CLayoutFile layout;
    ASSERT_TRUE(layout.Load());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Click(menu.GetCategoryButton(c.product));
        EXPECT_EQ(menu.GetOpenRow(), c.product);
        // Fatal on purpose: the loop below indexes the menu's buttons by i, which is in range only
        // if both lists match.
        ASSERT_EQ(RowIds(menu), c.row);
        for (std::size_t i = 0; i < c.row.size(); ++i) {
            CImageButton* button = menu.GetRowButtons()[i];
            const CMainMenuDlg::SearchMode& mode = CMainMenuDlg::RowOf(c.product)[i];
            EXPECT_EQ(button->text(), m_app.LoadString(c.captions[i]));
            EXPECT_EQ(button->pos(), layout.Find(QString::fromLatin1(mode.key)));
            // A button's control id is also the id of the bitmap that gives its size. The row
            // button takes that size although it has no normal image, unlike the category buttons.
            EXPECT_EQ(button->size(), platform::Resources::Bitmap(c.row[i]).size());
            EXPECT_TRUE(button->m_bCaptionAtCorner);
            EXPECT_FALSE(button->HasNormalImage());
            EXPECT_TRUE(button->isVisible());
        }
        EXPECT_EQ(m_app.m_nNextScreen, 0);
        EXPECT_TRUE(menu.isVisible());
    }
}

TEST_F(MainMenuTest, OnlyTheProductButtonOfTheOpenRowIsHoverLocked) {
    CMainMenuDlg menu;
    Open(menu);
    const int products[] = {kBelts, kComponents, kKits, kMiniKits, kKitsWithPump};
    // Reads the buttons anew at each call and lists ids in the order of products, so equality with
    // a one-element list means that exactly that product is locked.
    auto locked = [&] {
        std::vector<int> ids;
        for (const int id : products)
            if (menu.GetCategoryButton(id)->m_bHoverLocked) ids.push_back(id);
        return ids;
    };
    EXPECT_TRUE(locked().empty());
    Click(menu.GetCategoryButton(kBelts));
    // The second click on the same product must neither close its row nor add the four buttons
    // again.
    Click(menu.GetCategoryButton(kBelts));
    EXPECT_EQ(RowIds(menu), (std::vector<int>{195, 197, 261, 262}));
    EXPECT_EQ(locked(), std::vector<int>{kBelts});
    Click(menu.GetCategoryButton(kKits));
    EXPECT_EQ(locked(), std::vector<int>{kKits});
    // The vehicle buttons are never locked.
    for (const CMainMenuDlg::Category& category : CMainMenuDlg::Categories()) {
        // Skips the five products; what is left of the categories are the six vehicle buttons.
        if (std::find(std::begin(products), std::end(products), category.id) == std::end(products)) {
            EXPECT_FALSE(menu.GetCategoryButton(category.id)->m_bHoverLocked) << category.key;
        }
    }
}

TEST_F(MainMenuTest, PrintAndHomeCloseTheRowAndKeepTheHoverLock) {
    CMainMenuDlg menu;
    Open(menu);
    // Both pointers are taken before the loop, so the two buttons must outlive the closing of a
    // row. In the second round the components button is still locked from the first, and its click
    // must open the row all the same.
    for (CImageButton* command : {menu.GetHelper()->m_pBtnPrint.data(), menu.GetHelper()->m_pBtnHome.data()}) {
        ASSERT_NE(command, nullptr);
        Click(menu.GetCategoryButton(kComponents));
        ASSERT_EQ(menu.GetRowButtons().size(), 3u);
        Click(command);
        EXPECT_TRUE(menu.GetRowButtons().empty());
        // The button has to be gone from the dialog too, not just from the list of row buttons.
        EXPECT_EQ(menu.Control(214), nullptr);
        EXPECT_TRUE(menu.GetCategoryButton(kComponents)->m_bHoverLocked);
        EXPECT_TRUE(menu.isVisible());
        EXPECT_EQ(m_app.m_nNextScreen, 0);
    }
}

TEST_F(MainMenuTest, CloseEndsTheMenuWithoutANextScreen) {
    CMainMenuDlg menu;
    Open(menu);
    Click(menu.GetCategoryButton(kKits));
    Click(menu.GetHelper()->m_pBtnClose);
    EXPECT_TRUE(menu.isHidden());
    EXPECT_EQ(m_app.m_nNextScreen, 0);
    // The seeded code survives even though a row was open when the menu was closed.
    EXPECT_EQ(m_app.m_searchRequest.m_strCode, QStringLiteral("6PK1200"));
}

TEST_F(MainMenuTest, EnterAndEscapeDoNothing) {
    CMainMenuDlg menu;
    Open(menu);
    Click(menu.GetCategoryButton(kBelts));  // the belt button now has the focus
    for (const int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        PressKey(&menu, key);
        EXPECT_TRUE(menu.isVisible());
        // Enter on the focused belt button, or Escape, must leave the row of four as it is,
        // besides not ending the menu.
        EXPECT_EQ(menu.GetRowButtons().size(), 4u);
        EXPECT_EQ(m_app.m_nNextScreen, 0);
    }
}

TEST_F(MainMenuTest, LegendTwiceLeavesOneFreshLegendAndClosesTheRow) {
    CMainMenuDlg menu;
    Open(menu);
    Click(menu.GetCategoryButton(kBelts));
    Click(menu.GetHelper()->m_pBtnLegend);
    // QPointer turns null when its object is destroyed, which a plain pointer could not show.
    QPointer<CLegendaDlg> first = menu.GetLegend();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(menu.GetRowButtons().empty());
    Click(menu.GetHelper()->m_pBtnLegend);
    // The old legend is deleted through the event loop, so the pending deletions must run before
    // the pointer is checked.
    DeleteDeferred();
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(menu.GetLegend(), nullptr);
    EXPECT_TRUE(menu.GetLegend()->isVisible());
    // Counts the children as well, so that an old legend cannot linger under the menu unnoticed.
    EXPECT_EQ(menu.findChildren<CLegendaDlg*>().size(), 1);
}

TEST_F(MainMenuTest, HelpKeepsAShownWindowAndReplacesOneTheUserClosed) {
    CMainMenuDlg menu;
    Open(menu);
    Click(menu.GetHelper()->m_pBtnHelp);
    QPointer<CHelpDlg> first = menu.GetHelp();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    // Opens a row again so that the next click on Help has one to close; the help window itself
    // must stay the same object.
    Click(menu.GetCategoryButton(kKits));
    Click(menu.GetHelper()->m_pBtnHelp);
    EXPECT_EQ(menu.GetHelp(), first.data());
    EXPECT_TRUE(menu.GetRowButtons().empty());

    first->close();  // the close box only hides it
    DeleteDeferred();
    // Still alive after the pending deletions have run: closing did not schedule its destruction.
    // The next click on Help is what replaces it.
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isHidden());
    Click(menu.GetHelper()->m_pBtnHelp);
    DeleteDeferred();
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(menu.GetHelp(), nullptr);
    EXPECT_TRUE(menu.GetHelp()->isVisible());
    EXPECT_EQ(menu.findChildren<CHelpDlg*>().size(), 1);
}

TEST_F(MainMenuTest, LeavingTheMenuTakesTheLegendAndHelpWindowsAway) {
    CMainMenuDlg menu;
    Open(menu);
    Click(menu.GetHelper()->m_pBtnLegend);
    Click(menu.GetHelper()->m_pBtnHelp);
    QPointer<CLegendaDlg> legend = menu.GetLegend();
    QPointer<CHelpDlg> help = menu.GetHelp();
    ASSERT_TRUE(legend && help);
    Click(menu.GetCategoryButton(163));
    EXPECT_EQ(m_app.m_nNextScreen, 158);
    // Right after the click a window may be already destroyed or just hidden, and both are
    // accepted; after DeleteDeferred it must be destroyed.
    EXPECT_FALSE(legend && legend->isVisible());
    EXPECT_FALSE(help && help->isVisible());
    DeleteDeferred();
    EXPECT_TRUE(legend.isNull());
    EXPECT_TRUE(help.isNull());
}

TEST_F(MainMenuTest, CategoryButtonsStandAtTheirLayoutPositionsWithTheirTooltips) {
    // Chosen before the menu is built, so that its tooltips and title come from the Italian
    // catalogue.
    UseLanguage(16);
    CMainMenuDlg menu;
    Open(menu);
    CLayoutFile layout;
    ASSERT_TRUE(layout.Load());
    ASSERT_EQ(CMainMenuDlg::Categories().size(), 11u);
    for (const CMainMenuDlg::Category& category : CMainMenuDlg::Categories()) {
        SCOPED_TRACE(category.key);
        CImageButton* button = menu.GetCategoryButton(category.id);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->pos(), layout.Find(QString::fromLatin1(category.key)));
        EXPECT_EQ(button->size(), platform::Resources::Bitmap(category.id).size());
        EXPECT_TRUE(button->HasNormalImage());
        EXPECT_FALSE(button->mask().isEmpty());
        EXPECT_EQ(button->ToolTipSource(), CatalogueText(16, category.tooltip));
        // Without this, a string absent from the catalogue could pass the comparison above as two
        // empty texts.
        EXPECT_FALSE(button->ToolTipSource().isEmpty());
    }
    EXPECT_EQ(menu.windowTitle(), CatalogueText(16, 2018));
}

// The heading is string 2023 with the year put in; whatever else a language file writes there
// is shown as it stands.
TEST_F(MainMenuTest, TheHeadingPutsTheYearIntoItsPlaceholderOnly) {
    struct Case {
        const char* text;
        const char* shown;
    };
    // Only %d is replaced. A printf-style call would look for arguments for %s, %n and %x that
    // nobody passes, so these and a lone % must come out unchanged.
    const Case cases[] = {
        {"Pravello %d", "Pravello 2007"},
        {"Pravello %s %d 100%", "Pravello %s 2007 100%"},
        {"Pravello", "Pravello"},
        {"%n%n%s%x", "%n%n%s%x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The file name carries the language number in hex: 12 is 0c.
        WriteFile(QStringLiteral("language0c.lng"), QByteArray("2023\t") + c.text + "\n");
        // From the second case on, 12 is already the current language, so the test goes through 9
        // to have the rewritten file selected afresh.
        m_app.m_languageManager.SetLanguage(9);
        UseLanguage(12);
        CMainMenuDlg menu;
        Open(menu);
        ASSERT_NE(menu.GetTitleLabel(), nullptr);
        EXPECT_EQ(menu.GetTitleLabel()->GetText(), QString::fromLatin1(c.shown));
        EXPECT_TRUE(menu.GetTitleLabel()->IsRightAligned());
    }
}

TEST_F(MainMenuTest, AwayFromTheDesignResolutionTheMenuTakesTheDesignSizeAtTheOrigin) {
    // Set before the menu is created, since its size and position are worked out from the
    // resolution while it opens.
    m_metrics.SetLogicalDpi(120);
    CMainMenuDlg menu;
    Open(menu);
    EXPECT_EQ(menu.ClientSize(), QSize(850, 605));
    EXPECT_FALSE(menu.IsScrollBarShown(Qt::Vertical));
    EXPECT_FALSE(menu.IsScrollBarShown(Qt::Horizontal));
    for (const int id : {CMainMenuDlg::kLogoMarkId, CMainMenuDlg::kLogoNameId}) {
        QWidget* logo = menu.Control(id);
        ASSERT_NE(logo, nullptr);
        // An overlap with the client area is enough here; the logos need not lie wholly inside the
        // 850 by 605 rectangle.
        EXPECT_TRUE(QRect(QPoint(0, 0), menu.ClientSize()).intersects(logo->geometry())) << id;
    }
}

}  // namespace
