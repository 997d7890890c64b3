#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <vector>

#include "app/CMainMenuDlg.h"
#include "app/CPravelloApp.h"
#include "app/CSelezioneLinguaDlg.h"
#include "cart/CCarrelloDlg.h"
#include "cart/CCartButtons.h"
#include "framework/CBackgroundDlg.h"
#include "framework/CScreenHelper.h"
#include "platform/MessageBoxes.h"
#include "platform/TaskbarEntry.h"
#include "search/kits/CRicercaKitPerCodifica.h"
#include "search/kits/CRicercaKitPumpPerCodifica.h"
#include "search/kits/CRicercaMiniKitPerCodifica.h"
#include "search/parts/CRicercaCinghiePerCodifica.h"
#include "search/parts/CRicercaCinghiePerDimensione.h"
#include "search/parts/CRicercaComponentiPerCodifica.h"
#include "search/vehicle/CRicercaAutobusDlg.h"
#include "search/vehicle/CRicercaAutomobiliDlg.h"
#include "search/vehicle/CRicercaCamionDlg.h"
#include "search/vehicle/CRicercaScooterDlg.h"
#include "search/vehicle/CRicercaTrattoriDlg.h"
#include "search/vehicle/CRicercaVeicoliCommercialiDlg.h"
#include "support/MenuTest.h"
#include "support/ModalRun.h"
#include "support/WindowChecks.h"

namespace {

class DesktopRunTest : public MenuTest {
protected:
    // A screen as the taskbar shows it: a window of its own with the program's icon and a name.
    static bool IsOwnWindow(const QWidget& screen) {
        return (screen.windowFlags() & Qt::WindowType_Mask) == Qt::Window && screen.windowHandle() &&
               !screen.windowHandle()->transientParent() && platform::TaskbarEntry::Has(&screen) &&
               !screen.windowIcon().isNull() && !screen.windowTitle().isEmpty();
    }

    ModalRun m_user;
};

// A whole run shows one taskbar button at a time, the screen's: the backdrop is a tool window
// without one, each screen is a window of its own, and the user-data question and the cart
// window that the cars screen opens go over it.
TEST_F(DesktopRunTest, OnlyTheScreenOnShowHasATaskbarButton) {
    QFile::remove(QStringLiteral("utente.dat"));
    CPravelloApp app;
    bool backdropWithout = false;
    bool languageOwn = false;
    bool menuOwn = false;
    bool carsOwn = false;
    bool questionOver = false;
    bool cartOver = false;
    m_user.When<CSelezioneLinguaDlg>([&](CSelezioneLinguaDlg& screen) {
        const auto* backdrop = dynamic_cast<CBackgroundDlg*>(platform::MessageBoxes::Owner());
        backdropWithout = backdrop && (backdrop->windowFlags() & Qt::WindowType_Mask) == Qt::Tool &&
                          !platform::TaskbarEntry::Has(backdrop);
        languageOwn = IsOwnWindow(screen);
        Click(screen.GetButton(9));
    });
    m_user.When<CMainMenuDlg>([&](CMainMenuDlg& menu) {
        menuOwn = IsOwnWindow(menu);
        Click(menu.GetCategoryButton(155));
    });
    m_user.When<CRicercaAutomobiliDlg>([&](CRicercaAutomobiliDlg& screen) {
        carsOwn = IsOwnWindow(screen);
        // The question is modal over the screen until it is answered.
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            QWidget* question = QApplication::activeModalWidget();
            if (!question || question == &screen) return;
            questionOver = WindowChecks::BelongsTo(question, &screen);
            question->close();
        });
        answer.start(20);
        Click(screen.GetCartButtons()->GetOpenButton());
        cartOver = WindowChecks::BelongsTo(screen.GetCartButtons()->GetCart(), &screen);
        Click(screen.GetHelper()->m_pBtnClose);
    });
    EXPECT_EQ(m_user.Run([&] { app.InitInstance(); }), m_user.StepCount());
    EXPECT_TRUE(backdropWithout);
    EXPECT_TRUE(languageOwn);
    EXPECT_TRUE(menuOwn);
    EXPECT_TRUE(carsOwn);
    EXPECT_TRUE(questionOver);
    EXPECT_TRUE(cartOver);
}

// Every kind of screen the loop runs is a window of its own, with a taskbar button.
TEST_F(DesktopRunTest, EveryKindOfScreenIsAWindowOfItsOwn) {
    std::vector<std::unique_ptr<QWidget>> screens;
    screens.push_back(std::make_unique<CSelezioneLinguaDlg>());
    screens.push_back(std::make_unique<CMainMenuDlg>());
    screens.push_back(std::make_unique<CRicercaAutomobiliDlg>());
    screens.push_back(std::make_unique<CRicercaVeicoliCommercialiDlg>());
    screens.push_back(std::make_unique<CRicercaCamionDlg>());
    screens.push_back(std::make_unique<CRicercaAutobusDlg>());
    screens.push_back(std::make_unique<CRicercaTrattoriDlg>());
    screens.push_back(std::make_unique<CRicercaScooterDlg>());
    screens.push_back(std::make_unique<CRicercaCinghiePerCodifica>());
    screens.push_back(std::make_unique<CRicercaCinghiePerDimensione>());
    screens.push_back(std::make_unique<CRicercaComponentiPerCodifica>());
    screens.push_back(std::make_unique<CRicercaKitPerCodifica>());
    screens.push_back(std::make_unique<CRicercaMiniKitPerCodifica>());
    screens.push_back(std::make_unique<CRicercaKitPumpPerCodifica>());
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen->metaObject()->className());
        EXPECT_EQ(screen->windowFlags() & Qt::WindowType_Mask, Qt::Window);
        EXPECT_TRUE(platform::TaskbarEntry::Has(screen.get()));
    }
}

}  // namespace
