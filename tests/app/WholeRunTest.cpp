#include <gtest/gtest.h>
#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <functional>
#include <vector>

#include "app/CMainMenuDlg.h"
#include "app/CPravelloApp.h"
#include "app/CSelezioneLinguaDlg.h"
#include "framework/CBackgroundDlg.h"
#include "framework/CScreenHelper.h"
#include "platform/MessageBoxes.h"
#include "support/MenuTest.h"
#include "support/ModalRun.h"

namespace {

class WholeRunTest : public MenuTest {
protected:
    // Acts as the user once the screen of type T is the modal window, then waits for the next one.
    template <class T>
    void When(std::function<void(T&)> action) {
        m_user.When<T>(std::move(action));
    }

    void Run(CPravelloApp& app) {
        EXPECT_EQ(m_user.Run([&] { app.InitInstance(); }), m_user.StepCount())
            << "not every screen the user expected came up";
    }

    ModalRun m_user;
};

// The start of a run up to the main menu and its end: the backdrop behind the screens owns the
// message boxes, the language screen's choice holds in the menu, Close ends the run.
TEST_F(WholeRunTest, TheLanguageChosenFirstSpeaksInTheMenuAndCloseEndsTheRun) {
    CPravelloApp app;
    When<CSelezioneLinguaDlg>([](CSelezioneLinguaDlg& screen) { Click(screen.GetButton(16)); });
    QString title;
    bool backdropBehind = false;
    When<CMainMenuDlg>([&](CMainMenuDlg& menu) {
        title = menu.windowTitle();
        auto* backdrop = dynamic_cast<CBackgroundDlg*>(platform::MessageBoxes::Owner());
        backdropBehind = backdrop && backdrop->isVisible();
        Click(menu.GetHelper()->m_pBtnClose);
    });
    Run(app);
    EXPECT_EQ(app.GetLanguage(), 16);
    EXPECT_EQ(title, CatalogueText(16, 2018));
    EXPECT_TRUE(backdropBehind);
    EXPECT_EQ(app.m_nNextScreen, 0);
    EXPECT_TRUE(m_fatalErrors.isEmpty());
}

// Home is not a way out of the menu, a vehicle button is: the loop then has the cars screen to show.
TEST_F(WholeRunTest, AVehicleButtonLeavesTheMenuForItsScreen) {
    CPravelloApp app;
    When<CSelezioneLinguaDlg>([](CSelezioneLinguaDlg& screen) { screen.close(); });
    When<CMainMenuDlg>([](CMainMenuDlg& menu) {
        Click(menu.GetHelper()->m_pBtnHome);
        EXPECT_TRUE(menu.isVisible());
        Click(menu.GetCategoryButton(155));
    });
    int carsScreens = 0;
    app.Screens().Register(144, [&](CPravelloApp&) { ++carsScreens; });
    Run(app);
    EXPECT_EQ(app.GetLanguage(), 9);
    EXPECT_EQ(carsScreens, 1);
}

}  // namespace
