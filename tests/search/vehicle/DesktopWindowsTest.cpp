#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <vector>

#include "VehicleScreenTest.h"
#include "cart/CCarrelloDlg.h"
#include "cart/CCartButtons.h"
#include "cart/CQuantitaDlg.h"
#include "details/CCorrispondenzeDlg.h"
#include "details/CDisegnoDlg.h"
#include "framework/CGridCtrl.h"
#include "framework/CHelpDlg.h"
#include "framework/CLegendaDlg.h"
#include "framework/CScreenHelper.h"
#include "framework/CSearchCommands.h"
#include "platform/ComboBox.h"
#include "platform/Edit.h"
#include "platform/ProgramLook.h"
#include "platform/TaskbarEntry.h"
#include "support/WindowChecks.h"

namespace {

const QStringList kAletta = {"Aletta", "1.4 (VL140)", "01/2001 - 12/2005"};

class DesktopWindowsTest : public VehicleScreenTest {
protected:
    // The cars screen on a vehicle whose parts have cross references and drawings.
    CVehicleSearchDlg* OpenAletta() { return OpenVellaniCars(kAletta); }

    void ClickPart(const QString& code, int column) {
        const int row = static_cast<int>(ColumnTexts(m_pScreen->GetPartsGrid(), 3).indexOf(code));
        ASSERT_GE(row, 0) << code.toStdString();
        ClickCell(m_pScreen->GetPartsGrid(), row, column);
    }

    // The share of a control's pixels, in a rectangle of it, that are light (every channel over 200).
    static double LightShare(QWidget* control, const QRect& rect) {
        const QImage image = control->grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
        int light = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.red() > 200 && pixel.green() > 200 && pixel.blue() > 200) ++light;
            }
        return image.isNull() ? 0.0 : double(light) / (image.width() * image.height());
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

// A dark desktop, as a dark palette and a style sheet brought in from outside, leaves the lists
// and fields of the screens and dialogs light: the program's own look is set at its start.
TEST_F(DesktopWindowsTest, ADarkDesktopLeavesTheListsAndFieldsLight) {
    QPalette dark;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Base, QColor(0x20, 0x20, 0x20));
        dark.setColor(group, QPalette::Window, QColor(0x30, 0x30, 0x30));
        dark.setColor(group, QPalette::Button, QColor(0x35, 0x35, 0x35));
        dark.setColor(group, QPalette::Text, Qt::white);
        dark.setColor(group, QPalette::WindowText, Qt::white);
    }
    QApplication::setPalette(dark);
    qApp->setStyleSheet(QStringLiteral("QLineEdit, QComboBox { background: #202020; color: #FFFFFF; }"));
    platform::ProgramLook::Apply();

    CVehicleSearchDlg* screen = OpenAletta();
    platform::ComboBox* makers = screen->GetMakerList();
    ASSERT_TRUE(makers->lineEdit());
    EXPECT_GT(LightShare(makers, makers->lineEdit()->geometry()), 0.6);
    ClickPart(QStringLiteral("ZT10100"), 1);
    double quantityLight = 0;
    QTimer::singleShot(0, [&] {
        auto* question = qobject_cast<CQuantitaDlg*>(QApplication::activeModalWidget());
        if (!question) return;
        auto* field = question->ControlAs<platform::Edit>(CQuantitaDlg::kIdQuantity);
        if (field) quantityLight = LightShare(field, field->rect().adjusted(3, 3, -3, -3));
        question->close();
    });
    Click(screen->GetCartButtons()->GetAddButton());
    EXPECT_GT(quantityLight, 0.6);
}

}  // namespace
