/*
 * Checks the two screens whose kits are rows of WaterPmp. For a kit with pump, WPZEL leads to the
 * plain kit whose pictures, belts and composition are expected, with the pump's picture WPPMP
 * placed after them. For a mini kit, WPZEL is itself the one belt line and the pump the one
 * picture. Both tests choose a code in the list, compare the screen with the catalogue and then
 * open the pump's zoom window.
 */
#include <gtest/gtest.h>

#include "KitScreenTest.h"
#include "details/COwnerKind.h"
#include "framework/CGridCtrl.h"
#include "framework/CImageButton.h"
#include "framework/CLinkLabel.h"
#include "framework/CScreenHelper.h"
#include "platform/ComboBox.h"

namespace {

class KitWaterPumpTest : public KitScreenTest {
protected:
    // A failed ASSERT leaves this method only; the calling test goes on with its next line.
    void ShowCode(const QString& code) {
        Choose(CodeList(), code);
        ASSERT_EQ(m_pCode->GetCode(), code);
    }
};

// A kit with water pump shows the composition, belts and pictures of its plain kit and, as the
// fifth picture, its water pump; one whose plain kit has no pictures shows the pump alone.
TEST_F(KitWaterPumpTest, AKitWithPumpShowsItsPlainKitAndItsPump) {
    const std::vector<QStringList> kits = Rows(QStringLiteral(
        "SELECT w.WPCOD, w.WPZEL, w.WPPMP FROM WaterPmp w WHERE w.WPTYP = 'KZTWP' AND w.WPPMP <> '0' ORDER BY 1"));
    ASSERT_FALSE(kits.empty());
    // The first kit stands for the ordinary case, and the loops add those with special picture
    // sets. A first kit that is itself special is listed twice and simply shown again.
    QStringList cases = {kits.front()[0]};
    // No plain pictures at all: the names become 0, 0, 0, 0 and the pump, so index 4 alone is lit.
    for (const QStringList& kit : kits)
        if (KitPictures(kit[1]) == QStringList({"0", "0", "0", "0"})) cases << kit[0];
    // A gap before a later picture shows that indices do not move up: with p, 0, q, 0 and the
    // pump, the lit buttons are 0, 2 and 4.
    for (const QStringList& kit : kits)
        if (KitPictures(kit[1])[1] == "0" && KitPictures(kit[1])[2] != "0") cases << kit[0];
    // The screen is opened once for all the cases, so each choice must also replace what the kit
    // before it left behind.
    ASSERT_TRUE(OpenKitScreen(kPumpKits, QStringLiteral("codice")));
    for (const QString& code : cases) {
        SCOPED_TRACE(code.toStdString());
        const QStringList row =
            Rows(QStringLiteral("SELECT WPZEL, WPPMP FROM WaterPmp WHERE WPCOD = '%1'").arg(code)).front();
        ShowCode(code);
        EXPECT_EQ(Core()->GetBaseKitCode(), row[0]);
        QStringList names = KitPictures(row[0]);
        // The pump goes last, at index 4, even where plain pictures before it are missing.
        names << row[1];
        EXPECT_EQ(Core()->GetImageNames(), names);
        QList<int> lit;
        for (int n = 0; n < 5; ++n)
            if (names[n] != "0") lit << n;
        EXPECT_EQ(LitZoomButtons(), lit);
        EXPECT_TRUE(lit.contains(4));
        EXPECT_EQ(Core()->GetThumbnailNames().last(), row[1]);
        EXPECT_EQ(Core()->GetBeltLines(),
                  Rows(QStringLiteral("SELECT [Cinghia 1], [Cinghia 2] FROM [Componente Kit] WHERE [Codice Zelvo] = "
                                      "'%1'")
                           .arg(row[0]))
                      .front());
        // One icon per distinct picture, however many components share it.
        EXPECT_EQ(Core()->GetCompositionNames().size(),
                  Column(QStringLiteral("SELECT DISTINCT Immagine FROM ComponenteKitDettaglio WHERE CodiceKit = '%1'")
                             .arg(row[0]))
                      .size());
        Click(Core()->GetZoomButton(4));
        CDisegnoDlg* pump = Core()->GetZoomWindow(4);
        ASSERT_TRUE(pump);
        // Component numbers start at 1, so picture index 4 has number 5.
        EXPECT_EQ(pump->GetComponentNo(), QStringLiteral("5"));
        EXPECT_EQ(pump->GetImage(), row[1]);
        EXPECT_EQ(pump->GetOwnerKind(), COwnerKind::kDrawingKitsWithPump);
        // The closed window goes away only with the deferred deletions, so these must run before
        // the slot is checked for null.
        pump->OnClose();
        DeleteDeferred();
        EXPECT_EQ(Core()->GetZoomWindow(4), nullptr);
        // No OE check on these screens.
        EXPECT_EQ(m_pCode->GetCrossReferenceBitmap(), CCodeSearchDlg::kNoOeBitmap);
        Click(m_pCode->GetCrossReferenceButton());
        EXPECT_EQ(m_pCode->GetCrossReferences(), nullptr);
    }
}

// A mini kit shows its WPZEL as its one belt line and its pump as its one picture; the
// composition stays empty, a click on it does nothing and printing asks about the applications
// grid only.
TEST_F(KitWaterPumpTest, AMiniKitShowsItsCodeAndPumpWithoutComposition) {
    const QStringList mini = Rows(QStringLiteral("SELECT WPCOD, WPZEL, WPPMP FROM WaterPmp WHERE WPTYP = 'TZWP' AND "
                                                 "WPPMP <> '0' ORDER BY 1"))
                                 .front();
    ASSERT_TRUE(OpenKitScreen(kMiniKits, QStringLiteral("codice")));
    ShowCode(mini[0]);
    // There are no plain pictures in front of the pump here, so it has index 0 and its window
    // number 1.
    EXPECT_EQ(Core()->GetImageNames(), QStringList{mini[2]});
    EXPECT_EQ(LitZoomButtons(), QList<int>{0});
    EXPECT_EQ(ColumnTexts(Core()->GetBeltGrid(), 0), QStringList{mini[1]});
    EXPECT_EQ(Core()->GetBeltLines(), QStringList{mini[1]});
    EXPECT_EQ(Core()->GetCompositionGrid()->RowCount(), 0);
    Click(Core()->GetZoomButton(0));
    ASSERT_TRUE(Core()->GetZoomWindow(0));
    EXPECT_EQ(Core()->GetZoomWindow(0)->GetComponentNo(), QStringLiteral("1"));
    EXPECT_EQ(Core()->GetZoomWindow(0)->GetOwnerKind(), COwnerKind::kDrawingMiniKits);
    // Called directly, because the empty grid has no cell to click.
    Core()->OnCompositionGridClick(0, 0);
    for (int n = 0; n < CKitScreenCore::kMaxComponentWindows; ++n) EXPECT_EQ(Core()->GetComponentWindow(n), nullptr);
    // Printing is to ask about the applications grid, so that grid must have rows.
    ASSERT_GT(m_pCode->GetGrid()->RowCount(), 0);
    // Two answers are ready although one question is expected; a second question about the
    // composition would be answered and then show up in Texts().
    m_boxes.QueueAnswers({false, false});
    Click(m_pCode->GetHelper()->m_pBtnPrint);
    EXPECT_EQ(m_boxes.Texts(), QStringList{m_pApp->LoadString(2061)});
}

}  // namespace
