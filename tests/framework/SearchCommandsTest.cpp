// The commands the search screens share: Close, Home, Help, Legend, Enter and Escape, and the
// lists' focus.
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "app/CPravelloApp.h"
#include "cart/CCarrelloDlg.h"
#include "framework/CHelpDlg.h"
#include "framework/CLegendaDlg.h"
#include "framework/CLinkLabel.h"
#include "platform/ComboBox.h"
#include "support/SearchScreenTest.h"

namespace {

using Options = StubScreenOptions;

// The screen loop of a run with the stub as screen 217 and a stand-in main menu as 102, the
// screen driven by `drive` once it is up.
class ScreenLoopRun {
public:
    ScreenLoopRun() {
        m_app.m_languageManager.SetLanguage(9);
        m_app.m_bUserDataChecked = true;  // the business data are not what these runs are about
        m_app.Screens().Register(StubSearchScreen::kTemplateId, [this](CPravelloApp&) {
            m_shown << StubSearchScreen::kTemplateId;
            StubSearchScreen screen;
            m_screen = &screen;
            screen.RunModal();
            m_screen = nullptr;
        });
        m_app.Screens().Register(102, [this](CPravelloApp&) { m_shown << 102; });
    }

    CPravelloApp m_app;
    QList<int> m_shown;
    StubSearchScreen* m_screen = nullptr;
};

class SearchCommandsTest : public SearchScreenTest {
protected:
    // Runs the loop from screen 217; `drive` acts on the screen once it is up and modal.
    void RunLoop(ScreenLoopRun& run, std::function<void(StubSearchScreen&)> drive) {
        const std::shared_ptr<bool> driven = WhenModal([drive](QWidget* modal) {
            auto* screen = qobject_cast<StubSearchScreen*>(modal);
            if (!screen) return false;
            drive(*screen);
            return true;
        });
        run.m_app.m_nNextScreen = StubSearchScreen::kTemplateId;
        run.m_app.RunScreenLoop();
        EXPECT_TRUE(*driven);
    }
};

TEST_F(SearchCommandsTest, CloseEndsTheRunWithNoNextScreen) {
    ScreenLoopRun run;
    RunLoop(run, [](StubSearchScreen& screen) { ClickControl(screen, CSearchCommands::kIdClose); });
    EXPECT_EQ(run.m_shown, QList<int>{StubSearchScreen::kTemplateId});
    EXPECT_EQ(run.m_app.m_nNextScreen, 0);
}

// Home closes the cross-reference and drawing windows, the legend, the cart (writing the cart
// file, as it is shown), the help and the kit component windows, in that order, and the main
// menu comes next.
TEST_F(SearchCommandsTest, HomeClosesTheSecondaryWindowsInOrderAndSavesTheShownCart) {
    ScreenLoopRun run;
    QStringList seen;
    QPointer<CLegendaDlg> legend;
    QPointer<CHelpDlg> help;
    QPointer<CCarrelloDlg> cart;
    auto visible = [](QWidget* window) { return window && window->isVisible(); };
    RunLoop(run, [&](StubSearchScreen& screen) {
        screen.m_onHomeStep = [&](const QString& step) {
            seen << QStringLiteral("%1: legend %2, cart %3, help %4")
                        .arg(step, visible(legend) ? "on" : "off", visible(cart) ? "on" : "off",
                             visible(help) ? "on" : "off");
        };
        ClickControl(screen, CCartButtons::kIdOpenCart);
        cart = screen.Cart().GetCart();
        screen.CodeValue()->SetText("KZT01100");
        screen.BarcodeValue()->SetText("2920000000018");
        const std::shared_ptr<bool> answered = AnswerQuantity("3");
        ClickControl(screen, CCartButtons::kIdAddToCart);
        EXPECT_TRUE(*answered);
        ClickControl(screen, CSearchCommands::kIdHelp);
        ClickControl(screen, CSearchCommands::kIdLegend);
        legend = screen.Commands().GetLegend();
        help = screen.Commands().GetHelp();
        EXPECT_TRUE(visible(cart) && visible(help) && visible(legend));
        EXPECT_EQ(ReadFile("carrello.dat"), QByteArray());  // the shown window is the cart
        ClickControl(screen, CSearchCommands::kIdHome);
    });
    EXPECT_EQ(seen, QStringList({"detail windows: legend on, cart on, help on", "cart: legend off, cart on, help on",
                                 "kit component windows: legend off, cart off, help off"}));
    EXPECT_EQ(run.m_shown, QList<int>({StubSearchScreen::kTemplateId, 102}));
    EXPECT_EQ(ReadFile("carrello.dat"), "1$KZT01100$2920000000018$3$");
    SettleDeletions();
    EXPECT_TRUE(legend.isNull() && help.isNull() && cart.isNull());
}

TEST_F(SearchCommandsTest, HomeWithNoSecondaryWindowsOnlyNavigates) {
    ScreenLoopRun run;
    WriteFile("carrello.dat", "1$A1$8001$3$");
    RunLoop(run, [](StubSearchScreen& screen) { ClickControl(screen, CSearchCommands::kIdHome); });
    EXPECT_EQ(run.m_shown, QList<int>({StubSearchScreen::kTemplateId, 102}));
    EXPECT_EQ(ReadFile("carrello.dat"), "1$A1$8001$3$");
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

// Escape never closes a search screen, and Enter presses nothing: only a text typed into a list
// is confirmed, and a text that begins no entry changes nothing.
TEST_F(SearchCommandsTest, EnterAndEscapeDoNothingOnTheScreen) {
    StubSearchScreen& screen = OpenScreen();
    TypeIntoList(screen.CodeList(), "zz9");
    const int selected = screen.CodeList()->GetCurSel();
    for (const int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        PressKey(key);
        EXPECT_TRUE(screen.isVisible());
        EXPECT_EQ(EditText(screen.CodeList()), "zz9");
        EXPECT_EQ(screen.CodeList()->GetCurSel(), selected);
    }
    screen.Control(CSearchCommands::kIdHelp)->setFocus();
    PressKey(Qt::Key_Return);
    PressKey(Qt::Key_Escape);
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(screen.Commands().GetHelp(), nullptr);
    EXPECT_TRUE(screen.m_log.isEmpty()) << screen.m_log.join("; ").toStdString();
    EXPECT_EQ(App().m_nNextScreen, 102);  // untouched: no navigation setter ran
}

// Typing the start of an entry, in any case, and Enter choose the first entry from the top that
// begins with it; only the list being typed in is looked up.
TEST_F(SearchCommandsTest, TypingTheStartOfAnEntryAndEnterChoosesIt) {
    StubSearchScreen& screen = OpenScreen();
    TypeIntoList(screen.CodeList(), "kzt011");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(screen.CodeList()->GetText(screen.CodeList()->GetCurSel()), "KZT01100");
    EXPECT_EQ(screen.CodeValue()->GetText(), "KZT01100");
    EXPECT_FALSE(screen.BarcodeValue()->GetText().isEmpty());

    TypeIntoList(screen.MakerList(), "ba");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(screen.MakerList()->GetText(screen.MakerList()->GetCurSel()), "Baylock");
    EXPECT_EQ(screen.m_log, QStringList({"code KZT01100", "maker Baylock"}));
    EXPECT_EQ(screen.CodeValue()->GetText(), "KZT01100");  // the code list was left alone
}

TEST_F(SearchCommandsTest, TheListsAreUnmarkedUntilTheyHaveTheFocusAndFollowIt) {
    auto screen = std::make_unique<StubSearchScreen>();
    screen->CreateModeless(nullptr);
    EXPECT_FALSE(screen->Commands().IsListMarked(StubSearchScreen::kCodeList));
    EXPECT_FALSE(screen->Commands().IsListMarked(StubSearchScreen::kMakerList));
    m_screen = std::move(screen);
    Show(m_screen.get());

    struct Step {
        int focus;
        bool code;
        bool maker;
    };
    for (const Step step :
         {Step{StubSearchScreen::kMakerList, false, true}, Step{StubSearchScreen::kCodeList, true, false},
          Step{CSearchCommands::kIdHelp, false, false}}) {
        SCOPED_TRACE(step.focus);
        QWidget* target = m_screen->Control(step.focus);
        if (auto* list = qobject_cast<platform::ComboBox*>(target))
            QTest::mouseClick(list->lineEdit(), Qt::LeftButton, Qt::NoModifier, list->lineEdit()->rect().center());
        else
            target->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(target->hasFocus());
        EXPECT_EQ(m_screen->Commands().IsListMarked(StubSearchScreen::kCodeList), step.code);
        EXPECT_EQ(m_screen->Commands().IsListMarked(StubSearchScreen::kMakerList), step.maker);
    }
}

// The belts-by-dimension kind: the last list used stays marked when the focus moves on to a
// button, and Enter there still confirms that list, and that list alone.
TEST_F(SearchCommandsTest, StickyListsStayMarkedAfterTheFocusLeaves) {
    Options options;
    options.bStickyFocus = true;
    StubSearchScreen& screen = OpenScreen(options);
    TypeIntoList(screen.CodeList(), "kzp");
    TypeIntoList(screen.MakerList(), "ba");
    screen.Control(CSearchCommands::kIdHelp)->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(screen.Commands().IsListMarked(StubSearchScreen::kCodeList));
    EXPECT_TRUE(screen.Commands().IsListMarked(StubSearchScreen::kMakerList));
    PressKey(Qt::Key_Return);
    EXPECT_EQ(screen.m_log, QStringList({"maker Baylock"}));
}

// The cars kind: Backspace in the maker list deletes from the caret to the end of the text;
// elsewhere it deletes one character.
TEST_F(SearchCommandsTest, BackspaceDeletesToTheEndOnlyInTheListTheProfileNames) {
    struct Case {
        int list;
        const char* left;
    };
    for (const Case c : {Case{StubSearchScreen::kMakerList, "Ba"}, Case{0, "Bylock"}}) {
        SCOPED_TRACE(c.list);
        Options options;
        options.nBackspaceToEndList = c.list;
        StubSearchScreen& screen = OpenScreen(options);
        TypeIntoList(screen.MakerList(), "Baylock");
        PressKey(Qt::Key_Home);
        PressKey(Qt::Key_Right);
        PressKey(Qt::Key_Right);
        PressKey(Qt::Key_Backspace);
        EXPECT_EQ(EditText(screen.MakerList()), c.left);
        if (c.list != 0) {
            PressKey(Qt::Key_Backspace);  // nothing after the caret: the character before it goes
            EXPECT_EQ(EditText(screen.MakerList()), "B");
        }
        CloseScreen();
    }
}

TEST_F(SearchCommandsTest, HelpKeepsOneWindowAndMakesANewOneOnceItWasClosed) {
    StubSearchScreen& screen = OpenScreen();
    ClickControl(screen, CSearchCommands::kIdHelp);
    const QPointer<CHelpDlg> first = screen.Commands().GetHelp();
    ASSERT_TRUE(first && first->isVisible());
    ClickControl(screen, CSearchCommands::kIdHelp);
    EXPECT_EQ(screen.Commands().GetHelp(), first.data());

    first->close();  // the close box only hides it
    EXPECT_FALSE(first->isVisible());
    ClickControl(screen, CSearchCommands::kIdHelp);
    SettleDeletions();
    EXPECT_TRUE(first.isNull());
    ASSERT_TRUE(screen.Commands().GetHelp());
    EXPECT_TRUE(screen.Commands().GetHelp()->isVisible());
}

TEST_F(SearchCommandsTest, LegendLeavesExactlyOneFreshWindow) {
    StubSearchScreen& screen = OpenScreen();
    ClickControl(screen, CSearchCommands::kIdLegend);
    const QPointer<CLegendaDlg> first = screen.Commands().GetLegend();
    ASSERT_TRUE(first);
    ClickControl(screen, CSearchCommands::kIdLegend);
    SettleDeletions();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(screen.findChildren<CLegendaDlg*>().size(), 1);
    ASSERT_TRUE(screen.Commands().GetLegend());
    EXPECT_TRUE(screen.Commands().GetLegend()->isVisible());
}

}  // namespace
