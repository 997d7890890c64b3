#include <gtest/gtest.h>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <vector>

#include "VehicleScreenTest.h"
#include "cart/CCarrelloDlg.h"
#include "cart/CCartButtons.h"
#include "details/CCorrispondenzeDlg.h"
#include "details/CDisegnoDlg.h"
#include "framework/CGridCtrl.h"
#include "framework/CHelpDlg.h"
#include "framework/CLegendaDlg.h"
#include "framework/CScreenHelper.h"
#include "framework/CSearchCommands.h"
#include "platform/ComboBox.h"
#include "platform/TaskbarEntry.h"
#include "support/WindowChecks.h"

namespace {

const QStringList kAletta = {"Aletta", "1.4 (VL140)", "01/2001 - 12/2005"};

class DesktopWindowsTest : public VehicleScreenTest {
protected:
    // The cars screen on a vehicle whose parts have cross references and drawings.
    CVehicleSearchDlg* OpenAletta() {
        CVehicleSearchDlg* screen = Open(144);
        Choose(screen->GetMakerList(), QStringLiteral("Vellani"));
        ClickRow(screen->GetVehicleGrid(), kAletta);
        return screen;
    }

    void ClickPart(const QString& code, int column) {
        const int row = ColumnTexts(m_pScreen->GetPartsGrid(), 3).indexOf(code);
        ASSERT_GE(row, 0) << code.toStdString();
        ClickCell(m_pScreen->GetPartsGrid(), row, column);
    }

    // Each way the screen opens a window of its own, and the window it opened.
    struct Opening {
        const char* name;
        std::function<QWidget*()> open;
    };
    std::vector<Opening> Openings(CVehicleSearchDlg* screen) {
        return {
            {"cross references",
             [=, this] {
                 ClickPart(QStringLiteral("ZT10100"), 4);
                 return static_cast<QWidget*>(screen->GetCrossReferences());
             }},
            {"drawing",
             [=, this] {
                 ClickPart(QStringLiteral("ZT10100"), 12);
                 return static_cast<QWidget*>(screen->GetDrawing());
             }},
            {"cart",
             [=, this] {
                 Click(screen->GetCartButtons()->GetOpenButton());
                 return static_cast<QWidget*>(screen->GetCartButtons()->GetCart());
             }},
            {"help",
             [=, this] {
                 Click(screen->GetHelper()->m_pBtnHelp);
                 return static_cast<QWidget*>(screen->GetCommands()->GetHelp());
             }},
            {"legend",
             [=, this] {
                 Click(screen->GetHelper()->m_pBtnLegend);
                 return static_cast<QWidget*>(screen->GetCommands()->GetLegend());
             }},
        };
    }
};

// The screen's controls draw into the screen's own window: a window the screen opens turns none
// of them into a window of the window system.
TEST_F(DesktopWindowsTest, TheWindowsAScreenOpensLeaveItsControlsWithoutWindowsOfTheirOwn) {
    CVehicleSearchDlg* screen = OpenAletta();
    ASSERT_GT(screen->findChildren<QWidget*>().size(), 40);
    EXPECT_EQ(WindowChecks::NativeControls(screen), 0);
    for (const Opening& opening : Openings(screen)) {
        SCOPED_TRACE(opening.name);
        QWidget* window = opening.open();
        ASSERT_TRUE(window);
        ASSERT_TRUE(window->isVisible());
        EXPECT_EQ(WindowChecks::NativeControls(screen), 0);
        EXPECT_EQ(WindowChecks::NativeControls(window), 0);
    }
}

// The screen is the program's one window with a taskbar button, carrying the program's icon;
// every window it opens, the quantity question included, goes over it without a button of its own.
TEST_F(DesktopWindowsTest, EveryWindowAScreenOpensGoesOverTheScreen) {
    CVehicleSearchDlg* screen = OpenAletta();
    EXPECT_EQ(screen->windowFlags() & Qt::WindowType_Mask, Qt::Window);
    EXPECT_EQ(screen->windowHandle()->transientParent(), nullptr);
    EXPECT_TRUE(platform::TaskbarEntry::Has(screen));
    EXPECT_FALSE(screen->windowIcon().isNull());
    EXPECT_FALSE(screen->windowTitle().isEmpty());
    for (const Opening& opening : Openings(screen)) {
        SCOPED_TRACE(opening.name);
        EXPECT_TRUE(WindowChecks::BelongsTo(opening.open(), screen));
    }
    ClickPart(QStringLiteral("ZT10100"), 1);
    bool questionBelongs = false;
    QTimer::singleShot(0, [&] {
        QWidget* question = QApplication::activeModalWidget();
        questionBelongs = WindowChecks::BelongsTo(question, screen);
        if (question) question->close();
    });
    Click(screen->GetCartButtons()->GetAddButton());
    EXPECT_TRUE(questionBelongs);
}

}  // namespace
