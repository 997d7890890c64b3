#include <gtest/gtest.h>
#include <functional>

#include "PartsScreenTest.h"
#include "app/CPravelloApp.h"
#include "framework/CGridCtrl.h"
#include "framework/CLinkLabel.h"
#include "framework/CScreenHelper.h"
#include "platform/ComboBox.h"
#include "platform/RadioButton.h"
#include "search/parts/CRicercaCinghiePerCodifica.h"
#include "search/vehicle/CPartsGridAction.h"
#include "search/vehicle/CRicercaAutomobiliDlg.h"
#include "support/ModalRun.h"

namespace {

class RoadTest : public PartsScreenTest {};

// The user's whole road in the program's own screen loop: on the cars screen a maker and a
// vehicle, the arrow of the vehicle's timing belt in the parts grid; the belt screen opens on
// that belt with the vehicle's row yellow; its arrow leads back to the cars screen, which shows
// the same vehicle again; Close ends the run.
TEST_F(RoadTest, FromAVehiclesBeltToItsScreenAndBackToTheSameVehicle) {
    const QStringList vehicle = {"Aletta", "1.4 (VL140)", "01/2001 - 12/2005"};
    const QString belt = QStringLiteral("113RT27");
    const QString fullModel = Value(QStringLiteral("SELECT [Modello Completo] FROM Veicolo WHERE ID = '100363'"));
    ASSERT_EQ(fullModel, QStringLiteral("Vellani Aletta 1.4 (VL140)"));

    CPravelloApp app;
    app.m_languageManager.SetLanguage(kEnglish);
    app.m_nNextScreen = CRicercaAutomobiliDlg::kTemplateId;
    ModalRun user;
    user.When<CRicercaAutomobiliDlg>([&](CRicercaAutomobiliDlg& cars) {
        Choose(cars.GetMakerList(), QStringLiteral("Vellani"));
        ClickRow(cars.GetVehicleGrid(), vehicle);
        const int row = static_cast<int>(ColumnTexts(cars.GetPartsGrid(), CPartsGridAction::kCodeColumn).indexOf(belt));
        ASSERT_GE(row, 0);
        ClickCell(cars.GetPartsGrid(), row, CPartsGridAction::kGoToPartColumn);
    });
    QStringList beltSeen;
    QList<int> yellow;
    user.When<CRicercaCinghiePerCodifica>([&](CRicercaCinghiePerCodifica& screen) {
        Screenshot(&screen, QStringLiteral("road-belt-screen"));
        beltSeen << screen.GetCode() << screen.GetCodeValue()->GetText()
                 << QString::number(screen.GetRadio(0)->GetCheck());
        const CGridCtrl* grid = screen.GetGrid();
        for (int row = 0; row < grid->RowCount(); ++row)
            if (grid->CellBackground(row, 1) == platform::GridRgb(0xFFFF00)) yellow << row;
        ASSERT_EQ(yellow.size(), 1);
        EXPECT_EQ(RowTexts(grid, yellow.front()).mid(1, 3),
                  (QStringList{fullModel, vehicle[2], QStringLiteral("TIMING BELT")}));
        ClickCell(screen.GetGrid(), yellow.front(), 0);
    });
    QStringList carsSeen;
    user.When<CRicercaAutomobiliDlg>([&](CRicercaAutomobiliDlg& cars) {
        const platform::ComboBox* makers = cars.GetMakerList();
        carsSeen << makers->GetText(makers->GetCurSel()) << cars.GetModelValue()->GetText()
                 << cars.GetEngineValue()->GetText() << cars.GetYearValue()->GetText();
        Click(cars.GetHelper()->m_pBtnClose);
    });
    EXPECT_EQ(user.Run([&] { app.RunScreenLoop(); }), user.StepCount());
    EXPECT_EQ(beltSeen, (QStringList{belt, belt, "1"}));
    EXPECT_EQ(carsSeen, (QStringList{"Vellani", vehicle[0], vehicle[1], vehicle[2]}));
    EXPECT_EQ(app.m_strVehicleID, QStringLiteral("100363"));
    EXPECT_EQ(app.m_nNextScreen, 0);
    EXPECT_TRUE(m_fatalErrors.isEmpty());
}

// What the main menu's buttons and the vehicle screens' jumps hand over reaches the screen the
// loop opens: its mode, and a code to preselect.
TEST_F(RoadTest, TheScreenLoopHandsTheModeAndCodeToTheScreenItOpens) {
    const QString component = Value(
        QStringLiteral("SELECT MIN([Codice Zelvo]) FROM Componente WHERE "
                       "[Tipo Componente] = 'CO'"));
    struct Case {
        const char* name;
        std::function<void(CAppContext&)> go;
        int screen;
        int mode;
        QString code;  // preselected, "" for none
    };
    const Case cases[] = {
        {"belts by code", [](CAppContext& a) { a.GoBelts("codice", "", "", "", ""); }, kBelts, 0, ""},
        {"belts by reference", [](CAppContext& a) { a.GoBelts("corrispondenze", "", "", "", ""); }, kBelts, 1, ""},
        {"belts by EAN", [](CAppContext& a) { a.GoBelts("ean", "", "", "", ""); }, kBelts, 2, ""},
        {"belt from a vehicle", [](CAppContext& a) { a.GoBelts("codice", "3pk1125", "M", "Y", "F"); }, kBelts, 0,
         "3PK1125"},
        {"components by code", [](CAppContext& a) { a.GoComponents("codice", "", "", "", ""); }, kComponents, 0, ""},
        {"components by reference", [](CAppContext& a) { a.GoComponents("corrispondenze", "", "", "", ""); },
         kComponents, 1, ""},
        {"components by EAN", [](CAppContext& a) { a.GoComponents("ean", "", "", "", ""); }, kComponents, 2, ""},
        {"component from a vehicle", [&](CAppContext& a) { a.GoComponents("codice", component, "M", "Y", "F"); },
         kComponents, 0, component},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPravelloApp app;
        app.m_languageManager.SetLanguage(kEnglish);
        c.go(app);
        ModalRun user;
        int screen = 0;
        int mode = -1;
        bool preselected = false;
        QString code;
        user.When<CCodeSearchDlg>([&](CCodeSearchDlg& shown) {
            screen = shown.GetProfile().nTemplateId;
            mode = shown.GetSearchMode();
            preselected = shown.IsPreselected();
            code = shown.GetCode();
            Click(shown.GetHelper()->m_pBtnClose);
        });
        EXPECT_EQ(user.Run([&] { app.RunScreenLoop(); }), user.StepCount());
        EXPECT_EQ(screen, c.screen);
        EXPECT_EQ(mode, c.mode);
        EXPECT_EQ(preselected, !c.code.isEmpty());
        // A code handed over is on show, or else the first entry of the list.
        EXPECT_EQ(c.code.isEmpty() ? !code.isEmpty() : code == c.code, true) << code.toStdString();
        EXPECT_EQ(app.m_nNextScreen, 0);
    }
}

}  // namespace
