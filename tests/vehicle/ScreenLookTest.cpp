/*
 * Opens the car screen once per language, chooses a maker and then a vehicle row, and checks the
 * captured window's size and that the parts grid has rows. The PNG's name carries the language
 * number, so both shots are kept.
 */
#include <QImage>

#include "VehicleScreenTest.h"
#include "cart/CGridCtrl.h"
#include "platform/ComboBox.h"

namespace {

class ScreenLookTest : public VehicleScreenTest {};

TEST_F(ScreenLookTest, CarScreenWithAVehicleChosenInEnglishAndRussian) {
    for (const int language : {9, 25}) {
        SCOPED_TRACE(language);
        UseLanguage(language);
        CVehicleSearchDlg* screen = Open(144);
        ASSERT_TRUE(screen);
        Choose(screen->GetMakerList(), QStringLiteral("Vellani"));
        ClickRow(screen->GetVehicleGrid(), {"Aletta", "1.4 (VL140)", "01/2001 - 12/2005"});
        const QImage shot = Screenshot(screen, QStringLiteral("cars-%1").arg(language));
        EXPECT_EQ(shot.size(), QSize(850, 605));
        EXPECT_GT(screen->GetPartsGrid()->RowCount(), 0);
    }
}

}  // namespace
