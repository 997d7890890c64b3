#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "support/MenuTest.h"
#include "app/CMainMenuDlg.h"
#include "app/CPravelloApp.h"
#include "app/CSelezioneLinguaDlg.h"
#include "framework/CBackgroundDlg.h"
#include "framework/CScreenHelper.h"
#include "platform/MessageBoxes.h"

namespace {

const qint64 kPatienceMs = 10000;

class WholeRunTest : public MenuTest {
protected:
    // Acts as the user once the screen of type T is the modal window, then waits for the next one.
    template <class T>
    void When(std::function<void(T&)> action) {
        m_steps.push_back([action](QWidget* modal) {
            auto* screen = dynamic_cast<T*>(modal);
            if (screen) action(*screen);
            return screen != nullptr;
        });
    }

    void Run(CPravelloApp& app) {
        QTimer user;
        std::size_t next = 0;
        QElapsedTimer patience;
        patience.start();
        QObject::connect(&user, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible()) return;
            // A screen that never comes is a failure, not a hang: each one left is closed in turn.
            if (patience.hasExpired(kPatienceMs)) {
                modal->close();
                return;
            }
            if (next < m_steps.size() && m_steps[next](modal)) ++next;
        });
        user.start(20);
        app.InitInstance();
        EXPECT_EQ(next, m_steps.size()) << "not every screen the user expected came up";
    }

    std::vector<std::function<bool(QWidget*)>> m_steps;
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
