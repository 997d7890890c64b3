/*
 * Supplies the list grid of the detail windows, with its fixed rectangle; CListGrid does the
 * set-up.
 */
#include "details/CDetailGrid.h"

#include "details/CListGrid.h"
#include "framework/CGridCtrl.h"
#include "framework/CScreenHelper.h"

std::unique_ptr<CGridCtrl> CDetailGrid::Create(QWidget* pWindow, int nId) {
    return CListGrid::Create(CScreenHelper::Rect(0, 35, 244, 210), pWindow, nId);
}
