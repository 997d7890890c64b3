/*
 * Tests how CScreenHelper dresses a window: the command bar with its labels, web link and footer,
 * and the buttons and labels that a screen asks for one at a time. Most tests write a small
 * config.ini, build a helper on the fixture's window and then inspect the controls, either through
 * the helper's members or by looking up their ids in the window. The layout has to be written
 * before the helper is built, since a helper with a bar places it during construction. Layout
 * errors are read from m_fatalErrors while the fixture's handler is in place, and only the death
 * test removes that handler to see the process end.
 */
#include <gtest/gtest.h>
#include <QCursor>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "support/PrintingMessageBoxes.h"

#include "FrameworkTest.h"
#include "framework/CScreenHelper.h"
#include "platform/Dialog.h"

namespace {

// The window is a member of the fixture, so it outlives the helpers and buttons that the tests
// create as locals on it.
class ScreenHelperTest : public FrameworkTest {
protected:
    // The size of the design area, whose limits the position tests probe: x from 0 to 849 and y
    // from 0 to 604.
    ScreenHelperTest() { m_window.resize(850, 605); }

    // A widget without a cursor of its own reports its parent's, so the shape alone proves
    // nothing; WA_SetCursor shows that it was set on this control. A hand drawn from a picture
    // reports BitmapCursor, hence the two accepted shapes.
    static bool HasOwnHandCursor(const QWidget* control) {
        const Qt::CursorShape shape = control->cursor().shape();
        return control->testAttribute(Qt::WA_SetCursor) &&
               (shape == Qt::PointingHandCursor || shape == Qt::BitmapCursor);
    }
    // Wants an inherited arrow, not one set on the control. It isn't the opposite of
    // HasOwnHandCursor: a control with some other cursor of its own fails both, which is why tests
    // may check the two together.
    static bool ShowsArrow(const QWidget* control) {
        return !control->testAttribute(Qt::WA_SetCursor) && control->cursor().shape() == Qt::ArrowCursor;
    }

    platform::Dialog m_window;
};

// A valid layout with all five bar keys. The y values differ by 38 (14, 52, 90, 128, 166), so a
// button given another key's position is noticed.
const QByteArray kBarLayout =
    "IDB_MENU_HOME 121 14\r\nIDB_MENU_STAMPA 121 52\r\nIDB_MENU_LEGENDA 121 90\r\n"
    "IDB_MENU_HELP 121 128\r\nIDB_MENU_CHIUDI 121 166\r\n";

TEST_F(ScreenHelperTest, BarAndLabelFontsFollowTheLanguage) {
    // The two font slots get different faces and sizes, so a language that picks the wrong slot
    // shows in both. Languages 25 and 21 are expected to use slot 1, the others in the table slot
    // 0.
    m_app.m_strFontName[0] = "Liberation Sans";
    m_app.m_nFontSize[0] = 14;
    m_app.m_strFontName[1] = "DejaVu Sans";
    m_app.m_nFontSize[1] = 17;
    WriteLayout(kBarLayout);
    struct Case {
        int language;
        const char* face;
        int barHeight;
        int labelHeight;  // of a label asked for at height 20
        int charSet;
    };
    // With slot 1 a label asked for at height 20 comes out at 23, while with slot 0 it stays at
    // 20; the bar takes the slot's own size, 17 or 14.
    const Case cases[] = {
        {25, "DejaVu Sans", 17, 23, 204},   {21, "DejaVu Sans", 17, 23, 238},   {9, "Liberation Sans", 14, 20, 0},
        {16, "Liberation Sans", 14, 20, 0}, {7, "Liberation Sans", 14, 20, 0},  {10, "Liberation Sans", 14, 20, 0},
        {12, "Liberation Sans", 14, 20, 0}, {22, "Liberation Sans", 14, 20, 0}, {0, "Liberation Sans", 14, 20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The helper's constructor takes no language, so the current one has to be set before the
        // helper is built for its labels to match. BarFont and LabelFont are handed the language
        // directly.
        m_app.m_languageManager.m_nLanguage = c.language;
        const platform::FontDescription bar = CScreenHelper::BarFont(c.language);
        EXPECT_EQ(bar.face, QString::fromLatin1(c.face));
        EXPECT_EQ(bar.height, c.barHeight);
        EXPECT_EQ(bar.charSet, c.charSet);
        EXPECT_EQ(bar.weight, 700);
        EXPECT_TRUE(bar.swiss);
        const platform::FontDescription label = CScreenHelper::LabelFont(c.language, 20);
        EXPECT_EQ(label.face, QString::fromLatin1(c.face));
        EXPECT_EQ(label.height, c.labelHeight);
        EXPECT_EQ(label.charSet, c.charSet);

        CScreenHelper helper(&m_window, false, false, false);
        for (CLinkLabel* barLabel : {helper.m_pLblClose.data(), helper.m_pLblPrint.data(), helper.m_pLblLegend.data(),
                                     helper.m_pLblHome.data(), helper.m_pLblHelp.data()}) {
            ASSERT_TRUE(barLabel);
            EXPECT_EQ(barLabel->LabelFont(), bar);
        }
        // The web link and the footer share the bar's face, weight and character set but have
        // fixed heights, 22 and 23, whichever slot the language uses.
        platform::FontDescription link = bar;
        link.height = 22;
        EXPECT_EQ(helper.m_pWebLink->LabelFont(), link);
        link.height = 23;
        EXPECT_EQ(helper.m_pFooter->LabelFont(), link);

        CLinkLabel created;
        helper.CreateLabel(2023, &created, CScreenHelper::Rect(500, 20, 840, 150), 0x663300, 20);
        EXPECT_EQ(created.LabelFont(), label);
    }
}

TEST_F(ScreenHelperTest, CommandBarStandsWhereTheLayoutFileSays) {
    WriteLayout(kBarLayout);
    CScreenHelper helper(&m_window, false, false, false);
    EXPECT_TRUE(m_fatalErrors.isEmpty());
    struct Case {
        CImageButton* button;
        CLinkLabel* label;
        int id, labelId, y, labelLeft;
        const char* text;
    };
    // The columns after the pointers are button id, label id, y from kBarLayout, the label's
    // distance to the left, and the text shared by label and tooltip. The rows are not in the
    // layout's order, so a match depends on the key and not on the line.
    const Case cases[] = {
        {helper.m_pBtnClose, helper.m_pLblClose, 1000, 1004, 166, 60, "Close"},
        {helper.m_pBtnPrint, helper.m_pLblPrint, 1001, 1027, 52, 78, "Print"},
        {helper.m_pBtnLegend, helper.m_pLblLegend, 1002, 1029, 90, 95, "Explanation"},
        {helper.m_pBtnHome, helper.m_pLblHome, 1003, 1033, 14, 116, "Home"},
        {helper.m_pBtnHelp, helper.m_pLblHelp, 104, 105, 128, 110, "Help"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(c.button && c.label);
        EXPECT_EQ(c.button->pos(), QPoint(121, c.y));
        EXPECT_EQ(m_window.Control(c.id), c.button);
        EXPECT_EQ(c.button->ToolTipSource(), QString::fromLatin1(c.text));
        EXPECT_EQ(c.button->toolTip(), QString::fromLatin1(c.text));
        EXPECT_TRUE(c.button->HasTransparentBackground());
        // For Close, at y 166 with distance 60, this gives x 61, y 170, width 55 and height 26:
        // the label ends at x 116, 5 pixels before its button.
        EXPECT_EQ(c.label->geometry(), QRect(121 - c.labelLeft, c.y + 4, c.labelLeft - 5, 26));
        EXPECT_EQ(m_window.Control(c.labelId), c.label);
        EXPECT_EQ(c.label->GetText(), QString::fromLatin1(c.text));
        EXPECT_EQ(c.label->TextColour(), 0x663300u);
        EXPECT_TRUE(c.label->IsRightAligned());
        EXPECT_TRUE(c.label->IsTransparent());
        EXPECT_TRUE(c.label->m_bAutoEllipsis);
    }
    EXPECT_EQ(helper.m_pWebLink->geometry(), QRect(680, 545, 160, 20));
    EXPECT_EQ(helper.m_pWebLink->GetText(), m_app.GetWebAddress());
    EXPECT_TRUE(helper.m_pWebLink->IsLink());
    EXPECT_EQ(helper.m_pFooter->geometry(), QRect(320, 578, 520, 32));
    EXPECT_EQ(helper.m_pFooter->GetText(), QString("AUTOMOTIVE/AFTERMARKET Catalogue"));
    EXPECT_EQ(helper.m_pFooter->TextColour(), 0xFFFFFFu);
}

TEST_F(ScreenHelperTest, HelperTakesItsControlsAwayWithIt) {
    WriteLayout(kBarLayout);
    auto helper = std::make_unique<CScreenHelper>(&m_window, false, false, false);
    // QPointer turns null when its object is destroyed, which makes the deletion visible without
    // touching freed memory. The window is still alive at the checks, so the controls must have
    // gone with the helper and not with their parent.
    QPointer<CImageButton> close = helper->m_pBtnClose;
    QPointer<CLinkLabel> footer = helper->m_pFooter.data();
    // Without this, pointers that were null from the start would satisfy the checks after the
    // reset.
    ASSERT_TRUE(close && footer);
    helper.reset();
    EXPECT_FALSE(close);
    EXPECT_FALSE(footer);
    EXPECT_EQ(m_window.Control(1000), nullptr);
}

// Each layout carries a single defect and has to lead to one message and a bar that isn't
// finished. The handler records the error instead of ending the process, so the constructor
// returns and the helper can be inspected.
TEST_F(ScreenHelperTest, LayoutErrorsEndTheProgramWithTheMessage) {
    struct Case {
        const char* name;
        // No value means that no config.ini exists, which is different from an empty one.
        std::optional<QByteArray> layout;
    };
    const Case cases[] = {
        {"no layout file", std::nullopt},
        {"Help key missing",
         "IDB_MENU_HOME 121 14\r\nIDB_MENU_STAMPA 121 52\r\nIDB_MENU_LEGENDA 121 90\r\nIDB_MENU_CHIUDI 121 166\r\n"},
        {"y of the last key missing",
         "IDB_MENU_HELP 121 128\r\nIDB_MENU_HOME 121 14\r\nIDB_MENU_STAMPA 121 52\r\n"
         "IDB_MENU_LEGENDA 121 90\r\nIDB_MENU_CHIUDI 121"},
        {"x at the lowest int",
         "IDB_MENU_HOME -2147483648 14\r\nIDB_MENU_STAMPA 121 52\r\nIDB_MENU_LEGENDA 121 90\r\n"
         "IDB_MENU_HELP 121 128\r\nIDB_MENU_CHIUDI 121 166\r\n"},
        {"x at the highest int",
         "IDB_MENU_HOME 2147483647 14\r\nIDB_MENU_STAMPA 121 52\r\nIDB_MENU_LEGENDA 121 90\r\n"
         "IDB_MENU_HELP 121 128\r\nIDB_MENU_CHIUDI 121 166\r\n"},
        {"y far beyond the int range",
         "IDB_MENU_HOME 121 99999999999999\r\nIDB_MENU_STAMPA 121 52\r\n"
         "IDB_MENU_LEGENDA 121 90\r\nIDB_MENU_HELP 121 128\r\nIDB_MENU_CHIUDI 121 166\r\n"},
        {"x right of the design area",
         "IDB_MENU_HOME 850 14\r\nIDB_MENU_STAMPA 121 52\r\nIDB_MENU_LEGENDA 121 90\r\n"
         "IDB_MENU_HELP 121 128\r\nIDB_MENU_CHIUDI 121 166\r\n"},
        {"y below the design area",
         "IDB_MENU_HOME 121 14\r\nIDB_MENU_STAMPA 121 52\r\nIDB_MENU_LEGENDA 121 90\r\n"
         "IDB_MENU_HELP 121 128\r\nIDB_MENU_CHIUDI 121 605\r\n"},
        {"negative y",
         "IDB_MENU_HOME 121 14\r\nIDB_MENU_STAMPA 121 -1\r\nIDB_MENU_LEGENDA 121 90\r\n"
         "IDB_MENU_HELP 121 128\r\nIDB_MENU_CHIUDI 121 166\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_fatalErrors.clear();
        // Removes the previous case's file, so that the case without a layout doesn't depend on
        // its place in the table.
        QFile::remove("config.ini");
        if (c.layout) WriteLayout(*c.layout);
        CScreenHelper helper(&m_window, false, false, false);
        // Comparing the whole list also rejects a second message for the same defect.
        EXPECT_EQ(m_fatalErrors, QStringList{"Error loading config.ini"});
        EXPECT_FALSE(helper.m_pFooter);
    }
}

// The limit applies to the top left corner alone: a 20 by 20 button at (849, 604) is accepted
// although just one of its pixels lies in the area, while x 850 is refused.
TEST_F(ScreenHelperTest, CreateButtonTakesOnlyPositionsInsideTheDesignArea) {
    struct Case {
        const char* name;
        const char* layout;
        bool placed;
        QPoint position;
    };
    const Case cases[] = {
        {"top left corner", "IDB_TEST 0 0\r\n", true, QPoint(0, 0)},
        {"last pixel of the design area", "IDB_TEST 849 604\r\n", true, QPoint(849, 604)},
        {"lowest int", "IDB_TEST -2147483648 0\r\n", false, {}},
        {"highest int", "IDB_TEST 0 2147483647\r\n", false, {}},
        {"just outside", "IDB_TEST 850 604\r\n", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_fatalErrors.clear();
        WriteLayout(c.layout);
        CScreenHelper helper(&m_window, true, false, false);
        CImageButton button;
        EXPECT_EQ(helper.CreateButton(&button, "IDB_TEST", kRedSquare, 0, kWhiteKey, 0, true, 0), c.placed);
        // The return value and the error have to agree: a refused position is always reported and
        // an accepted one never is.
        EXPECT_EQ(m_fatalErrors.isEmpty(), c.placed);
        if (c.placed) {
            EXPECT_EQ(button.pos(), c.position);
        }
    }
}

// With the first flag set the helper builds no bar, so the absence of a layout must cause neither
// a fatal error nor a message box.
TEST_F(ScreenHelperTest, WindowWithoutBarNeedsNoLayoutFile) {
    CScreenHelper helper(&m_window, true, false, false);
    EXPECT_TRUE(m_fatalErrors.isEmpty());
    EXPECT_FALSE(helper.m_pBtnClose);
    EXPECT_FALSE(helper.m_pWebLink);
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

using ScreenHelperDeathTest = ScreenHelperTest;

// The DeathTest suffix of the suite's alias makes GoogleTest run it before the ordinary suites.
TEST_F(ScreenHelperDeathTest, LayoutErrorWithoutHandlerShowsWarningAndExitsWithFailure) {
    // In this style the child process starts the test program afresh and runs this test from the
    // top, so it also executes the handler's removal below before it reaches the statement.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    CScreenHelper::SetFatalErrorHandler(nullptr);
    // Only the child runs the block. Exit code 1 must come from the error path, as the block's own
    // exit uses 3. The pattern is matched against the child's standard error, so the message boxes
    // have to print there instead of waiting for a click.
    EXPECT_EXIT(
        {
            PrintingMessageBoxes boxes;
            CScreenHelper helper(&m_window, false, false, false);
            std::exit(3);  // reached only when the program went on after the error
        },
        ::testing::ExitedWithCode(1), "\\[Warning\\] Error loading config.ini");
}

// The second flag asks for the database. Failing to open it is not fatal, unlike a layout error:
// one message appears, the bar is complete, and queries return false.
TEST_F(ScreenHelperTest, MissingWorkingCopyIsReportedOnceAndTheWindowIsStillBuilt) {
    WriteLayout(kBarLayout);
    CScreenHelper helper(&m_window, false, true, false);
    // Must be an ASSERT, because the next line calls front(), which is undefined on an empty list.
    ASSERT_EQ(m_boxes.Texts(), QStringList{"Error opening database file"});
    EXPECT_EQ(m_boxes.Boxes().front().caption, QString("Pravello"));
    EXPECT_TRUE(helper.m_pBtnHelp);
    EXPECT_FALSE(helper.m_db.ExecuteQuery("SELECT 1", true));
}

TEST_F(ScreenHelperTest, CreateButtonPlacesAndConfiguresTheButton) {
    // The wanted key stands on the second line, so a lookup that took the first position would put
    // the button at (1, 1).
    WriteLayout("IDB_OTHER 1 1\r\nIDB_TEST 40 30\r\n");
    CScreenHelper helper(&m_window, true, false, false);
    CImageButton button;
    ASSERT_TRUE(helper.CreateButton(&button, "IDB_TEST", kRedSquare, kBlueSquare, kWhiteKey, 2011, true, 2019));
    EXPECT_EQ(button.geometry(), QRect(40, 30, 20, 20));
    // The first bitmap's id doubles as the control id in the window.
    EXPECT_EQ(m_window.Control(kRedSquare), &button);
    EXPECT_EQ(button.text(), QString("Code"));
    EXPECT_EQ(button.toolTip(), QString("Belts"));
    for (const int index : {1, 3, 5}) EXPECT_EQ(button.GetColour(index), 0x663300u) << index;
    EXPECT_TRUE(button.HasTransparentBackground());
    EXPECT_TRUE(button.HasNormalImage());
    // The key colour is turned into a mask only for a transparent button; the plain button below
    // passes the same colour without transparency and keeps an empty mask.
    EXPECT_FALSE(button.mask().isEmpty());
    EXPECT_TRUE(HasOwnHandCursor(&button));

    CImageButton plain;
    // Zero means none for the second bitmap and for the string ids, so the button has no normal
    // image, text or tooltip.
    ASSERT_TRUE(helper.CreateButton(&plain, "IDB_OTHER", kRedSquare, 0, kWhiteKey, 0, false, 0));
    EXPECT_TRUE(plain.text().isEmpty());
    EXPECT_TRUE(plain.toolTip().isEmpty());
    EXPECT_FALSE(plain.HasTransparentBackground());
    EXPECT_FALSE(plain.HasNormalImage());
    EXPECT_TRUE(plain.mask().isEmpty());
    EXPECT_TRUE(m_fatalErrors.isEmpty());
}

TEST_F(ScreenHelperTest, CreateButtonWithMissingKeyOrBitmap) {
    WriteLayout("IDB_TEST 40 30\r\n");
    CScreenHelper helper(&m_window, true, false, false);
    CImageButton missingKey;
    EXPECT_FALSE(helper.CreateButton(&missingKey, "IDB_MISSING", kRedSquare, 0, kWhiteKey, 0, true, 0));
    EXPECT_EQ(m_fatalErrors, QStringList{"Error loading config.ini"});

    // A bitmap id that does not exist gives an empty button, not a failure.
    CImageButton missingBitmap;
    EXPECT_TRUE(helper.CreateButton(&missingBitmap, "IDB_TEST", 9999, 9998, kWhiteKey, 0, true, 0));
    EXPECT_FALSE(missingBitmap.HasHoverImage());
    EXPECT_EQ(missingBitmap.pos(), QPoint(40, 30));
    EXPECT_EQ(missingBitmap.size(), QSize(0, 0));
    // Still the one error from the missing key: the missing bitmap has added none, and the button
    // is placed with size 0 by 0.
    EXPECT_EQ(m_fatalErrors.size(), 1);
}

TEST_F(ScreenHelperTest, CreateLabelTakesTheStringOrTheGivenText) {
    CScreenHelper helper(&m_window, true, false, false);
    CLinkLabel fromId;
    // Without a text argument the id does two jobs: it selects the string and becomes the
    // control's id in the window.
    helper.CreateLabel(2067, &fromId, CScreenHelper::Rect(240, 541, 345, 560), 0x663300, 14);
    EXPECT_EQ(fromId.GetText(), QString("Trolley"));
    EXPECT_EQ(fromId.geometry(), QRect(240, 541, 105, 19));
    EXPECT_EQ(m_window.Control(2067), &fromId);
    EXPECT_EQ(fromId.TextColour(), 0x663300u);
    EXPECT_TRUE(fromId.IsTransparent());

    CLinkLabel given;
    // An empty text still counts as given, so the label stays blank instead of falling back to the
    // string for 109. Screens can thus create a value label first and fill it later.
    helper.CreateLabel(109, &given, CScreenHelper::Rect(90, 295, 350, 322), 0xFFFFFF, 14, QString(""));
    EXPECT_TRUE(given.GetText().isEmpty());
    given.SetText("Focus 1.6 TDCi");
    EXPECT_EQ(given.GetText(), QString("Focus 1.6 TDCi"));
}

TEST_F(ScreenHelperTest, BarButtonsShowTheHandUnlessTheArrowIsAsked) {
    WriteLayout(kBarLayout);
    // The third flag affects Print and Home only; Close, Legend and Help keep the hand in both
    // rounds. Each round builds its own helper, and the previous one has taken its controls away
    // by then.
    for (const bool arrowOnPrintHome : {false, true}) {
        SCOPED_TRACE(arrowOnPrintHome);
        CScreenHelper helper(&m_window, false, false, arrowOnPrintHome);
        EXPECT_TRUE(HasOwnHandCursor(helper.m_pBtnClose));
        EXPECT_TRUE(HasOwnHandCursor(helper.m_pBtnLegend));
        EXPECT_TRUE(HasOwnHandCursor(helper.m_pBtnHelp));
        EXPECT_EQ(ShowsArrow(helper.m_pBtnPrint), arrowOnPrintHome);
        EXPECT_EQ(ShowsArrow(helper.m_pBtnHome), arrowOnPrintHome);
        EXPECT_EQ(HasOwnHandCursor(helper.m_pBtnHome), !arrowOnPrintHome);
        EXPECT_TRUE(HasOwnHandCursor(helper.m_pWebLink));
        EXPECT_EQ(HasOwnHandCursor(helper.m_pLblHome), !arrowOnPrintHome) << "a caption shows its button's cursor";
        EXPECT_EQ(HasOwnHandCursor(helper.m_pLblClose), true);
    }
}

// A clerk clicks the word "Close" as readily as its picture.
TEST_F(ScreenHelperTest, AClickOnABarCaptionPressesItsButton) {
    WriteLayout(kBarLayout);
    CScreenHelper helper(&m_window, false, false, false);
    // childAt() finds visible children only, so the window is shown before the captions are looked
    // up.
    m_window.show();
    const std::pair<CImageButton*, CLinkLabel*> bar[] = {
        {helper.m_pBtnClose, helper.m_pLblClose},   {helper.m_pBtnPrint, helper.m_pLblPrint},
        {helper.m_pBtnLegend, helper.m_pLblLegend}, {helper.m_pBtnHome, helper.m_pLblHome},
        {helper.m_pBtnHelp, helper.m_pLblHelp},
    };
    for (const auto& [button, label] : bar) {
        SCOPED_TRACE(label->GetText().toStdString());
        int pressed = 0;
        const QMetaObject::Connection counting = QObject::connect(button, &QAbstractButton::clicked,
                                                                  [&pressed] { ++pressed; });
        // Finds what a real click at this spot would reach. A caption that is transparent to the
        // mouse would be skipped here, although sending the click straight to the label would hide
        // that.
        QWidget* hit = m_window.childAt(label->geometry().center());
        ASSERT_EQ(hit, label) << "the caption lets the click through to the screen";
        QTest::mouseClick(hit, Qt::LeftButton, {}, label->rect().center());
        EXPECT_EQ(pressed, 1);
        // Disabling the button leaves its caption in place, so the click still lands and the
        // caption itself must respect the button's state.
        button->setEnabled(false);
        QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
        EXPECT_EQ(pressed, 1) << "a disabled button is not pressed through its caption";
        button->setEnabled(true);
        // The lambda holds a reference to this round's counter, while the button lives until the
        // helper goes, so the connection is cut before the counter leaves scope.
        QObject::disconnect(counting);
    }
}

}  // namespace
