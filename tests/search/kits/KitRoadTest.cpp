#include <gtest/gtest.h>
#include <QFile>

#include "KitScreenTest.h"
#include "app/CPravelloApp.h"
#include "cart/CCarrelloDlg.h"
#include "cart/CCartButtons.h"
#include "framework/CGridCtrl.h"
#include "framework/CImageButton.h"
#include "framework/CScreenHelper.h"
#include "search/kits/CRicercaKitPerCodifica.h"
#include "search/vehicle/CPartsGridAction.h"
#include "search/vehicle/CRicercaAutomobiliDlg.h"
#include "support/ModalRun.h"

namespace {

class KitRoadTest : public KitScreenTest {};

// The user's road in the program's own screen loop: on the cars screen a maker and a vehicle,
// the kit column of a parts row; the kit screen opens on that kit with the vehicle's row yellow;
// a zoom window and a component window open from the kit's pictures; the kit goes into the cart,
// which lists it; Close ends the run.
TEST_F(KitRoadTest, FromAVehiclesKitColumnToTheKitItsPicturesAndTheCart) {
    const QStringList vehicle = {"Aletta", "1.4 (VL140)", "01/2001 - 12/2005"};
    const QString fullModel = Value(QStringLiteral("SELECT [Modello Completo] FROM Veicolo WHERE ID = '100363'"));
    WriteCartFile(QByteArray());
    // The user gave their business data in an earlier run, so the cart asks only the quantity.
    QFile userData(QStringLiteral("utente.dat"));
    ASSERT_TRUE(userData.open(QIODevice::WriteOnly));
    userData.write("Officina Rossi #Via Po 3 $10100 #IT0042 $");
    userData.close();

    CPravelloApp app;
    app.m_languageManager.SetLanguage(kEnglish);
    app.m_nNextScreen = CRicercaAutomobiliDlg::kTemplateId;
    ModalRun user;
    QString kit;
    QString function;
    user.When<CRicercaAutomobiliDlg>([&](CRicercaAutomobiliDlg& cars) {
        Choose(cars.GetMakerList(), QStringLiteral("Vellani"));
        ClickRow(cars.GetVehicleGrid(), vehicle);
        const QStringList kits = ColumnTexts(cars.GetPartsGrid(), CPartsGridAction::kKitColumn);
        int row = -1;
        for (int r = 0; r < kits.size() && row < 0; ++r)
            if (!kits[r].isEmpty() && !KitPictures(kits[r]).startsWith(QStringLiteral("0"))) row = r;
        ASSERT_GE(row, 0);
        kit = kits[row];
        function = cars.GetPartsGrid()->GetItemText(row, CPartsGridAction::kFunctionColumn);
        ClickCell(cars.GetPartsGrid(), row, CPartsGridAction::kKitColumn);
    });
    QStringList seen;
    QList<int> yellow;
    bool zoomShown = false;
    bool componentsShown = false;
    QStringList cartCodes;
    user.When<CRicercaKitPerCodifica>([&](CRicercaKitPerCodifica& screen) {
        auto* core = dynamic_cast<CKitScreenCore*>(screen.GetExtras());
        ASSERT_TRUE(core);
        seen << screen.GetCode() << QString::number(screen.IsPreselected());
        const CGridCtrl* grid = screen.GetGrid();
        for (int row = 0; row < grid->RowCount(); ++row)
            if (grid->CellBackground(row, 1) == platform::GridRgb(0xFFFF00)) yellow << row;
        ASSERT_FALSE(yellow.isEmpty());
        EXPECT_EQ(RowTexts(grid, yellow.front()).mid(1, 3), (QStringList{fullModel, vehicle[2], function}));
        Click(core->GetZoomButton(0));
        zoomShown = core->GetZoomWindow(0) && core->GetZoomWindow(0)->isVisible();
        ClickCell(core->GetCompositionGrid(), 0, 0);
        for (int n = 0; n < CKitScreenCore::kMaxComponentWindows; ++n)
            componentsShown = componentsShown ||
                              (core->GetComponentWindow(n) && core->GetComponentWindow(n)->isVisible());
        Screenshot(&screen, QStringLiteral("road-kit-screen"));
        AddToCartWith(screen.GetCartButtons()->GetAddButton(), QStringLiteral("2"));
        Click(screen.GetCartButtons()->GetOpenButton());
        CCarrelloDlg* cart = screen.GetCartButtons()->GetCart();
        ASSERT_TRUE(cart);
        EXPECT_TRUE(cart->isVisible());
        for (const CCartItem& item : cart->GetItems()) cartCodes << item.m_strCode;
        Click(screen.GetHelper()->m_pBtnClose);
    });
    EXPECT_EQ(user.Run([&] { app.RunScreenLoop(); }), user.StepCount());
    EXPECT_EQ(seen, (QStringList{kit, "1"}));
    EXPECT_TRUE(zoomShown);
    EXPECT_TRUE(componentsShown);
    EXPECT_EQ(cartCodes, QStringList{kit});
    EXPECT_TRUE(CartFile().startsWith("1$" + kit.toUtf8() + "$")) << CartFile().toStdString();
    EXPECT_EQ(app.m_nNextScreen, 0);
    EXPECT_TRUE(m_fatalErrors.isEmpty());
}

}  // namespace
