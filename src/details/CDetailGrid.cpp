#include "details/CDetailGrid.h"

#include "cart/CGridCtrl.h"
#include "framework/CScreenHelper.h"

namespace {

const platform::ColorRef kWhite = 0xFFFFFF;

}  // namespace

std::unique_ptr<CGridCtrl> CDetailGrid::Create(QWidget* pWindow, int nId) {
    auto grid = std::make_unique<CGridCtrl>();
    grid->Create(CScreenHelper::Rect(0, 35, 244, 210), pWindow, nId);
    grid->SetEditable(false);
    grid->SetListMode(true);
    grid->SetGridLines(platform::GridLines::Horizontal);
    grid->SetFocusFrame(false);
    grid->SetSingleRowSelection(true);
    grid->SetGridBkColour(kWhite);
    return grid;
}
