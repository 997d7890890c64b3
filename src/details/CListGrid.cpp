/*
 * Creates a grid and gives it the fixed look and behaviour of a selection list. The caller owns
 * the returned grid and fills it; no columns or rows are set here.
 */
#include "details/CListGrid.h"

#include "framework/CGridCtrl.h"

namespace {

const platform::ColorRef kWhite = 0xFFFFFF;

}  // namespace

std::unique_ptr<CGridCtrl> CListGrid::Create(const QRect& rect, QWidget* pWindow, int nId) {
    auto grid = std::make_unique<CGridCtrl>();
    grid->Create(rect, pWindow, nId);
    grid->SetEditable(false);
    grid->SetListMode(true);
    grid->SetGridLines(platform::GridLines::Horizontal);
    grid->SetFocusFrame(false);
    grid->SetSingleRowSelection(true);
    grid->SetGridBkColour(kWhite);
    return grid;
}
